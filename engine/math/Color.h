/*
 * A colour value type with named constants, blending and per-component arithmetic. The operators
 * and LerpUnclamped are constexpr; Lerp is not, because it clamps t through a plain inline
 * function.
 */
#pragma once

#include "engine/math/Mathf.h"

#include <boost/describe/class.hpp>

namespace engine {

// A colour as four floats, normally 0 to 1. Components are not clamped: callers that turn them
// into bytes decide what out-of-range values mean. Arithmetic is per component, alpha included.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Defaults to opaque, so a default Color equals Black().
    float a = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }

    // A t outside 0 to 1 extrapolates: from 0.2 to 0.6 at t = 1.5 gives 0.8.
    static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
    static Color Lerp(const Color& from, const Color& to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }

    friend constexpr Color operator+(const Color& x, const Color& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    // Subtracting two opaque colours leaves alpha 0, so set alpha again before using the result as
    // a visible colour.
    friend constexpr Color operator-(const Color& x, const Color& y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    // Tinting: one colour multiplied by another.
    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator*(const Color& x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    friend constexpr Color operator*(float d, const Color& x) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    friend constexpr Color operator/(const Color& x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }

    // Exact float comparison, with no tolerance for rounding.
    friend constexpr bool operator==(const Color&, const Color&) = default;
};
// These names are the JSON keys json::Read looks up, so renaming a member changes the data format.
BOOST_DESCRIBE_STRUCT(Color, (), (r, g, b, a))

} // namespace engine
