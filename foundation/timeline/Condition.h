#pragma once

#include <boost/describe.hpp>

namespace foundation {

// Whether a time-machine clip acts.
enum class Condition { Always = 0, Never = 1 };
BOOST_DESCRIBE_ENUM(Condition, Always, Never)

} // namespace foundation
