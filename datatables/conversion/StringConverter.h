#pragma once

#include "datatables/conversion/ITypeConverter.h"

#include <optional>
#include <string>
#include <string_view>

namespace datatables {

// The cell text unchanged; an empty cell is empty text.
class StringConverter : public TypeConverter<std::string> {
public:
    std::optional<std::string> Convert(std::string_view text) const override { return std::string(text); }
};

} // namespace datatables
