#pragma once

#include "engine/tween/ValueTween.h"

#include <memory>

namespace engine::ui {
class Slider;
}

namespace engine::tween {

// The slider's value to end (clamped by the slider), bound to the slider. Null: ArgumentNullException.
std::shared_ptr<ValueTween<float>> TweenValue(ui::Slider* slider, float end, float duration);

} // namespace engine::tween
