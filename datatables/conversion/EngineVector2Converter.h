#pragma once

#include "datatables/conversion/ITypeConverter.h"
#include "engine/math/Vector2.h"

#include <optional>
#include <string>
#include <string_view>

namespace datatables {

// engine::Vector2: an empty cell is no value; otherwise x and y as invariant floats separated by the
// delimiter. Fewer than two numbers, or one that does not parse, is an error.
class EngineVector2Converter : public TypeConverter<engine::Vector2> {
public:
    explicit EngineVector2Converter(std::string delimiter) : delimiter(std::move(delimiter)) {}

    std::optional<engine::Vector2> Convert(std::string_view text) const override;

    const std::string delimiter;
};

} // namespace datatables
