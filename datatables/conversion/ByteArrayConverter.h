#pragma once

#include "datatables/conversion/ITypeConverter.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace datatables {

// Bytes (std::vector<std::uint8_t>) as hexadecimal digits, two per byte, optionally after "0x";
// empty text is an empty array. A digit that is not hexadecimal, or an odd one left over, is an
// error rather than a silently shortened array.
class ByteArrayConverter : public TypeConverter<std::vector<std::uint8_t>> {
public:
    std::optional<std::vector<std::uint8_t>> Convert(std::string_view text) const override;
};

} // namespace datatables
