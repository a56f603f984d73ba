/*
 * Shows a running count on a UI text and reports the same value to listeners. Progress is worked
 * out once per frame and used for both, so they cannot drift apart.
 */
#include "foundation/timeline/UITextCounterTrack.h"

#include "engine/anim/TrackFamily.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/Text.h"
#include "foundation/timeline/TextCounter.h"

namespace foundation {

void UITextCounterBehaviour::ProcessFrame(const engine::anim::ClipInput& input, const engine::anim::FrameData& frame,
                                          engine::Object* binding) {
    auto* text = dynamic_cast<engine::ui::Text*>(binding);
    if (text == nullptr) return;
    const double t = TextCounter::Progress(curveType, curve, input.localTime, input.duration, frame.deltaTime, true);
    text->SetText(TextCounter::Text(format, startValue, endValue, t, false));
    // Raised after SetText, so a listener finds the new text in place. Without a bound Text the
    // early return skips this call too.
    onUpdate.Invoke(static_cast<float>(TextCounter::Value(startValue, endValue, t)));
}

ENGINE_REGISTER_TYPE(UITextCounterTrack, "Corvale.") {
    engine::anim::RegisterTrack<UITextCounterTrack, UITextCounterClip>(module, names);
}

} // namespace foundation
