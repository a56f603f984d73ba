/*
 * Builds, blends and applies rotations stored as quaternions, taking and returning angles in
 * degrees but computing in radians. Directions become rotations through AngleAxis, FromBasis or
 * FromToRotation, and vectors with no direction fall back to the identity. Blending and Angle rely
 * on q and -q being the same rotation, so they work with the nearer of the two.
 */
#include "engine/math/Quaternion.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

namespace {

float WrapDegrees(float degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 and needs the added turn to become 270.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // A tiny negative angle wraps to exactly 360 in float.
    if (wrapped >= 360.0f) wrapped -= 360.0f;
    return wrapped;
}

// The rotation whose matrix has these columns (an orthonormal, non-reflecting basis).
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    // The trace equals 4w² - 1, so a positive one means w is large enough to divide by. Otherwise
    // the largest diagonal entry picks the largest of x, y and z. In each branch s is four times
    // the chosen component, which keeps the divisor well away from zero. A half turn about X has
    // trace -1 and m00 = 1, giving s = 4 and x = 1.
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

} // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    // Z first, then X, then Y, each about the fixed axes.
    return AngleAxis(y, Vector3::Up()) * AngleAxis(x, Vector3::Right()) * AngleAxis(z, Vector3::Forward());
}

Vector3 Quaternion::EulerAngles() const {
    const Quaternion q = Normalize(*this);
    // Rows of the rotation matrix R = Ry * Rx * Rz that the angles are read from.
    const float sinX = 2.0f * (q.w * q.x - q.y * q.z); // -R12
    float ax, ay, az;
    // Also catches values rounded past 1, which asin would turn into NaN.
    if (std::fabs(sinX) > 0.99999f) {
        // Looking straight up or down: yaw and roll turn about the same axis.
        ax = std::copysign(90.0f, sinX);
        // With roll fixed at 0 the matrix's first column is (cos y, 0, -sin y), so yaw alone
        // carries the whole turn.
        ay = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * Mathf::Rad2Deg;
        az = 0.0f;
    } else {
        ax = std::asin(sinX) * Mathf::Rad2Deg;
        ay = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * Mathf::Rad2Deg;
        az = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * Mathf::Rad2Deg;
    }
    // Negative angles come back as their positive equivalent: a pitch of -30 is returned as 330.
    return {WrapDegrees(ax), WrapDegrees(ay), WrapDegrees(az)};
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    const Vector3 unit = axis.Normalized();
    if (unit.SqrMagnitude() == 0.0f) return Identity();
    // A quaternion acts on a vector twice, so it stores half the angle: 90 degrees about (0, 1, 0)
    // is (0, 0.7071, 0, 0.7071).
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    const Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) return Identity();
    // upwards need not be perpendicular to forward; it only fixes the plane, and the true up is
    // rebuilt from f and right below.
    Vector3 right = Vector3::Cross(upwards, f);
    if (right.SqrMagnitude() < 1e-10f) {
        // No plane to keep up in: the shortest turn onto forward will do.
        return FromToRotation(Vector3::Forward(), f);
    }
    right.Normalize();
    return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 f = from.Normalized();
    const Vector3 t = to.Normalized();
    if (f.SqrMagnitude() == 0.0f || t.SqrMagnitude() == 0.0f) return Identity();
    const float dot = Vector3::Dot(f, t);
    if (dot >= 1.0f - kEpsilon) return Identity();
    // Opposite vectors have no usable cross product, and any perpendicular axis gives a valid half
    // turn. Right serves unless f lies along it, then Up.
    if (dot <= -1.0f + kEpsilon) {
        Vector3 axis = Vector3::Cross(Vector3::Right(), f);
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), f);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 axis = Vector3::Cross(f, t);
    // The cross product has length sin and the last part is 1 + cos, which is the half-angle
    // quaternion times a common factor; Normalize removes it without any trigonometry.
    return Normalize({axis.x, axis.y, axis.z, 1.0f + dot});
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion end = b;
    float dot = Dot(a, b);
    // Negating one end keeps its rotation but takes the shorter arc.
    if (dot < 0.0f) {
        end = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    if (dot > 0.9995f) {
        // Nearly the same rotation: sin(theta) is too small to divide by.
        return Normalize({a.x + (end.x - a.x) * t, a.y + (end.y - a.y) * t, a.z + (end.z - a.z) * t,
                          a.w + (end.w - a.w) * t});
    }
    const float theta = std::acos(dot);
    const float sinTheta = std::sin(theta);
    // The weights keep the turning speed constant: at t = 0 they are 1 and 0, and at t = 0.5 they
    // are equal.
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Normalize({a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb, a.w * wa + end.w * wb});
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

// Cheaper than Slerp and along the same arc, but the turning speed varies with t.
Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    return Normalize({a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t, a.z + (sign * b.z - a.z) * t,
                      a.w + (sign * b.w - a.w) * t});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // The step as a share of the whole angle, capped so it cannot overshoot: 30 of 90 degrees
    // gives t = 1/3. A negative step turns away from the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The cap keeps rounding from pushing acos out of its domain. The dot is the cosine of half
    // the angle, hence the doubling below.
    const float dot = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    return dot > 1.0f - kEpsilon ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    const float magnitude = std::sqrt(Dot(q, q));
    if (magnitude < 1e-10f) return Identity();
    return {q.x / magnitude, q.y / magnitude, q.z / magnitude, q.w / magnitude};
}

Vector3 operator*(const Quaternion& q, const Vector3& v) {
    // v + 2w(u x v) + 2u x (u x v), u the vector part.
    const Vector3 u(q.x, q.y, q.z);
    // Reused in both terms of the formula, which holds only for a unit quaternion.
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}

} // namespace engine
