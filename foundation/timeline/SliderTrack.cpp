#include "foundation/timeline/SliderTrack.h"

#include "engine/ui/Slider.h"
#include "foundation/timeline/TextCounter.h"

namespace foundation {

void SliderBehaviour::ProcessFrame(const engine::anim::ClipInput& input, const engine::anim::FrameData& frame,
                                   engine::Object* binding) {
    auto* slider = dynamic_cast<engine::ui::Slider*>(binding);
    if (slider == nullptr) return;
    const double t = TextCounter::Progress(curveType, curve, input.localTime, input.duration, frame.deltaTime, false);
    slider->SetValue(startValue + static_cast<float>(t) * (endValue - startValue));
}

} // namespace foundation
