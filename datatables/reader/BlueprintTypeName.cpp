/*
 * Both functions ask the registry first and use the fallback text only when the type is not found,
 * so a caller's `unregistered` never replaces a registered name.
 */
#include "datatables/reader/BlueprintTypeName.h"

namespace datatables {

namespace {
constexpr const char* kUnregistered = "(an unregistered class)";
}

std::string BlueprintShortName(engine::TypeKey type, const engine::TypeRegistry& registry, std::string unregistered) {
    if (const engine::TypeInfo* info = registry.Find(type)) return info->Name();
    return unregistered.empty() ? kUnregistered : unregistered;
}

std::string BlueprintFullName(engine::TypeKey type, const engine::TypeRegistry& registry, std::string unregistered) {
    if (const engine::TypeInfo* info = registry.Find(type)) return info->FullName();
    return unregistered.empty() ? kUnregistered : unregistered;
}

} // namespace datatables
