#pragma once

#include "engine/types/TypeKey.h"
#include "engine/types/TypeRegistry.h"

#include <string>

namespace datatables {

// A table or record class's names for messages: the registered short and full names. Error texts
// are observable, so an unregistered class is never named by the compiler: it is called
// `unregistered` when given, else "(an unregistered class)".
std::string BlueprintShortName(engine::TypeKey type, const engine::TypeRegistry& registry, std::string unregistered = {});
std::string BlueprintFullName(engine::TypeKey type, const engine::TypeRegistry& registry, std::string unregistered = {});

} // namespace datatables
