/*
 * Two-float value type: its arithmetic returns new vectors, while Normalize, the mutable index and
 * the compound assignments change one in place. Lengths are built on SqrMagnitude, and == and
 * MoveTowards compare squares, which spares a square root. Lerp is LerpUnclamped behind
 * Mathf::Clamp01.
 */
#pragma once

#include "engine/math/Mathf.h"

#include <boost/describe/class.hpp>

#include <cmath>

namespace engine {

// Vector3.h includes this header, so Vector3 can only be declared here. The constructor taking one
// is defined at the end of Vector3.h, and code that uses it needs that header.
struct Vector3;

// A 2D point or direction (UI positions, sizes, anchors). == is approximate, as for Vector3.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    // A length in both its uses: what a vector must exceed for Normalized to give a direction, and
    // the distance below which == holds.
    static constexpr float kEpsilon = 0.00001f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}
    // Drops z. Explicit, so that a 3D value never loses a coordinate unnoticed.
    constexpr explicit Vector2(const Vector3& v);

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // (3, 4) has length 5 and gives (0.6, 0.8). A vector no longer than kEpsilon gives zero, so
    // callers can't count on a unit result.
    Vector2 Normalized() const {
        const float magnitude = Magnitude();
        return magnitude > kEpsilon ? Vector2(x / magnitude, y / magnitude) : Zero();
    }
    void Normalize() { *this = Normalized(); }

    float& operator[](int i) { return i == 0 ? x : y; }
    float operator[](int i) const { return i == 0 ? x : y; }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static float Distance(const Vector2& a, const Vector2& b) { return Vector2(a.x - b.x, a.y - b.y).Magnitude(); }
    // t is not limited here: from x = 2 to x = 4, t = 1.5 gives 5.
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
        const Vector2 delta(target.x - current.x, target.y - current.y);
        const float sqr = delta.SqrMagnitude();
        // The sign test is needed because a negative step has a positive square: -10 would
        // otherwise jump to a target 5 away instead of moving away from it. The zero test keeps
        // the division below from dividing by 0.
        if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
        // From (0, 0) to (3, 4) with a step of 2, the scale is 2 / 5 = 0.4 and the result (1.2,
        // 1.6).
        const float scale = maxDistanceDelta / std::sqrt(sqr);
        return {current.x + delta.x * scale, current.y + delta.y * scale};
    }
    // Unsigned angle in degrees; 0 when either vector is (nearly) zero.
    static float Angle(const Vector2& from, const Vector2& to) {
        const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denominator < 1e-15f) return 0.0f;
        // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN,
        // hence the clamp.
        return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }

    friend constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(const Vector2& a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(const Vector2& a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, const Vector2& a) { return {a.x * d, a.y * d}; }
    // Component-wise, as the engine defines it for 2D vectors.
    friend constexpr Vector2 operator*(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2 operator/(const Vector2& a, float d) { return {a.x / d, a.y / d}; }
    friend constexpr Vector2 operator/(const Vector2& a, const Vector2& b) { return {a.x / b.x, a.y / b.y}; }
    Vector2& operator+=(const Vector2& b) { return *this = *this + b; }
    Vector2& operator-=(const Vector2& b) { return *this = *this - b; }
    Vector2& operator*=(float d) { return *this = *this * d; }
    Vector2& operator/=(float d) { return *this = *this / d; }
    friend constexpr bool operator==(const Vector2& a, const Vector2& b) {
        return (a - b).SqrMagnitude() < kEpsilon * kEpsilon;
    }
};
BOOST_DESCRIBE_STRUCT(Vector2, (), (x, y))

} // namespace engine

