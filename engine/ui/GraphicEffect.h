#pragma once

#include "engine/scene/Component.h"

#include <boost/describe.hpp>

namespace engine::ui {

// A tone and a blur for the graphic on the same object, each with its strength (0 none, 1 full).
// The settings are what a renderer reads; the headless UI only keeps them.
class GraphicEffect : public Component {
public:
    enum class EffectMode { None, Grayscale, Sepia, Negative, Pixel };
    enum class BlurMode { None, FastBlur, MediumBlur, DetailBlur };
    BOOST_DESCRIBE_NESTED_ENUM(EffectMode, None, Grayscale, Sepia, Negative, Pixel)
    BOOST_DESCRIBE_NESTED_ENUM(BlurMode, None, FastBlur, MediumBlur, DetailBlur)

    EffectMode effectMode = EffectMode::None;
    float effectFactor = 1.0f;
    BlurMode blurMode = BlurMode::None;
    float blurFactor = 1.0f;

private:
    BOOST_DESCRIBE_CLASS(GraphicEffect, (Component), (effectMode, effectFactor, blurMode, blurFactor), (), ())
};

} // namespace engine::ui
