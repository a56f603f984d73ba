#pragma once

#include <boost/describe/class.hpp>

namespace decor {

// A room's level and lock, declared beside the stored progress; nothing makes or reads one.
struct RoomDecorStatus {
    int Level = 0;
    bool IsUnlocked = false;
};

BOOST_DESCRIBE_STRUCT(RoomDecorStatus, (), (Level, IsUnlocked))

} // namespace decor
