#pragma once

#include "datatables/conversion/ITypeConverter.h"

#include <optional>
#include <string_view>

namespace datatables {

// float: invariant decimal text, '.' as decimal point, optional exponent, ',' group separators
// allowed; else JSON.
class SingleConverter : public TypeConverter<float> {
public:
    std::optional<float> Convert(std::string_view text) const override;
};

} // namespace datatables
