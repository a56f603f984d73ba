#pragma once

#include "engine/collections/Dictionary.h"
#include "engine/core/Exceptions.h"
#include "engine/json/JsonRead.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "engine/time/DateTime.h"
#include "engine/types/Describe.h"
#include "engine/types/TypeKey.h"
#include "engine/types/TypeRegistry.h"

#include <boost/json/value.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The JSON form of player data, shared by every local-data class:
//   compact, members under their described names in field order (base members first); null as
//   null; enumerations as numbers; floats and doubles in their shortest round-trip text (NaN and
//   the infinities as the strings "NaN", "Infinity", "-Infinity", which JSON has no number for);
//   engine::DateTime in its ISO form with its kind; std::string, bool, integers, std::vector,
//   string-keyed std::map and engine::Dictionary (as objects), integer-keyed ones (as objects whose
//   member names are the keys' decimal texts), nested described values, and std::shared_ptr<T> to
//   described classes.
//   A shared_ptr whose object's runtime type is not T is written with a first member
//   "$type": "<full name>, <module>" of the runtime type, which must be a registered player-data
//   type. A member or element whose object is already being written further up the same path (a
//   back-pointer) is left out.
// C++ collections have no runtime type apart from their declared one, so the writer never wraps
// one as {"$type", "$values"}; the reader still accepts that form for the declared type itself.
//
// Sections, in file order:
//   PlayerDataJsonWriter, PlayerDataJsonReader  - the text builder and the registry-aware reader
//   player_data_json traits                     - IsSharedPtr, IsVector, IsStringMap, IsIntegerMap
//   WriteJson                                   - one value to JSON: loops left out, "$type" for subclasses
//   ReadJson                                    - one value from JSON: kinds checked, paths in errors
namespace foundation {

class PlayerDataJsonReader;

// Builds one JSON text. Main thread; one writer per text.
class PlayerDataJsonWriter {
public:
    // Deeper nesting than this fails the write, as it could not be read back.
    static constexpr int MaxDepth = 256;

    explicit PlayerDataJsonWriter(const engine::TypeRegistry& registry) : registry_(&registry) {}

    const engine::TypeRegistry& Registry() const noexcept { return *registry_; }
    std::string Take() { return std::move(text_); }

    void Raw(std::string_view text) { text_.append(text); }
    void Raw(char c) { text_.push_back(c); }
    // A quoted, escaped string; bytes that are not UTF-8 become U+FFFD, so the text stays readable.
    void String(std::string_view text);
    void Key(std::string_view name) {
        String(name);
        Raw(':');
    }

    // Around every object and array written; throws InvalidOperationException past MaxDepth.
    void BeginNesting();
    void EndNesting() noexcept { --depth_; }

    // The objects being written on the current path, by the address of their most-derived object.
    bool IsOnPath(const void* object) const;
    void Enter(const void* object) { path_.push_back(object); }
    void Leave() noexcept { path_.pop_back(); }

    // Writes an object of the registered player-data type `runtime` (pointer to exactly that
    // type); with a type name, "$type" goes first. InvalidOperationException when the type is
    // not a registered player-data type.
    void WriteRegistered(const void* object, engine::TypeKey runtime, bool withTypeName);

private:
    const engine::TypeRegistry* registry_;
    std::string text_;
    std::vector<const void*> path_;
    int depth_ = 0;
};

// Reads JSON values into player data. Stateless apart from the registry.
class PlayerDataJsonReader {
public:
    // Makes a new object of one type from a JSON object, aimed at that type.
    using MakeFunction = std::shared_ptr<void> (*)(const PlayerDataJsonReader& reader, const boost::json::value& json,
                                                   const std::string& path);

    explicit PlayerDataJsonReader(const engine::TypeRegistry& registry) : registry_(&registry) {}

    const engine::TypeRegistry& Registry() const noexcept { return *registry_; }

    // Parses a whole text; numbers keep their exact value (doubles read back bit for bit) and
    // nesting is limited to PlayerDataJsonWriter::MaxDepth. Not JSON: FormatException.
    static boost::json::value Parse(std::string_view text);

    // The object for a JSON object at a place declared as `declared`: of the type its "$type"
    // names when that is a registered player-data type assignable to `declared`, else made by
    // `makeDeclared` (null when the declared type cannot be made, e.g. an interface). Any other
    // "$type" is a FormatException. The result is aimed at `declared`.
    std::shared_ptr<void> ReadObject(const boost::json::value& json, engine::TypeKey declared, const std::string& path,
                                     MakeFunction makeDeclared) const;

    // A "$type" on a collection fits only when it names the declared collection type itself,
    // registered as player data; otherwise FormatException.
    void CheckCollectionType(const boost::json::value& typeName, engine::TypeKey declared,
                             const std::string& path) const;

    [[noreturn]] static void WrongKind(const std::string& path, std::string_view expected);

private:
    const engine::TypeInfo& Resolve(const boost::json::value& typeName, const std::string& path) const;

    const engine::TypeRegistry* registry_;
};

namespace player_data_json {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// An optional value: null when absent, so an absent one reads back absent (not as a zero value).
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class V, class C, class A>
struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {};
template <class V, class H, class E>
struct IsStringMap<engine::Dictionary<std::string, V, H, E>> : std::true_type {};

// A map keyed by integers, written as an object whose member names are the keys' decimal texts.
template <class T>
struct IsIntegerMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsIntegerMap<std::map<K, V, C, A>>
    : std::bool_constant<std::is_integral_v<K> && !std::is_same_v<K, bool>> {};
template <class K, class V, class H, class E>
struct IsIntegerMap<engine::Dictionary<K, V, H, E>>
    : std::bool_constant<std::is_integral_v<K> && !std::is_same_v<K, bool>> {};

std::string IntegerKeyText(auto key) {
    if constexpr (std::is_signed_v<decltype(key)>) {
        return std::to_string(static_cast<long long>(key));
    } else {
        return std::to_string(static_cast<unsigned long long>(key));
    }
}

template <class>
inline constexpr bool kUnsupported = false;

// The address of the whole object, which identifies it on the write path.
template <class T>
const void* MostDerived(const T* object) {
    if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<const void*>(object);
    } else {
        return object;
    }
}

// A member or element pointing at an object being written further up: a reference loop.
template <class V>
bool LeftOut(const PlayerDataJsonWriter& writer, const V& value) {
    if constexpr (IsSharedPtr<V>::value) {
        return value != nullptr && writer.IsOnPath(MostDerived(value.get()));
    } else {
        return false;
    }
}

} // namespace player_data_json

template <class T>
void WriteJson(PlayerDataJsonWriter& writer, const T& value);

// The fields of a described object as one JSON object; a non-empty type name goes first as "$type".
template <class T>
void WriteJsonObject(PlayerDataJsonWriter& writer, const T& object, std::string_view typeName) {
    static_assert(engine::IsDescribedClass<T>, "player data: the class needs a Boost.Describe description");
    writer.BeginNesting();
    writer.Raw('{');
    bool first = true;
    if (!typeName.empty()) {
        writer.Key("$type");
        writer.String(typeName);
        first = false;
    }
    engine::ForEachField(object, [&](std::string_view name, const auto& field) {
        if (player_data_json::LeftOut(writer, field)) return;
        if (!first) writer.Raw(',');
        first = false;
        writer.Key(name);
        WriteJson(writer, field);
    });
    writer.Raw('}');
    writer.EndNesting();
}

template <class T>
void WriteJson(PlayerDataJsonWriter& writer, const T& value) {
    using namespace player_data_json;
    if constexpr (std::is_same_v<T, bool>) {
        writer.Raw(value ? "true" : "false");
    } else if constexpr (std::is_enum_v<T>) {
        WriteJson(writer, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        // Through the widest type, so that char-sized integers print as numbers.
        if constexpr (std::is_signed_v<T>) {
            writer.Raw(std::to_string(static_cast<long long>(value)));
        } else {
            writer.Raw(std::to_string(static_cast<unsigned long long>(value)));
        }
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        if (std::isfinite(value)) {
            writer.Raw(engine::ToString(value));
        } else {
            writer.String(engine::ToString(value));
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        writer.String(value);
    } else if constexpr (IsOptional<T>::value) {
        if (value) {
            WriteJson<typename T::value_type>(writer, *value);
        } else {
            writer.Raw("null");
        }
    } else if constexpr (std::is_same_v<T, engine::DateTime>) {
        writer.String(value.ToIsoString());
    } else if constexpr (IsSharedPtr<T>::value) {
        using E = typename T::element_type;
        static_assert(engine::IsDescribedClass<E> || std::is_polymorphic_v<E>,
                      "player data: a shared_ptr must point to a described class or an interface");
        if (value == nullptr) {
            writer.Raw("null");
            return;
        }
        const void* object = MostDerived(value.get());
        engine::TypeKey runtime = engine::TypeKey::Of<E>();
        if constexpr (std::is_polymorphic_v<E>) runtime = engine::TypeKey::OfInstance(*value);
        writer.Enter(object);
        if constexpr (engine::IsDescribedClass<E>) {
            if (runtime == engine::TypeKey::Of<E>()) {
                WriteJsonObject(writer, *value, {});
            } else {
                writer.WriteRegistered(object, runtime, true);
            }
        } else {
            // An interface or undescribed base: only a registered subclass has members to write.
            writer.WriteRegistered(object, runtime, true);
        }
        writer.Leave();
    } else if constexpr (IsVector<T>::value) {
        writer.BeginNesting();
        writer.Raw('[');
        bool first = true;
        for (const auto& element : value) {
            if (LeftOut(writer, element)) continue;
            if (!first) writer.Raw(',');
            first = false;
            WriteJson<typename T::value_type>(writer, element);
        }
        writer.Raw(']');
        writer.EndNesting();
    } else if constexpr (IsStringMap<T>::value || IsIntegerMap<T>::value) {
        writer.BeginNesting();
        writer.Raw('{');
        bool first = true;
        for (const auto& [key, element] : value) {
            if (LeftOut(writer, element)) continue;
            if (!first) writer.Raw(',');
            first = false;
            if constexpr (IsIntegerMap<T>::value) {
                writer.Key(IntegerKeyText(key));
            } else {
                writer.Key(key);
            }
            WriteJson(writer, element);
        }
        writer.Raw('}');
        writer.EndNesting();
    } else if constexpr (engine::IsDescribedClass<T>) {
        WriteJsonObject(writer, value, {});
    } else {
        static_assert(kUnsupported<T>, "player data: this member type has no JSON form");
    }
}

template <class T>
void ReadJson(const PlayerDataJsonReader& reader, const boost::json::value& json, T& target, const std::string& path);

namespace player_data_json {

// A new T read from a JSON object, aimed at T.
template <class T>
std::shared_ptr<void> MakeAndRead(const PlayerDataJsonReader& reader, const boost::json::value& json,
                                  const std::string& path) {
    auto object = std::make_shared<T>();
    ReadJson(reader, json, *object, path);
    return object;
}

template <class T>
void ReadFloat(const boost::json::value& json, T& target, const std::string& path) {
    if (json.is_string()) {
        const auto text = json.get_string();
        if (text == "NaN") {
            target = std::numeric_limits<T>::quiet_NaN();
        } else if (text == "Infinity") {
            target = std::numeric_limits<T>::infinity();
        } else if (text == "-Infinity") {
            target = -std::numeric_limits<T>::infinity();
        } else {
            PlayerDataJsonReader::WrongKind(path, "a number");
        }
        return;
    }
    engine::json::Read(json, target, path);
}

// The key of an integer-keyed map from a member name: its decimal text, in the key type's range.
template <class K>
K ReadIntegerKey(std::string_view name, const std::string& path) {
    std::int64_t number = 0;
    bool fits = engine::TryParseInt64(name, number);
    if constexpr (std::is_signed_v<K>) {
        fits = fits && number >= static_cast<std::int64_t>(std::numeric_limits<K>::min()) &&
               number <= static_cast<std::int64_t>(std::numeric_limits<K>::max());
    } else {
        fits = fits && number >= 0 &&
               static_cast<std::uint64_t>(number) <= static_cast<std::uint64_t>(std::numeric_limits<K>::max());
    }
    if (!fits) PlayerDataJsonReader::WrongKind(path + "." + std::string(name), "a member name that is an integer key");
    return static_cast<K>(number);
}

} // namespace player_data_json

template <class T>
void ReadJson(const PlayerDataJsonReader& reader, const boost::json::value& json, T& target, const std::string& path) {
    using namespace player_data_json;
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        ReadFloat(json, target, path);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>) {
        engine::json::Read(json, target, path);
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            target.reset();
        } else {
            typename T::value_type value{};
            ReadJson(reader, json, value, path);
            target = std::move(value);
        }
    } else if constexpr (std::is_same_v<T, engine::DateTime>) {
        if (!json.is_string() || !engine::DateTime::TryParseRoundTrip(json.get_string(), target)) {
            PlayerDataJsonReader::WrongKind(path, "a date in ISO 8601 form");
        }
    } else if constexpr (IsSharedPtr<T>::value) {
        using E = typename T::element_type;
        if (json.is_null()) {
            target = nullptr;
            return;
        }
        if (!json.is_object()) PlayerDataJsonReader::WrongKind(path, "an object or null");
        PlayerDataJsonReader::MakeFunction make = nullptr;
        if constexpr (engine::IsDescribedClass<E> && !std::is_abstract_v<E> && std::is_default_constructible_v<E>) {
            make = &MakeAndRead<E>;
        }
        target = std::static_pointer_cast<E>(reader.ReadObject(json, engine::TypeKey::Of<E>(), path, make));
    } else if constexpr (IsVector<T>::value) {
        const boost::json::array* array = nullptr;
        if (json.is_array()) {
            array = &json.get_array();
        } else if (const auto* object = json.if_object(); object != nullptr && object->contains("$values")) {
            if (const auto* typeName = object->if_contains("$type")) {
                reader.CheckCollectionType(*typeName, engine::TypeKey::Of<T>(), path);
            }
            array = object->at("$values").if_array();
            if (array == nullptr) PlayerDataJsonReader::WrongKind(path + ".$values", "an array");
        } else {
            PlayerDataJsonReader::WrongKind(path, "an array");
        }
        T result;
        result.reserve(array->size());
        for (std::size_t i = 0; i < array->size(); ++i) {
            typename T::value_type element{};
            ReadJson(reader, (*array)[i], element, path + "[" + std::to_string(i) + "]");
            result.push_back(std::move(element));
        }
        target = std::move(result);
    } else if constexpr (IsStringMap<T>::value || IsIntegerMap<T>::value) {
        const auto* object = json.if_object();
        if (object == nullptr) PlayerDataJsonReader::WrongKind(path, "an object");
        T result;
        for (const auto& member : *object) {
            const std::string name(member.key());
            if (name == "$type") {
                reader.CheckCollectionType(member.value(), engine::TypeKey::Of<T>(), path);
                continue;
            }
            typename T::mapped_type element{};
            ReadJson(reader, member.value(), element, path + "." + name);
            typename T::key_type key{};
            if constexpr (IsIntegerMap<T>::value) {
                key = ReadIntegerKey<typename T::key_type>(name, path);
            } else {
                key = name;
            }
            if constexpr (requires { result.Set(key, std::move(element)); }) {
                result.Set(key, std::move(element));
            } else {
                result.insert_or_assign(key, std::move(element));
            }
        }
        target = std::move(result);
    } else if constexpr (engine::IsDescribedClass<T>) {
        const auto* object = json.if_object();
        if (object == nullptr) PlayerDataJsonReader::WrongKind(path, "an object");
        engine::ForEachField(target, [&](std::string_view name, auto& field) {
            if (const auto* member = object->if_contains(name)) {
                ReadJson(reader, *member, field, path + "." + std::string(name));
            }
        });
    } else {
        static_assert(kUnsupported<T>, "player data: this member type has no JSON form");
    }
}

} // namespace foundation
