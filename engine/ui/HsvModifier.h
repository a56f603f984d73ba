#pragma once

#include "engine/scene/Component.h"

#include <boost/describe.hpp>

namespace engine::ui {

// Shifts the hue, saturation and value of the graphic on the same object (each -0.5 to 0.5, 0 no
// change). The settings are what a renderer reads; the headless UI only keeps them.
class HsvModifier : public Component {
public:
    float hue = 0.0f;
    float saturation = 0.0f;
    float value = 0.0f;

private:
    BOOST_DESCRIBE_CLASS(HsvModifier, (Component), (hue, saturation, value), (), ())
};

} // namespace engine::ui
