#pragma once

#include "engine/types/TypeKey.h"
#include "engine/types/TypeRegistry.h"

#include <string>

namespace datatables {

// A table or record class's names for messages: the registered short and full names; an
// unregistered class falls back to its compiler name.
std::string BlueprintShortName(engine::TypeKey type, const engine::TypeRegistry& registry);
std::string BlueprintFullName(engine::TypeKey type, const engine::TypeRegistry& registry);

} // namespace datatables
