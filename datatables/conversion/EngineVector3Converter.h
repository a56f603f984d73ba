#pragma once

#include "datatables/conversion/ITypeConverter.h"
#include "engine/math/Vector3.h"

#include <optional>
#include <string>
#include <string_view>

namespace datatables {

// engine::Vector3: an empty cell is no value; otherwise x, y and z as invariant floats separated by
// the delimiter. Fewer than three numbers, or one that does not parse, is an error.
class EngineVector3Converter : public TypeConverter<engine::Vector3> {
public:
    explicit EngineVector3Converter(std::string delimiter) : delimiter(std::move(delimiter)) {}

    std::optional<engine::Vector3> Convert(std::string_view text) const override;

    const std::string delimiter;
};

} // namespace datatables
