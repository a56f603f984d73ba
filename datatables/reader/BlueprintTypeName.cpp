#include "datatables/reader/BlueprintTypeName.h"

namespace datatables {

std::string BlueprintShortName(engine::TypeKey type, const engine::TypeRegistry& registry) {
    if (const engine::TypeInfo* info = registry.Find(type)) return info->Name();
    std::string name = type.NativeName();
    const std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string BlueprintFullName(engine::TypeKey type, const engine::TypeRegistry& registry) {
    if (const engine::TypeInfo* info = registry.Find(type)) return info->FullName();
    return type.NativeName();
}

} // namespace datatables
