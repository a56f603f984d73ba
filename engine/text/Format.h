#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// The invariant text of a number as plain "{0}" prints it: the shortest form that reads back to the
// same value ("1.5", "1", "1E-05", "1E+15", "NaN", "Infinity"). A float uses its own shortest form
// (0.1f -> "0.1").
std::string ToString(double value);
std::string ToString(float value);

namespace format_detail {

// One argument of a composite format, type-erased. Texts and objects are borrowed for the call.
struct Arg {
    enum class Kind : std::uint8_t { Signed, Unsigned, Double, Float, Bool, Char, Text, Object };

    Kind kind = Kind::Text;
    // Width of an integer argument in bytes: hexadecimal prints negatives in two's complement.
    std::uint8_t bytes = 0;
    std::int64_t signedValue = 0;
    std::uint64_t unsignedValue = 0;
    double doubleValue = 0.0;
    float floatValue = 0.0f;
    bool boolValue = false;
    char charValue = 0;
    std::string_view text;
    const void* object = nullptr;
    std::string (*toString)(const void* object, std::string_view format) = nullptr;
};

template <typename T>
concept HasMemberToString = requires(const T& value) { std::string(value.ToString()); };

template <typename T>
concept HasFormatToString =
    requires(const T& value, std::string_view format) { std::string(value.ToString(format)); };

namespace adl {
// Hides engine::ToString so that only a ToString found next to the argument's type is used.
void ToString() = delete;

template <typename T>
concept HasFreeToString = requires(const T& value) { std::string(ToString(value)); };

template <HasFreeToString T>
std::string Call(const T& value) {
    return std::string(ToString(value));
}
} // namespace adl

template <typename T>
inline constexpr bool kUnsupported = false;

template <typename T>
Arg MakeArg(const T& value) {
    Arg arg;
    if constexpr (std::is_same_v<T, bool>) {
        arg.kind = Arg::Kind::Bool;
        arg.boolValue = value;
    } else if constexpr (std::is_same_v<T, char>) {
        arg.kind = Arg::Kind::Char;
        arg.charValue = value;
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        arg.kind = Arg::Kind::Signed;
        arg.bytes = sizeof(T);
        arg.signedValue = value;
    } else if constexpr (std::is_integral_v<T>) {
        arg.kind = Arg::Kind::Unsigned;
        arg.bytes = sizeof(T);
        arg.unsignedValue = value;
    } else if constexpr (std::is_same_v<T, float>) {
        arg.kind = Arg::Kind::Float;
        arg.floatValue = value;
    } else if constexpr (std::is_floating_point_v<T>) {
        arg.kind = Arg::Kind::Double;
        arg.doubleValue = static_cast<double>(value);
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
        arg.kind = Arg::Kind::Text;
        arg.text = value != nullptr ? std::string_view(value) : std::string_view();
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        arg.kind = Arg::Kind::Text;
        arg.text = std::string_view(value);
    } else if constexpr (HasMemberToString<T> || HasFormatToString<T>) {
        arg.kind = Arg::Kind::Object;
        arg.object = &value;
        arg.toString = [](const void* object, std::string_view format) -> std::string {
            const T& self = *static_cast<const T*>(object);
            if constexpr (HasFormatToString<T>) {
                if constexpr (HasMemberToString<T>) {
                    if (format.empty()) {
                        return std::string(self.ToString());
                    }
                }
                return std::string(self.ToString(format));
            } else {
                return std::string(self.ToString());
            }
        };
    } else if constexpr (adl::HasFreeToString<T>) {
        arg.kind = Arg::Kind::Object;
        arg.object = &value;
        arg.toString = [](const void* object, std::string_view) -> std::string {
            return adl::Call(*static_cast<const T*>(object));
        };
    } else {
        static_assert(kUnsupported<T>, "Format: the argument has no text form (give it ToString())");
    }
    return arg;
}

std::string FormatComposite(std::string_view pattern, const Arg* args, std::size_t count);

} // namespace format_detail

// Composite formatting with the invariant culture: "{index[,alignment][:format]}", "{{" and "}}"
// for braces. Numbers take "X2", "D3", "F2", "N0" and custom patterns such as "0.00" or "#,##0";
// objects with ToString(format) receive the format text. A bad pattern or an index without an
// argument throws FormatException.
template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return format_detail::FormatComposite(pattern, nullptr, 0);
    } else {
        const format_detail::Arg list[] = {format_detail::MakeArg(args)...};
        return format_detail::FormatComposite(pattern, list, sizeof...(Args));
    }
}

} // namespace engine
