/*
 * Sets the bound slider each frame from the clip's progress and registers the track with its clip
 * type.
 */
#include "foundation/timeline/SliderTrack.h"

#include "engine/anim/TrackFamily.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/Slider.h"
#include "foundation/timeline/TextCounter.h"

namespace foundation {

void SliderBehaviour::ProcessFrame(const engine::anim::ClipInput& input, const engine::anim::FrameData& frame,
                                   engine::Object* binding) {
    auto* slider = dynamic_cast<engine::ui::Slider*>(binding);
    if (slider == nullptr) return;
    const double t = TextCounter::Progress(curveType, curve, input.localTime, input.duration, frame.deltaTime, false);
    // Going from 20 to 60 at t = 0.25 gives 20 + 0.25 × 40 = 30. An endValue below startValue
    // moves the slider down.
    slider->SetValue(startValue + static_cast<float>(t) * (endValue - startValue));
}

ENGINE_REGISTER_TYPE(SliderTrack, "Corvale.") {
    engine::anim::RegisterTrack<SliderTrack, SliderClip>(module, names);
}

} // namespace foundation
