/*
 * Three-float counterpart of Vector2, adding the cross product, projection and length clamping.
 * Measurements run through SqrMagnitude and Dot, and the checks on squared lengths come before any
 * division by a length. Degenerate input ends in a defined value: a vector too short to have a
 * direction normalises to zero, for instance. The header also completes Vector2 by defining its
 * constructor from Vector3, which needs both types.
 */
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

#include <boost/describe/class.hpp>

#include <cmath>

namespace engine {

// A point or direction in the engine's space: left-handed, Y up, Z forward.
// == is approximate (the difference shorter than 1e-5), as game code compares positions with it;
// tests that need exact values compare the fields.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static constexpr float kEpsilon = 0.00001f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z = 0.0f) : x(x), y(y), z(z) {}
    // Implicit, unlike the way back, since no coordinate is lost: a Vector2 can be passed where a
    // Vector3 is expected and lies in the plane z = 0.
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Unit length, or zero for a vector too short to have a direction.
    Vector3 Normalized() const {
        const float magnitude = Magnitude();
        return magnitude > kEpsilon ? Vector3(x / magnitude, y / magnitude, z / magnitude) : Zero();
    }
    void Normalize() { *this = Normalized(); }

    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters: Cross(Up(), Forward()) is Right(), and swapping the arguments gives Left().
    // Parallel or zero inputs give a (nearly) zero vector, so test the result before using it as
    // an axis.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(const Vector3& a, const Vector3& b) {
        return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).Magnitude();
    }
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
        const Vector3 delta(target.x - current.x, target.y - current.y, target.z - current.z);
        const float sqr = delta.SqrMagnitude();
        // Returning the target itself ends repeated calls exactly on it, with no overshoot. A
        // negative step skips this and moves away from the target.
        if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
        const float scale = maxDistanceDelta / std::sqrt(sqr);
        return {current.x + delta.x * scale, current.y + delta.y * scale, current.z + delta.z * scale};
    }
    // The unsigned angle in degrees between two directions; 0 when either is (nearly) zero.
    static float Angle(const Vector3& from, const Vector3& to) {
        const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denominator < 1e-15f) return 0.0f;
        return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
        const float sqr = v.SqrMagnitude();
        // A zero vector returns here, so the division below never sees a zero length. (3, 0, 4)
        // with maxLength 2.5 goes on, gets the scale 2.5 / 5 = 0.5 and becomes (1.5, 0, 2).
        if (sqr <= maxLength * maxLength) return v;
        const float scale = maxLength / std::sqrt(sqr);
        return {v.x * scale, v.y * scale, v.z * scale};
    }
    static Vector3 Project(const Vector3& v, const Vector3& onNormal) {
        const float sqr = onNormal.SqrMagnitude();
        if (sqr < Mathf::Epsilon) return Zero();
        // Dividing by the squared length lets onNormal be other than unit: (2, 3, 0) onto (0, 2,
        // 0) gives 6 / 4 = 1.5 and so (0, 3, 0).
        const float dot = Dot(v, onNormal) / sqr;
        return {onNormal.x * dot, onNormal.y * dot, onNormal.z * dot};
    }
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }

    friend constexpr Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(const Vector3& a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator*(float d, const Vector3& a) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator/(const Vector3& a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    Vector3& operator+=(const Vector3& b) { return *this = *this + b; }
    Vector3& operator-=(const Vector3& b) { return *this = *this - b; }
    Vector3& operator*=(float d) { return *this = *this * d; }
    Vector3& operator/=(float d) { return *this = *this / d; }
    // Not transitive: two steps of 0.6e-5 each compare equal but their sum does not, so this can't
    // serve as the equality of a hash key. Neighbouring floats above 128 are at least 1.5e-5
    // apart, so coordinates out there must match exactly.
    friend constexpr bool operator==(const Vector3& a, const Vector3& b) {
        return (a - b).SqrMagnitude() < kEpsilon * kEpsilon;
    }
};
// Reflection sees the fields listed here; one added to the struct has to be added to this list to
// be described as well.
BOOST_DESCRIBE_STRUCT(Vector3, (), (x, y, z))

constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

} // namespace engine
