/*
 * Four-float value type in which w is an ordinary component: length, dot product, interpolation
 * and comparison treat it like the other three. Whether a value is a point or a direction is the
 * caller's convention, which sums and differences happen to preserve.
 */
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

#include <boost/describe/class.hpp>

#include <cmath>

namespace engine {

// Four floats: homogeneous points (w = 1) and directions (w = 0), shader-style parameters.
// == is approximate, as for Vector3.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    static constexpr float kEpsilon = 0.00001f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // w = 0: a direction unless the caller says otherwise.
    constexpr Vector4(const Vector3& v, float w = 0.0f) : x(v.x), y(v.y), z(v.z), w(w) {}

    static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // Drops w without dividing by it: (2, 4, 6, 2) gives (2, 4, 6), not (1, 2, 3). A projected
    // point needs that division first.
    constexpr Vector3 XYZ() const { return {x, y, z}; }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // w counts towards the length and is scaled too: (0, 3, 0, 4) gives (0, 0.6, 0, 0.8).
    // Normalising a point therefore changes its w from 1.
    Vector4 Normalized() const {
        const float magnitude = Magnitude();
        return magnitude > kEpsilon ? Vector4(x / magnitude, y / magnitude, z / magnitude, w / magnitude) : Zero();
    }

    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // w is interpolated as well; between two points it stays 1, as 1 + (1 - 1) * t.
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

    friend constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    // Point minus point has w = 1 - 1 = 0, a direction; point minus direction keeps w = 1.
    friend constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator-(const Vector4& a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend constexpr Vector4 operator*(const Vector4& a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator*(float d, const Vector4& a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator/(const Vector4& a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
    // A point and a direction with the same x, y and z differ by 1 in w, so they are not equal.
    friend constexpr bool operator==(const Vector4& a, const Vector4& b) {
        return (a - b).SqrMagnitude() < kEpsilon * kEpsilon;
    }
};
BOOST_DESCRIBE_STRUCT(Vector4, (), (x, y, z, w))

} // namespace engine
