/*
 * Answers type queries by asking the registry for type records and reducing them to keys. The
 * derived-type lookups differ in the module they search and in whether value types stay in. The
 * generic check instead walks up the base classes one record at a time.
 */
#include "foundation/extensions/ReflectionExtensions.h"

namespace foundation {

namespace {
// Keeps the registry's order and expects no null entries.
std::vector<engine::TypeKey> Keys(const std::vector<const engine::TypeInfo*>& types) {
    std::vector<engine::TypeKey> keys;
    keys.reserve(types.size());
    for (const auto* info : types) keys.push_back(info->Key());
    return keys;
}
} // namespace

namespace ReflectionExtensions {

std::vector<engine::TypeKey> GetDerivedTypes(engine::TypeKey baseType, const engine::TypeRegistry& registry) {
    return Keys(registry.ConcreteTypesAssignableTo(baseType));
}

std::vector<engine::TypeKey> GetDerivedTypes(engine::TypeKey baseType, std::string_view module,
                                             const engine::TypeRegistry& registry) {
    return Keys(registry.ConcreteTypesAssignableTo(baseType, module));
}

engine::TypeKey GetSingleDerivedType(engine::TypeKey type, const engine::TypeRegistry& registry) {
    // The type itself counts when it is concrete, so a concrete base with one subclass yields two
    // entries and throws; an abstract base with one concrete subclass succeeds.
    const auto types = GetDerivedTypes(type, registry);
    if (types.empty()) {
        throw engine::InvalidOperationException("No derived type found for " + registry.NameOf(type));
    }
    if (types.size() > 1) {
        throw engine::InvalidOperationException("Multiple derived types found for " + registry.NameOf(type));
    }
    return types.front();
}

} // namespace ReflectionExtensions

namespace ReflectionUtils {

std::vector<engine::TypeKey> GetTypesSafely(std::string_view module, const engine::TypeRegistry& registry) {
    return Keys(registry.TypesOf(module));
}

std::vector<engine::TypeKey> GetAllDerivedTypes(engine::TypeKey type, bool sameAssembly,
                                                const engine::TypeRegistry& registry) {
    std::vector<const engine::TypeInfo*> found;
    if (sameAssembly) {
        const auto* info = registry.Find(type);
        // An unregistered type has no known module to search, so the result is empty.
        if (info == nullptr) return {};
        found = registry.ConcreteTypesAssignableTo(type, info->Module());
    } else {
        found = registry.ConcreteTypesAssignableTo(type);
    }
    // Filtered before the conversion to keys, while the records can still tell classes from value
    // types.
    std::erase_if(found, [](const engine::TypeInfo* info) { return !info->IsClass(); });
    return Keys(found);
}

} // namespace ReflectionUtils

namespace TypeExtension {

bool IsSubclassOfRawGeneric(engine::TypeKey toCheck, std::string_view generic, const engine::TypeRegistry& registry) {
    // Climbs one base per round; an unregistered type or base ends the walk with false.
    for (const auto* info = registry.Find(toCheck); info != nullptr; info = registry.Find(info->BaseType())) {
        // A closed generic is compared by its open definition, so its type arguments don't matter.
        const std::string& name = info->IsGenericType() ? info->GenericTypeDefinition() : info->Name();
        if (name == generic) return true;
        // The topmost class has no base key to look up.
        if (!info->BaseType()) break;
    }
    return false;
}

} // namespace TypeExtension

} // namespace foundation
