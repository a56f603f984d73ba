#pragma once

#include "engine/core/Exceptions.h"
#include "engine/types/Describe.h"
#include "engine/types/TypeRegistry.h"

#include <boost/describe/modifiers.hpp>
#include <boost/mp11/algorithm.hpp>

#include <string_view>
#include <vector>

namespace foundation {

// Which fields GetAllFields returns.
enum class BindingFlags : unsigned { Public = 1, NonPublic = 2, All = 3 };

// Type discovery over the type registry: modules in build order, declaration order within.
namespace ReflectionExtensions {

// Every concrete type (class or value type) that is baseType itself or assignable to it.
std::vector<engine::TypeKey> GetDerivedTypes(engine::TypeKey baseType,
                                             const engine::TypeRegistry& registry = engine::TypeRegistry::Global());
std::vector<engine::TypeKey> GetDerivedTypes(engine::TypeKey baseType, std::string_view module,
                                             const engine::TypeRegistry& registry = engine::TypeRegistry::Global());

// The only type GetDerivedTypes finds; none or several is an InvalidOperationException.
engine::TypeKey GetSingleDerivedType(engine::TypeKey type,
                                     const engine::TypeRegistry& registry = engine::TypeRegistry::Global());

// Names of the described fields of T: the base-most level first, then each level down to T.
template <class T>
std::vector<std::string_view> GetAllFields(BindingFlags flags = BindingFlags::All) {
    std::vector<std::string_view> names;
    const auto wanted = static_cast<unsigned>(flags);
    boost::mp11::mp_for_each<engine::DescribedFields<T>>([&](auto descriptor) {
        const bool isPublic = (descriptor.modifiers & boost::describe::mod_public) != 0;
        const unsigned kind = isPublic ? static_cast<unsigned>(BindingFlags::Public)
                                       : static_cast<unsigned>(BindingFlags::NonPublic);
        if (wanted & kind) names.emplace_back(descriptor.name);
    });
    return names;
}

// Sets every field the two objects' types have in common (same name and type, inherited and
// private ones included) from `from` into `to`.
template <class From, class To>
void CopyTo(const From& from, To& to) {
    engine::CopyFields(from, to);
}

} // namespace ReflectionExtensions

namespace ReflectionUtils {

std::vector<engine::TypeKey> GetTypesSafely(std::string_view module,
                                            const engine::TypeRegistry& registry = engine::TypeRegistry::Global());

// Concrete classes (no value types) assignable to T, over every module or only T's own.
std::vector<engine::TypeKey> GetAllDerivedTypes(engine::TypeKey type, bool sameAssembly,
                                                const engine::TypeRegistry& registry = engine::TypeRegistry::Global());

template <class T>
std::vector<engine::TypeKey> GetAllDerivedTypes(bool sameAssembly,
                                                const engine::TypeRegistry& registry = engine::TypeRegistry::Global()) {
    return GetAllDerivedTypes(engine::TypeKey::Of<T>(), sameAssembly, registry);
}

} // namespace ReflectionUtils

namespace TypeExtension {

// Whether toCheck or one of its base classes is a form of the open generic type named `generic`
// ("BasePopupPresenter`1"; a plain class matches by its short name); toCheck itself is tested first.
bool IsSubclassOfRawGeneric(engine::TypeKey toCheck, std::string_view generic,
                            const engine::TypeRegistry& registry = engine::TypeRegistry::Global());

// The attribute of kind A on the instance's runtime class, or an inherited one of its bases.
template <class A, class T>
const A* GetCustomAttribute(const T& instance,
                            const engine::TypeRegistry& registry = engine::TypeRegistry::Global()) {
    return registry.GetAttribute<A>(engine::TypeKey::OfInstance(instance));
}

} // namespace TypeExtension

} // namespace foundation
