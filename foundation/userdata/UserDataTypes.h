#pragma once

#include "engine/core/Exceptions.h"
#include "engine/types/TypeRegistry.h"
#include "foundation/userdata/ILocalData.h"
#include "foundation/userdata/PlayerDataType.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace foundation {

// Registers the store's own types in the module "foundation": ILocalData,
// IHandleUserDataServices, BaseHandleUserDataServices and HandleLocalUserDataServices (under
// its interfaces, for the composition root).
void RegisterUserDataTypes(engine::TypeRegistry& registry);

// Registers a player-data type: a described class the store may create from a stored "$type"
// (a subclass held under a base or interface), or a collection type that a stored
// {"$type", "$values"} may name. Continue the returned builder with Base<B>() and Interface<I>()
// so that the registry knows what the type fits.
template <class T>
engine::TypeBuilder<T> RegisterPlayerDataType(engine::TypeRegistry& registry, std::string_view module,
                                              std::string name, std::string fullName) {
    auto builder = registry.Module(module).Class<T>(std::move(name), std::move(fullName));
    if constexpr (engine::IsDescribedClass<T>) {
        builder.Attribute(PlayerDataType::For<T>());
    } else {
        static_assert(player_data_json::IsVector<T>::value || player_data_json::IsStringMap<T>::value ||
                          player_data_json::IsIntegerMap<T>::value,
                      "RegisterPlayerDataType: T must be a described class or a collection");
        builder.Attribute(PlayerDataType{});
    }
    return builder;
}

// Registers a local-data class, stored under "LD-" + name: as a player-data type implementing
// ILocalData, with a factory. A second local-data class of the same short name would share the
// first one's storage key, so it fails with InvalidOperationException naming both full names.
template <class T>
engine::TypeBuilder<T> RegisterLocalData(engine::TypeRegistry& registry, std::string_view module, std::string name,
                                         std::string fullName) {
    static_assert(std::is_base_of_v<ILocalData, T>, "RegisterLocalData: T must implement ILocalData");
    for (const engine::TypeInfo* other : registry.FindByName(name)) {
        const auto* type = other->GetOwnAttribute<PlayerDataType>();
        if (type != nullptr && type->IsLocalData()) {
            throw engine::InvalidOperationException("Local-data classes " + other->FullName() + " and " + fullName +
                                                    " would both be stored under LD-" + name + ".");
        }
    }
    auto builder = registry.Module(module).Class<T>(std::move(name), std::move(fullName));
    builder.template Interface<ILocalData>().Factory().Attribute(PlayerDataType::ForLocalData<T>());
    return builder;
}

// The same in the module's own registration (engine/types/RegisterType.h).
template <class T>
engine::TypeBuilder<T> RegisterLocalData(engine::ModuleBuilder module, const engine::TypeNames& names) {
    return RegisterLocalData<T>(module.Registry(), module.Name(), names.name, names.fullName);
}

} // namespace foundation
