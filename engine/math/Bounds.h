#pragma once

#include "engine/math/Vector3.h"

#include <boost/describe/class.hpp>

namespace engine {

// An axis-aligned box: its centre and half its size on each axis.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // From the centre and the full size.
    constexpr Bounds(const Vector3& center, const Vector3& size) : center(center), extents(size * 0.5f) {}

    constexpr Vector3 Size() const { return extents * 2.0f; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
};

BOOST_DESCRIBE_STRUCT(Bounds, (), (center, extents))

} // namespace engine
