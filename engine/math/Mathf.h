#pragma once

#include "engine/math/Rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Scalar helpers with the engine's float conventions: angles in degrees where a name says Angle,
// Round is banker's rounding, the ...ToInt conversions are defined for every input.
namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
// The smallest positive float (a denormal), as the engine defines it.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

inline float Abs(float value) { return std::fabs(value); }
inline float Min(float a, float b) { return a < b ? a : b; }
inline float Max(float a, float b) { return a > b ? a : b; }
inline int Min(int a, int b) { return a < b ? a : b; }
inline int Max(int a, int b) { return a > b ? a : b; }
// 1 for zero and positive values, -1 for negative ones.
inline float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }
inline float Sqrt(float value) { return std::sqrt(value); }
inline float Pow(float value, float power) { return std::pow(value, power); }
inline float Floor(float value) { return std::floor(value); }
inline float Ceil(float value) { return std::ceil(value); }
inline float Round(float value) { return static_cast<float>(RoundToEven(value)); }
inline int FloorToInt(float value) { return TruncateToInt(std::floor(static_cast<double>(value))); }
inline int CeilToInt(float value) { return TruncateToInt(std::ceil(static_cast<double>(value))); }
inline int RoundToInt(float value) { return engine::RoundToInt(static_cast<double>(value)); }

inline float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
inline int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
inline float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
// Where value lies between a and b, clamped to 0..1; 0 when a equals b.
inline float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.0f; }

inline float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

// Equal within a relative tolerance of about a millionth, so large and small values both compare
// sensibly.
inline bool Approximately(float a, float b) {
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

// Wraps t into 0..length (a modulo that is never negative).
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
// Bounces t between 0 and length.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

// Hermite interpolation: eases in and out, t clamped.
inline float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

// The shortest difference between two angles in degrees, in -180..180.
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}
// Lerp along the shortest way round.
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

} // namespace engine::Mathf
