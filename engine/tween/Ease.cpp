/*
 * Turns a tween's linear progress into eased progress. ApplyEase clamps its input to 0..1 and
 * passes it to Evaluate, which picks one closed formula per curve and works in double until the
 * final cast to float. The power and bounce families share small helpers. Nothing here keeps
 * state, so a result depends on the arguments alone.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine::tween {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Four parabolas of the same steepness. Since n equals d squared, the first reaches exactly 1 at t
// = 1/2.75; the others dip to 0.75, 0.9375 and 0.984375 and climb back to 1. For t = 0.5 the
// second applies: 0.5 - 0.5455 = -0.0455, squared times 7.5625 is 0.0156, giving 0.7656.
double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1.0 / d) return n * t * t;
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

double InPower(double t, int power) { return std::pow(t, power); }
double OutPower(double t, int power) { return 1.0 - std::pow(1.0 - t, power); }
double InOutPower(double t, int power) {
    return t < 0.5 ? std::pow(2.0, power - 1) * std::pow(t, power) : 1.0 - std::pow(-2.0 * t + 2.0, power) / 2.0;
}

double Evaluate(Ease ease, double t) {
    constexpr double c1 = kBackOvershoot;
    // The in-out form squeezes each swing into half the time, so it uses its own larger constant,
    // about 2.595.
    constexpr double c2 = c1 * 1.525;
    constexpr double c3 = c1 + 1.0;
    constexpr double c4 = 2.0 * kPi / 3.0;
    constexpr double c5 = 2.0 * kPi / 4.5;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0 - std::cos(t * kPi / 2.0);
    case Ease::OutSine: return std::sin(t * kPi / 2.0);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0) / 2.0;
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return OutPower(t, 5);
    case Ease::InOutQuint: return InOutPower(t, 5);
    // The exponential and elastic curves are pinned at the ends: their formulas only approach them.
    case Ease::InExpo: return t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * t - 10.0);
    case Ease::OutExpo: return t >= 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t);
    case Ease::InOutExpo:
        if (t <= 0.0 || t >= 1.0) return t;
        return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0 : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
    case Ease::InCirc: return 1.0 - std::sqrt(1.0 - t * t);
    case Ease::OutCirc: return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
    case Ease::InOutCirc:
        return t < 0.5 ? (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0
                       : (std::sqrt(1.0 - (-2.0 * t + 2.0) * (-2.0 * t + 2.0)) + 1.0) / 2.0;
    // The cubic and square terms differ by exactly 1 in their factors, so the curve ends at 1; at
    // t = 0.5 it is about -0.088, below the start.
    case Ease::InBack: return c3 * t * t * t - c1 * t * t;
    case Ease::OutBack: return 1.0 + c3 * std::pow(t - 1.0, 3) + c1 * std::pow(t - 1.0, 2);
    case Ease::InOutBack:
        return t < 0.5 ? (std::pow(2.0 * t, 2) * ((c2 + 1.0) * 2.0 * t - c2)) / 2.0
                       : (std::pow(2.0 * t - 2.0, 2) * ((c2 + 1.0) * (t * 2.0 - 2.0) + c2) + 2.0) / 2.0;
    case Ease::InElastic:
        if (t <= 0.0 || t >= 1.0) return t;
        return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((t * 10.0 - 10.75) * c4);
    case Ease::OutElastic:
        if (t <= 0.0 || t >= 1.0) return t;
        return std::pow(2.0, -10.0 * t) * std::sin((t * 10.0 - 0.75) * c4) + 1.0;
    case Ease::InOutElastic:
        if (t <= 0.0 || t >= 1.0) return t;
        return t < 0.5 ? -(std::pow(2.0, 20.0 * t - 10.0) * std::sin((20.0 * t - 11.125) * c5)) / 2.0
                       : (std::pow(2.0, -20.0 * t + 10.0) * std::sin((20.0 * t - 11.125) * c5)) / 2.0 + 1.0;
    // An in curve is the out curve mirrored in time and value.
    case Ease::InBounce: return 1.0 - OutBounce(1.0 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5 ? (1.0 - OutBounce(1.0 - 2.0 * t)) / 2.0 : (1.0 + OutBounce(2.0 * t - 1.0)) / 2.0;
    }
    // Reached only by a value that matches no enumerator, which then behaves as Linear.
    return t;
}

} // namespace

float ApplyEase(Ease ease, float t) {
    // The circular curves depend on this clamp: beyond 1, the term under their square root would
    // turn negative.
    const double clamped = t < 0.0f ? 0.0 : (t > 1.0f ? 1.0 : static_cast<double>(t));
    return static_cast<float>(Evaluate(ease, clamped));
}

} // namespace engine::tween
