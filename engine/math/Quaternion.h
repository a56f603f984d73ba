#pragma once

#include "engine/math/Vector3.h"

#include <boost/describe/class.hpp>

namespace engine {

// A rotation as a unit quaternion. Angles are degrees. Euler angles apply Z, then X, then Y
// (roll, pitch, yaw about the parent's axes), the engine's order, and read back in 0..360.
// Positive angles turn clockwise looking along the axis, as in a left-handed space:
// AngleAxis(90, Up()) * Forward() is Right().
// The default value is the identity. == holds when the two rotate (almost) the same way.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr float kEpsilon = 0.000001f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
    // Each angle in 0..360. At the poles (x = 90 or 270) the whole yaw goes into y and z is 0.
    Vector3 EulerAngles() const;

    // A rotation of `angle` degrees about the axis (normalised here; a zero axis gives identity).
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    // Turns Forward() onto `forward` with Up() as close to `upwards` as it can be. A zero forward
    // gives identity; an upwards parallel to forward is replaced by another axis.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::Up());
    // The rotation that turns `from` onto `to` along the shortest arc.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

    // Spherical interpolation the short way round; t clamped to 0..1.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Normalised linear interpolation the short way round: cheaper, not constant-speed.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    // Moves `from` towards `to` by at most maxDegreesDelta.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

    static Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The angle in degrees between two rotations, 0..180.
    static float Angle(const Quaternion& a, const Quaternion& b);
    // Unit length; identity for a (nearly) zero quaternion.
    static Quaternion Normalize(const Quaternion& q);
    Quaternion Normalized() const { return Normalize(*this); }

    // a * b rotates by b, then by a.
    friend constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    friend Vector3 operator*(const Quaternion& q, const Vector3& v);
    friend bool operator==(const Quaternion& a, const Quaternion& b) { return Dot(a, b) > 1.0f - kEpsilon; }
};
BOOST_DESCRIBE_STRUCT(Quaternion, (), (x, y, z, w))

} // namespace engine
