#pragma once

#include "datatables/conversion/ITypeConverter.h"

#include <optional>
#include <string_view>

namespace datatables {

// char (one byte): a text of two or more characters is trimmed first; then exactly one character;
// else JSON (a one-character JSON string).
class CharConverter : public TypeConverter<char> {
public:
    std::optional<char> Convert(std::string_view text) const override;
};

} // namespace datatables
