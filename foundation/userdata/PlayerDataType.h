#pragma once

#include "foundation/userdata/ILocalData.h"
#include "foundation/userdata/PlayerDataJson.h"

#include <memory>
#include <string_view>
#include <type_traits>

namespace foundation {

// Type-registry attribute of a player-data type: a class the store may write and read, and name
// in "$type". Only types carrying it are ever created from a stored type name. Not inherited: the
// functions belong to exactly one type.
struct PlayerDataType {
    static constexpr bool Inherited = false;

    // Writes an object of exactly this type; with a type name, "$type" goes first.
    void (*Write)(const void* object, PlayerDataJsonWriter& writer, std::string_view typeName) = nullptr;
    // A new object read from a JSON object, aimed at this type.
    PlayerDataJsonReader::MakeFunction Read = nullptr;
    // For a local-data class: the object (aimed at this type) as ILocalData; null otherwise.
    std::shared_ptr<ILocalData> (*AsLocalData)(const std::shared_ptr<void>& object) = nullptr;
    // For a local-data class: assigns every member of `from` to `to`, both of exactly this type
    // (memory-only members too), so that holders of `to` see loaded values without a new object.
    void (*CopyInto)(const ILocalData& from, ILocalData& to) = nullptr;

    bool IsLocalData() const noexcept { return AsLocalData != nullptr; }

    template <class T>
    static PlayerDataType For() {
        static_assert(engine::IsDescribedClass<T>, "player data: the class needs a Boost.Describe description");
        static_assert(!std::is_abstract_v<T> && std::is_default_constructible_v<T>,
                      "player data: the class must be concrete with a constructor without arguments");
        PlayerDataType type;
        type.Write = [](const void* object, PlayerDataJsonWriter& writer, std::string_view typeName) {
            WriteJsonObject(writer, *static_cast<const T*>(object), typeName);
        };
        type.Read = &player_data_json::MakeAndRead<T>;
        return type;
    }

    // For() of a local-data class, which also marks it as one.
    template <class T>
    static PlayerDataType ForLocalData() {
        static_assert(std::is_base_of_v<ILocalData, T>, "local data: the class must implement ILocalData");
        PlayerDataType type = For<T>();
        type.AsLocalData = [](const std::shared_ptr<void>& object) -> std::shared_ptr<ILocalData> {
            return std::static_pointer_cast<T>(object);
        };
        type.CopyInto = [](const ILocalData& from, ILocalData& to) {
            static_assert(std::is_copy_assignable_v<T>, "local data: the class must be copy-assignable");
            dynamic_cast<T&>(to) = dynamic_cast<const T&>(from);
        };
        return type;
    }
};

} // namespace foundation
