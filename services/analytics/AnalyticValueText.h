#pragma once

#include "services/analytics/AnalyticValue.h"

#include <optional>
#include <string>
#include <vector>

namespace services::AnalyticValueText {

// The value's own text, invariantly: "12", "0.5", "True", the text itself; none for a null value.
std::optional<std::string> Text(const AnalyticValue& value);

// The JSON text the back-ends are given and the logs show: a text quoted and escaped, a whole
// floating-point number with its ".0" ("1.0"), true/false, null.
std::string Json(const AnalyticValue& value);
// {"name":value,...} in the map's order; "null" for no map.
std::string Json(const EventParameters* parameters);
// The same, from the Texts of the values already made, one per parameter in order: the numbers
// are not written out a second time.
std::string Json(const EventParameters& parameters, const std::vector<std::optional<std::string>>& texts);

} // namespace services::AnalyticValueText
