#pragma once

#include <boost/describe.hpp>

#include <cstdint>

namespace foundation {

// How a counting clip's progress is found: from its time (Linear), or the authored `curve` value.
enum class TimelineCurve : std::uint8_t { Linear = 0, Custom = 1 };
BOOST_DESCRIBE_ENUM(TimelineCurve, Linear, Custom)

} // namespace foundation
