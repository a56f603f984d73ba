#pragma once

#include <boost/describe/class.hpp>

namespace engine::ui {

// Padding inside a layout group's rectangle, in its units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
};
BOOST_DESCRIBE_STRUCT(RectOffset, (), (left, right, top, bottom))

} // namespace engine::ui
