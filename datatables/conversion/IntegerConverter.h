#pragma once

#include "datatables/conversion/CellNumbers.h"
#include "datatables/conversion/DefaultTypeConverter.h"
#include "datatables/conversion/ITypeConverter.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace datatables {

// An integer type: decimal digits, an optional leading sign, white space around allowed; a value
// out of the type's range, or any other text, goes to JSON.
template <class T>
class IntegerConverter : public TypeConverter<T> {
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);

public:
    std::optional<T> Convert(std::string_view text) const override {
        if constexpr (std::is_signed_v<T>) {
            std::int64_t value = 0;
            if (TryParseSignedCell(text, value) && std::in_range<T>(value)) return static_cast<T>(value);
        } else {
            std::uint64_t value = 0;
            if (TryParseUnsignedCell(text, value) && std::in_range<T>(value)) return static_cast<T>(value);
        }
        return DefaultTypeConverter<T>::Parse(text);
    }
};

using ByteConverter = IntegerConverter<std::uint8_t>;
using SByteConverter = IntegerConverter<std::int8_t>;
using Int16Converter = IntegerConverter<std::int16_t>;
using UInt16Converter = IntegerConverter<std::uint16_t>;
using Int32Converter = IntegerConverter<std::int32_t>;
using UInt32Converter = IntegerConverter<std::uint32_t>;
using Int64Converter = IntegerConverter<std::int64_t>;
using UInt64Converter = IntegerConverter<std::uint64_t>;

} // namespace datatables
