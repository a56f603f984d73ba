#pragma once

#include "engine/assets/Resources.h"
#include "engine/content/AssetKey.h"
#include "engine/content/FieldContext.h"
#include "engine/content/PersistentEvent.h"
#include "engine/core/Exceptions.h"
#include "engine/json/JsonRead.h"
#include "engine/scene/Ref.h"
#include "engine/types/Describe.h"

#include <boost/json/value.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// How each kind of described field is read from a document, written back, and re-pointed into a
// clone. Supported: bool, numbers, std::string, enums (described ones by name), described
// structs (the math types, Color, nested settings), std::vector of those, Ref<T> to a scene
// object, component or interface, AssetKey and PersistentEvent.
namespace engine {
struct Color;
struct Quaternion;
struct Vector2;
struct Vector3;
struct Vector4;
class Camera;
class RectTransform;
class Transform;
} // namespace engine

namespace engine::content::codec {

[[noreturn]] void Fail(const std::string& path, const std::string& what);
[[noreturn]] void WrongKind(const std::string& path, std::string_view expected);
// Splits "Path#Type" into its object path and type name (empty when there is none).
std::pair<std::string_view, std::string_view> SplitReference(std::string_view text);
// The text of {"ref": "Path#Type"}; null for a JSON null.
const boost::json::string* ReferenceText(const boost::json::value& json, const std::string& path);
Object* ResolveObjectArgument(const boost::json::value& json, IFieldReadContext& context, const std::string& path);
void ReadEvent(const boost::json::value& json, PersistentEvent& event, IFieldReadContext& context, const std::string& path);
boost::json::value WriteEvent(const PersistentEvent& event, IFieldWriteContext& context);
void RemapEvent(PersistentEvent& event, const RemapTable& table);

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
void Read(const boost::json::value& json, T& field, IFieldReadContext& context, const std::string& path);
template <class T>
boost::json::value Write(const T& field, IFieldWriteContext& context);
template <class T>
void Remap(T& field, const RemapTable& table);

// Whether T holds anything cloning has to re-point.
template <class T>
constexpr bool HasReferences() {
    if constexpr (IsRef<T>::value || std::is_same_v<T, PersistentEvent>) {
        return true;
    } else if constexpr (IsVector<T>::value) {
        return HasReferences<typename T::value_type>();
    } else if constexpr (std::is_class_v<T> && IsDescribedClass<T>) {
        bool any = false;
        boost::mp11::mp_for_each<DescribedFields<T>>([&](auto d) { any = any || HasReferences<FieldType<decltype(d)>>(); });
        return any;
    } else {
        return false;
    }
}

template <class N>
N ReadNumber(const boost::json::value& json, const std::string& path) {
    return engine::json::ReadNumber<N>(json, path, &WrongKind);
}

template <class T>
T* ResolveReference(std::string_view text, IFieldReadContext& context, const std::string& path) {
    const auto [objectPath, typeName] = SplitReference(text);
    TypeKey type;
    if (!typeName.empty()) type = context.ComponentType(typeName, path);
    SceneObject* object = context.FindObject(objectPath);
    if (object == nullptr) Fail(path, "no object at path '" + std::string(objectPath) + "' in the document");
    if constexpr (std::is_same_v<T, SceneObject> || std::is_same_v<T, Object>) {
        if (typeName.empty()) return object;
    }
    if constexpr (std::is_same_v<T, SceneObject>) {
        Fail(path, "the field refers to a scene object, not to a component ('" + std::string(text) + "')");
    } else {
        for (Component* component : object->GetComponents<Component>()) {
            if (!typeName.empty() && !context.IsOfType(*component, type)) continue;
            if (T* match = dynamic_cast<T*>(component)) return match;
        }
        Fail(path, "'" + std::string(text) + "' has no component of the field's type");
    }
}

template <class T>
void Read(const boost::json::value& json, T& field, IFieldReadContext& context, const std::string& path) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_bool()) WrongKind(path, "a boolean");
        field = json.get_bool();
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (IsDescribedEnum<T>) {
            if (json.is_string()) {
                if (!TryParseEnum(std::string_view(json.get_string()), field)) {
                    Fail(path, "'" + std::string(json.get_string()) + "' is not a value of the field's enumeration");
                }
                return;
            }
        }
        field = static_cast<T>(ReadNumber<std::underlying_type_t<T>>(json, path));
    } else if constexpr (std::is_arithmetic_v<T>) {
        field = ReadNumber<T>(json, path);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) WrongKind(path, "a string");
        field = std::string(json.get_string());
    } else if constexpr (std::is_same_v<T, AssetKey>) {
        if (json.is_null()) {
            field = AssetKey{};
            return;
        }
        const auto* object = json.if_object();
        const auto* key = object != nullptr ? object->if_contains("asset") : nullptr;
        if (key == nullptr || !key->is_string() || object->size() != 1) WrongKind(path, "an asset reference {\"asset\": \"Key\"}");
        const std::string text(key->get_string());
        if (!Resources::IsSafePath(text)) Fail(path, "asset key '" + text + "' is not a relative path inside the content");
        if (!context.AssetExists(text)) Fail(path, "unknown asset key '" + text + "'");
        field = AssetKey{text};
    } else if constexpr (std::is_same_v<T, PersistentEvent>) {
        ReadEvent(json, field, context, path);
    } else if constexpr (IsRef<T>::value) {
        const boost::json::string* text = ReferenceText(json, path);
        field = text == nullptr ? T() : T(ResolveReference<typename IsRef<T>::Target>(*text, context, path));
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) WrongKind(path, "an array");
        const auto& array = json.get_array();
        T result;
        result.reserve(array.size());
        for (std::size_t i = 0; i < array.size(); ++i) {
            typename T::value_type element{};
            Read(array[i], element, context, path + "[" + std::to_string(i) + "]");
            result.push_back(std::move(element));
        }
        field = std::move(result);
    } else {
        static_assert(IsDescribedClass<T>, "a component field's type must be supported by content documents");
        if (!json.is_object()) WrongKind(path, "an object");
        const auto& object = json.get_object();
        for (const auto& member : object) {
            bool known = false;
            ForEachMember<T>([&](auto d) { known = known || member.key() == d.name; });
            if (!known) Fail(path + "." + std::string(member.key()), "unknown field '" + std::string(member.key()) + "'");
        }
        ForEachField(field, [&](std::string_view name, auto& member) {
            if (const auto* value = object.if_contains(name)) Read(*value, member, context, path + "." + std::string(name));
        });
    }
}

template <class T>
boost::json::value Write(const T& field, IFieldWriteContext& context) {
    if constexpr (std::is_same_v<T, bool>) {
        return boost::json::value(field);
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (IsDescribedEnum<T>) {
            return boost::json::value(EnumToString(field));
        } else {
            return boost::json::value(static_cast<std::underlying_type_t<T>>(field));
        }
    } else if constexpr (std::is_arithmetic_v<T>) {
        return boost::json::value(field);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return boost::json::value(field);
    } else if constexpr (std::is_same_v<T, AssetKey>) {
        if (field.IsEmpty()) return nullptr;
        return boost::json::object{{"asset", field.key}};
    } else if constexpr (std::is_same_v<T, PersistentEvent>) {
        return WriteEvent(field, context);
    } else if constexpr (IsRef<T>::value) {
        auto* target = field.TryGet();
        if (target == nullptr) return nullptr;
        return boost::json::object{{"ref", context.PathOf(*dynamic_cast<const Object*>(target))}};
    } else if constexpr (IsVector<T>::value) {
        boost::json::array array;
        for (const auto& element : field) array.push_back(Write(element, context));
        return array;
    } else {
        boost::json::object object;
        ForEachField(field, [&](std::string_view name, const auto& member) { object[name] = Write(member, context); });
        return object;
    }
}

template <class T>
void Remap(T& field, const RemapTable& table) {
    if constexpr (!HasReferences<T>()) {
        return;
    } else if constexpr (std::is_same_v<T, PersistentEvent>) {
        RemapEvent(field, table);
    } else if constexpr (IsRef<T>::value) {
        auto* target = field.TryGet();
        if (target == nullptr) return;
        const auto found = table.find(dynamic_cast<const Object*>(target));
        if (found != table.end()) field = T(dynamic_cast<typename IsRef<T>::Target*>(found->second));
    } else if constexpr (IsVector<T>::value) {
        for (auto& element : field) Remap(element, table);
    } else {
        ForEachField(field, [&](std::string_view, auto& member) { Remap(member, table); });
    }
}

// The codecs of the common field types are compiled once, in FieldCodecs.cpp, rather than in every
// class's registration. Enumerations and a module's own types are still made where they are used.
#define ENGINE_CONTENT_SHARED_CODEC(T)                                                                  \
    extern template void Read<T>(const boost::json::value&, T&, IFieldReadContext&, const std::string&); \
    extern template boost::json::value Write<T>(const T&, IFieldWriteContext&);                          \
    extern template void Remap<T>(T&, const RemapTable&);
#include "engine/content/SharedCodecs.inc"
#undef ENGINE_CONTENT_SHARED_CODEC

} // namespace engine::content::codec
