#pragma once

#include "datatables/conversion/ITypeConverter.h"

#include <optional>
#include <string_view>

namespace datatables {

// "true" or "false" in any case, white space around allowed; else the integer 1 or 0; else JSON.
class BooleanConverter : public TypeConverter<bool> {
public:
    std::optional<bool> Convert(std::string_view text) const override;
};

} // namespace datatables
