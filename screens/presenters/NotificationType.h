#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace screens {

// What the stock popup shows below its text: a plain close group, or an option group with its
// own OK button.
enum class NotificationType : std::int32_t { Close = 0, Option = 1 };
BOOST_DESCRIBE_ENUM(NotificationType, Close, Option)

} // namespace screens
