#pragma once

#include "engine/collections/Dictionary.h"

#include <cstdint>
#include <string>
#include <variant>

namespace services {

// An event parameter or user property as declared: the trackers' SDKs take typed values, so the
// type chosen by the event class travels with the value. std::monostate is "none" (a null value).
using AnalyticValue = std::variant<std::monostate, std::int32_t, std::int64_t, float, double, bool, std::string>;

// Name -> value in the order the names were added; adding a name twice is an ArgumentException.
using EventParameters = engine::Dictionary<std::string, AnalyticValue>;

} // namespace services
