#pragma once

#include "datatables/conversion/ITypeConverter.h"

#include <optional>
#include <string_view>

namespace datatables {

// double: invariant decimal text, '.' as decimal point, optional exponent, ',' group separators
// allowed; else JSON.
class DoubleConverter : public TypeConverter<double> {
public:
    std::optional<double> Convert(std::string_view text) const override;
};

} // namespace datatables
