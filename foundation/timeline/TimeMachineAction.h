/*
 * Lists what a time machine clip can do, described for Boost.Describe reflection.
 */
#pragma once

#include <boost/describe.hpp>

namespace foundation {

enum class TimeMachineAction { Marker = 0, JumpToTime = 1, JumpToMarker = 2, Pause = 3 };
BOOST_DESCRIBE_ENUM(TimeMachineAction, Marker, JumpToTime, JumpToMarker, Pause)

} // namespace foundation
