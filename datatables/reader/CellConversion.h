#pragma once

#include "engine/core/Exceptions.h"
#include "engine/text/Parse.h"
#include "engine/types/Describe.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace datatables {

template <class T>
inline constexpr bool IsConvertibleCell =
    std::is_same_v<T, std::string> || std::is_same_v<T, int> || std::is_same_v<T, std::int64_t> ||
    std::is_same_v<T, std::uint32_t> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
    std::is_same_v<T, bool> || engine::IsDescribedEnum<T>;

// The one place the record reader turns a cell into a member value. Until the shared converter
// registry is in, it knows the basic types only.
template <class T>
T ConvertCell(std::string_view text) {
    static_assert(IsConvertibleCell<T>, "no cell conversion for this type");
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::is_same_v<T, int>) {
        return engine::ParseInt(text);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return engine::ParseInt64(text);
    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
        return engine::ParseUInt(text);
    } else if constexpr (std::is_same_v<T, float>) {
        return engine::ParseFloat(text);
    } else if constexpr (std::is_same_v<T, double>) {
        return engine::ParseDouble(text);
    } else if constexpr (std::is_same_v<T, bool>) {
        return engine::ParseBool(text);
    } else {
        T value{};
        if (!engine::TryParseEnum(text, value)) {
            throw engine::FormatException("Requested value '" + std::string(text) + "' was not found.");
        }
        return value;
    }
}

} // namespace datatables
