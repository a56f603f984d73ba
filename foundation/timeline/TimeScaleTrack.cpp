/*
 * Drives the global engine time scale from the timeline. The value is written again on each
 * processed frame, so it overrides changes made elsewhere meanwhile.
 */
#include "foundation/timeline/TimeScaleTrack.h"

#include "engine/anim/TrackFamily.h"
#include "engine/runtime/Time.h"
#include "engine/types/RegisterType.h"

namespace foundation {

void TimeScaleBehaviour::ProcessFrame(const engine::anim::ClipInput&, const engine::anim::FrameData&, engine::Object*) {
    engine::Time::SetTimeScale(timeScale);
}

void TimeScaleBehaviour::OnBehaviourPause(const engine::anim::ClipInput&, const engine::anim::FrameData&) {
    // Goes to a fixed 1, not to the scale in force before the clip: an earlier 0.5 is not
    // restored.
    engine::Time::SetTimeScale(1.0f);
}

ENGINE_REGISTER_TYPE(TimeScaleTrack, "Corvale.") {
    engine::anim::RegisterTrack<TimeScaleTrack, TimeScaleClip>(module, names);
}

} // namespace foundation
