#pragma once

#include "engine/types/TypeRegistry.h"

namespace foundation {

// Registers the foundation's timeline component and track families with its module.
void RegisterTimelineTypes(engine::ModuleBuilder& module);

} // namespace foundation
