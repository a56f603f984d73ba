#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <array>

namespace engine {

// A 4x4 transformation matrix acting on column vectors (M * v), stored column by column.
// Projections follow the engine's convention: camera space looks down -Z (the view matrix flips
// Z) and clip space z runs -1..1.
struct Matrix4x4 {
    // m[column * 4 + row]
    std::array<float, 16> m{};

    static Matrix4x4 Zero() { return {}; }
    static Matrix4x4 Identity();

    float& operator()(int row, int column) { return m[static_cast<std::size_t>(column * 4 + row)]; }
    float operator()(int row, int column) const { return m[static_cast<std::size_t>(column * 4 + row)]; }
    Vector4 GetColumn(int column) const;
    Vector4 GetRow(int row) const;
    void SetColumn(int column, const Vector4& value);

    static Matrix4x4 Translate(const Vector3& v);
    static Matrix4x4 Rotate(const Quaternion& q);
    static Matrix4x4 Scale(const Vector3& v);
    // Translation * rotation * scale: scales first, then rotates, then moves.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // fieldOfView: the vertical angle in degrees; aspect: width / height.
    static Matrix4x4 Perspective(float fieldOfView, float aspect, float zNear, float zFar);

    float Determinant() const;
    // The zero matrix when the matrix is singular.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;

    // Full projective transform of a point (divides by w).
    Vector3 MultiplyPoint(const Vector3& point) const;
    // Affine transform of a point: faster, for matrices without projection.
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // Rotation and scale only: for directions.
    Vector3 MultiplyVector(const Vector3& vector) const;

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& a, const Vector4& v);
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b) { return a.m == b.m; }
};

} // namespace engine
