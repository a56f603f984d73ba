#pragma once

#include <boost/describe/enum.hpp>

#include <functional>

namespace engine::tween {

// How a tween's progress maps to its value's progress: t runs 0..1, the result is 0 at 0 and 1 at
// 1 and may leave 0..1 in between (Back and Elastic overshoot).
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// Described, so settings in content documents name their curve.
BOOST_DESCRIBE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
                    InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc,
                    OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce,
                    OutBounce, InOutBounce)

// What a tween uses unless told otherwise; sequences use Linear.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// The overshoot of the Back eases.
inline constexpr float kBackOvershoot = 1.70158f;

// A custom curve: progress in, eased progress out.
using EaseCurve = std::function<float(float)>;

// t outside 0..1 is clamped.
float ApplyEase(Ease ease, float t);

} // namespace engine::tween
