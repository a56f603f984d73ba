#include "foundation/timeline/TimeScaleTrack.h"

#include "engine/runtime/Time.h"

namespace foundation {

void TimeScaleBehaviour::ProcessFrame(const engine::anim::ClipInput&, const engine::anim::FrameData&, engine::Object*) {
    engine::Time::SetTimeScale(timeScale);
}

void TimeScaleBehaviour::OnBehaviourPause(const engine::anim::ClipInput&, const engine::anim::FrameData&) {
    engine::Time::SetTimeScale(1.0f);
}

} // namespace foundation
