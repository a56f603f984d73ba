#pragma once

#include "services/analytics/AnalyticValue.h"

#include <optional>
#include <string>

namespace services::AnalyticValueText {

// The value's own text, invariantly: "12", "0.5", "True", the text itself; none for a null value.
std::optional<std::string> Text(const AnalyticValue& value);

// The JSON text the back-ends are given and the logs show: a text quoted and escaped, a whole
// floating-point number with its ".0" ("1.0"), true/false, null.
std::string Json(const AnalyticValue& value);
// {"name":value,...} in the map's order; "null" for no map.
std::string Json(const EventParameters* parameters);

} // namespace services::AnalyticValueText
