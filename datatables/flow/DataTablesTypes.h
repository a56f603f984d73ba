#pragma once

#include "engine/types/TypeRegistry.h"

namespace datatables {

// The data-table module's types (module "datatables"): the table classes found by the loading
// pipeline, in the order it registers and reads them, and the pipeline's configuration object. Needs foundation::RegisterTypes first (IGameConfig).
void RegisterTypes(engine::TypeRegistry& registry);

} // namespace datatables
