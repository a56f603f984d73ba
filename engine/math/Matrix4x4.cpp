/*
 * Builds and combines 4x4 transforms: translation, rotation, scale and projection matrices, their
 * products, and the determinant and inverse. The builders fill cells by (row, column) on top of a
 * zero or identity matrix, while the cofactor code works on the flat array. Determinant and
 * Inverse both run Compute and take what they need from its result. In a product the right-hand
 * matrix acts first, because vectors are columns.
 */
#include "engine/math/Matrix4x4.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

Matrix4x4 Matrix4x4::Identity() {
    // A new matrix is all zeros, so only the diagonal needs setting.
    Matrix4x4 r;
    r(0, 0) = r(1, 1) = r(2, 2) = r(3, 3) = 1.0f;
    return r;
}

Vector4 Matrix4x4::GetColumn(int column) const {
    const auto& self = *this;
    return {self(0, column), self(1, column), self(2, column), self(3, column)};
}

Vector4 Matrix4x4::GetRow(int row) const {
    const auto& self = *this;
    return {self(row, 0), self(row, 1), self(row, 2), self(row, 3)};
}

void Matrix4x4::SetColumn(int column, const Vector4& value) {
    for (int row = 0; row < 4; ++row) (*this)(row, column) = value[row];
}

// The offset sits in the last column, where it is multiplied by w: points (w = 1) move, directions
// (w = 0) do not.
Matrix4x4 Matrix4x4::Translate(const Vector3& v) {
    Matrix4x4 r = Identity();
    r(0, 3) = v.x;
    r(1, 3) = v.y;
    r(2, 3) = v.z;
    return r;
}

// Expects a unit quaternion, since the diagonal terms rely on x² + y² + z² + w² = 1. For 90
// degrees about Z, z and w are both 0.7071, so zz and wz are 0.5 and the first column becomes (0,
// 1, 0): X turns onto Y.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r = Identity();
    r(0, 0) = 1.0f - 2.0f * (yy + zz);
    r(0, 1) = 2.0f * (xy - wz);
    r(0, 2) = 2.0f * (xz + wy);
    r(1, 0) = 2.0f * (xy + wz);
    r(1, 1) = 1.0f - 2.0f * (xx + zz);
    r(1, 2) = 2.0f * (yz - wx);
    r(2, 0) = 2.0f * (xz - wy);
    r(2, 1) = 2.0f * (yz + wx);
    r(2, 2) = 1.0f - 2.0f * (xx + yy);
    return r;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& v) {
    Matrix4x4 r;
    r(0, 0) = v.x;
    r(1, 1) = v.y;
    r(2, 2) = v.z;
    r(3, 3) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4x4 r = Rotate(rotation);
    // Scaling the columns of the rotation equals multiplying by Scale on the right, without a full
    // matrix product. The last column is written afterwards and stays unscaled.
    for (int row = 0; row < 3; ++row) {
        r(row, 0) *= scale.x;
        r(row, 1) *= scale.y;
        r(row, 2) *= scale.z;
    }
    r(0, 3) = position.x;
    r(1, 3) = position.y;
    r(2, 3) = position.z;
    return r;
}

// Maps the box onto -1..1 on each axis; with left 0 and right 800, x = 0 gives -1 and x = 800
// gives 1. Z is negated because the camera looks down -Z, so z = -zNear lands on -1. Opposite
// planes must differ, or the divisions are by zero.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r = Identity();
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = -2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfView, float aspect, float zNear, float zFar) {
    // Cotangent of half the vertical angle: 90 degrees gives 1, and with aspect 2 the x scale is
    // then 0.5.
    const float f = 1.0f / std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 r;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    // These two cells send the near plane to -1 and the far plane to 1 after the divide by w. With
    // zNear 1 and zFar 3 they are -2 and -3: z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1.
    r(2, 2) = (zFar + zNear) / (zNear - zFar);
    r(2, 3) = 2.0f * zFar * zNear / (zNear - zFar);
    // Puts -z into w, so dividing by w shrinks things with distance.
    r(3, 2) = -1.0f;
    return r;
}

namespace {

// Cofactors of the 4x4 matrix, shared by Determinant and Inverse.
struct Cofactors {
    // The adjugate (transposed cofactors), not yet divided by the determinant.
    std::array<float, 16> inv{};
    float det = 0.0f;
};

// Works on the flat array without regard to rows or columns: transposing before or after inversion
// gives the same matrix, so the formulas hold for column-major storage.
Cofactors Compute(const std::array<float, 16>& a) {
    Cofactors c;
    auto& inv = c.inv;
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expands along the first stored column, reusing four entries computed above, so it must come
    // after them.
    c.det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    return c;
}

} // namespace

float Matrix4x4::Determinant() const { return Compute(m).det; }

Matrix4x4 Matrix4x4::Inverse() const {
    const Cofactors c = Compute(m);
    Matrix4x4 r;
    // Only a determinant of exactly zero counts as singular, so small scales still invert: a
    // uniform scale of 0.001 has determinant 1e-9. A NaN or overflowed determinant also returns
    // the zero matrix.
    if (c.det == 0.0f || !std::isfinite(c.det)) return r;
    const float invDet = 1.0f / c.det;
    for (std::size_t i = 0; i < 16; ++i) r.m[i] = c.inv[i] * invDet;
    return r;
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) r(row, column) = (*this)(column, row);
    }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    const auto& a = *this;
    const float x = a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3);
    const float y = a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3);
    const float z = a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3);
    // For an affine matrix w is 1 and the divide changes nothing. For a Perspective matrix w is
    // -p.z, so a point in the camera's own plane divides by zero.
    const float w = a(3, 0) * p.x + a(3, 1) * p.y + a(3, 2) * p.z + a(3, 3);
    return {x / w, y / w, z / w};
}

// Ignores the bottom row, so it agrees with MultiplyPoint only when that row is (0, 0, 0, 1).
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    const auto& a = *this;
    return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
            a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
            a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

// Leaves out the last column, so translation has no effect. The result keeps the matrix's scale
// and is not renormalised.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    const auto& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

// Order matters: on x = 1, a move by 3 times a scale by 2 gives 5, while the scale times the move
// gives 8.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, column);
            r(row, column) = sum;
        }
    }
    return r;
}

// Keeps w undivided, unlike MultiplyPoint, so the caller gets homogeneous coordinates.
Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
    Vector4 r;
    for (int row = 0; row < 4; ++row) {
        r[row] = a(row, 0) * v.x + a(row, 1) * v.y + a(row, 2) * v.z + a(row, 3) * v.w;
    }
    return r;
}

} // namespace engine
