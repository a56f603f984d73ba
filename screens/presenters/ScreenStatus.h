#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace screens {

// A new presenter is Closed.
enum class ScreenStatus : std::int32_t { Opened = 0, Closed = 1, Hide = 2, Destroyed = 3 };
BOOST_DESCRIBE_ENUM(ScreenStatus, Opened, Closed, Hide, Destroyed)

} // namespace screens
