/*
 * Builds a tween that reads and writes through the slider's own accessors, so each step asks for
 * the change callback as a direct SetValue does.
 */
#include "engine/ui/SliderTweens.h"

#include "engine/tween/Animate.h"
#include "engine/ui/Slider.h"

namespace engine::tween {

std::shared_ptr<ValueTween<float>> TweenValue(ui::Slider* slider, float end, float duration) {
    if (slider == nullptr) throw ArgumentNullException("slider");
    return Animate<float>(slider, [slider] { return slider->Value(); }, [slider](const float& v) { slider->SetValue(v); },
                          end, duration);
}

} // namespace engine::tween
