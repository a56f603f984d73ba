#pragma once

#include <boost/describe/class.hpp>

namespace services {

// A point in screen pixels, origin at the bottom-left corner, y upwards: an MREC's anchor or offset.
struct AdScreenPosition {
    constexpr AdScreenPosition() = default;
    constexpr AdScreenPosition(float x, float y) : x(x), y(y) {}

    float x = 0.0f;
    float y = 0.0f;

    // Half the safe area's width, 0; read from the screen at each call.
    static AdScreenPosition BottomCenter();

    constexpr AdScreenPosition operator+(const AdScreenPosition& other) const { return {x + other.x, y + other.y}; }
    constexpr bool operator==(const AdScreenPosition&) const = default;

    BOOST_DESCRIBE_CLASS(AdScreenPosition, (), (x, y), (), ())
};

} // namespace services
