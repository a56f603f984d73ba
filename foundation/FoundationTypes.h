#pragma once

#include "engine/types/TypeRegistry.h"

namespace foundation {

// Registers, in module "foundation", the foundation's classes and interfaces that registration
// under interfaces and type discovery need. Full names are "Corvale." + the short name. Also makes
// the container-built classes injectable by key. Call once per registry, in build order.
void RegisterTypes(engine::TypeRegistry& registry);

} // namespace foundation
