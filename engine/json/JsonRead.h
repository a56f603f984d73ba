#pragma once

#include "engine/core/Exceptions.h"
#include "engine/types/Describe.h"

#include <boost/json/value.hpp>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::json {

// Reads a JSON value into an existing object, field by field through its Boost.Describe
// description (inherited and private fields included). Fields missing from the JSON keep their
// current value and members the type does not have are ignored, as a data asset is read. A value
// of the wrong kind is a FormatException naming the field's path.
template <class T>
void Read(const boost::json::value& json, T& target, const std::string& path = "$");

template <class T>
T Read(const boost::json::value& json, const std::string& path = "$") {
    T value{};
    Read(json, value, path);
    return value;
}

// Parses text; malformed JSON (or nesting deeper than maxDepth) is a FormatException with the
// parser's reason. Doubles are read exactly from their text ("-0" keeps its sign).
boost::json::value Parse(std::string_view text, std::size_t maxDepth = 64);

// The error for a JSON value of the wrong kind: "JSON value at <path> is not <expected>."
[[noreturn]] void ThrowWrongKind(const std::string& path, std::string_view expected);

// A number of type N: integers must be whole and in range (a silent wrap would corrupt the value).
// onWrongKind reports anything else by throwing (callers word their errors their own way).
using WrongKindHandler = void (*)(const std::string& path, std::string_view expected);

template <class N>
N ReadNumber(const boost::json::value& json, const std::string& path, WrongKindHandler onWrongKind = &ThrowWrongKind) {
    if constexpr (std::is_floating_point_v<N>) {
        if (json.is_double()) return static_cast<N>(json.get_double());
        if (json.is_int64()) return static_cast<N>(json.get_int64());
        if (json.is_uint64()) return static_cast<N>(json.get_uint64());
        onWrongKind(path, "a number");
        ThrowWrongKind(path, "a number"); // if the handler returned
    } else {
        if (json.is_int64()) {
            const auto v = json.get_int64();
            if (std::in_range<N>(v)) return static_cast<N>(v);
        } else if (json.is_uint64()) {
            const auto v = json.get_uint64();
            if (std::in_range<N>(v)) return static_cast<N>(v);
        } else if (json.is_double()) {
            const double v = json.get_double();
            if (std::trunc(v) == v && v >= static_cast<double>(std::numeric_limits<N>::min()) &&
                v <= static_cast<double>(std::numeric_limits<N>::max())) {
                return static_cast<N>(v);
            }
        }
        onWrongKind(path, "an integer in range");
        ThrowWrongKind(path, "an integer in range"); // if the handler returned
    }
}

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

} // namespace detail

// A type of a higher layer reads itself when its namespace declares
// `void ReadJsonValue(const boost::json::value&, T&, const std::string& path)` (found by argument-
// dependent lookup, so the header declaring it must be included where Read<T> is used).
template <class T>
concept ReadsItsOwnJson = requires(const boost::json::value& json, T& target, const std::string& path) {
    ReadJsonValue(json, target, path);
};

template <class T>
void Read(const boost::json::value& json, T& target, const std::string& path) {
    if constexpr (ReadsItsOwnJson<T>) {
        ReadJsonValue(json, target, path);
    } else if constexpr (detail::IsOptional<T>::value) {
        // null is "no value"; a member left out keeps what the field held.
        if (json.is_null()) {
            target.reset();
        } else {
            typename T::value_type value{};
            Read(json, value, path);
            target = std::move(value);
        }
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_bool()) ThrowWrongKind(path, "a boolean");
        target = json.get_bool();
    } else if constexpr (std::is_enum_v<T>) {
        // Enumerations are stored as numbers.
        target = static_cast<T>(ReadNumber<std::underlying_type_t<T>>(json, path));
    } else if constexpr (std::is_arithmetic_v<T>) {
        target = ReadNumber<T>(json, path);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) ThrowWrongKind(path, "a string");
        target = std::string(json.get_string());
    } else if constexpr (detail::IsVector<T>::value) {
        if (!json.is_array()) ThrowWrongKind(path, "an array");
        const auto& array = json.get_array();
        T result;
        result.reserve(array.size());
        for (std::size_t i = 0; i < array.size(); ++i) {
            typename T::value_type element{};
            Read(array[i], element, path + "[" + std::to_string(i) + "]");
            result.push_back(std::move(element));
        }
        target = std::move(result);
    } else {
        static_assert(IsDescribedClass<T>, "json::Read: T needs a Boost.Describe description");
        if (!json.is_object()) ThrowWrongKind(path, "an object");
        const auto& object = json.get_object();
        ForEachField(target, [&](std::string_view name, auto& field) {
            if (const auto* member = object.if_contains(name)) {
                Read(*member, field, path + "." + std::string(name));
            }
        });
    }
}

} // namespace engine::json
