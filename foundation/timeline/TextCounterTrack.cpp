/*
 * Shows a running count on a TextMesh: each frame TextCounter turns the clip's local time into a
 * progress value, and that into the text to set.
 */
#include "foundation/timeline/TextCounterTrack.h"

#include "engine/anim/TrackFamily.h"
#include "engine/scene/TextMesh.h"
#include "engine/types/RegisterType.h"
#include "foundation/timeline/TextCounter.h"

namespace foundation {

void TextCounterBehaviour::ProcessFrame(const engine::anim::ClipInput& input, const engine::anim::FrameData& frame,
                                        engine::Object* binding) {
    auto* text = dynamic_cast<engine::TextMesh*>(binding);
    // The cast gives null for an unbound track as well as for another kind of object; both leave
    // the frame without effect.
    if (text == nullptr) return;
    const double t = TextCounter::Progress(curveType, curve, input.localTime, input.duration, frame.deltaTime, true);
    text->SetText(TextCounter::Text(format, startValue, endValue, t, true));
}

ENGINE_REGISTER_TYPE(TextCounterTrack, "Corvale.") {
    engine::anim::RegisterTrack<TextCounterTrack, TextCounterClip>(module, names);
}

} // namespace foundation
