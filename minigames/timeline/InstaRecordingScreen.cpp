/*
 * Drives a recording timer with a tween that lives only while the component is enabled. Each step
 * goes through Show, which stores the value and redraws the text, so the count outlasts a disable
 * and the next enable starts from it.
 */
#include "minigames/timeline/InstaRecordingScreen.h"

#include "engine/content/RegisterComponent.h"
#include "engine/text/Format.h"
#include "engine/time/TimeSpan.h"
#include "engine/types/RegisterType.h"

namespace minigames {

namespace {
constexpr int kEndValue = 1000;
constexpr float kSeconds = 1000.0f;
} // namespace

std::string InstaRecordingScreen::FormatTime(int seconds) {
    const engine::TimeSpan span = engine::TimeSpan::FromSeconds(seconds);
    // Both parts are padded to two digits: 125 seconds gives "02:05".
    return engine::Format("{0:D2}:{1:D2}", span.Minutes(), span.Seconds());
}

void InstaRecordingScreen::OnEnable() {
    const engine::Ref<InstaRecordingScreen> self(this);
    // The callbacks hold a checked reference, so a step after the screen is gone reads 0 and shows
    // nothing.
    tween = engine::tween::ValueTween<int>::Create([self] { return self ? self->recordTimeValue : 0; },
                                                   [self](const int& value) {
                                                       if (self) self->Show(value);
                                                   },
                                                   kEndValue, kSeconds);
    // Linear keeps the pace even: from 0, 1000 units over 1000 seconds is one per second.
    tween->WithEase(engine::tween::Ease::Linear).BindTo(this);
}

void InstaRecordingScreen::OnDisable() {
    if (tween != nullptr) tween->Kill();
    tween.reset();
}

void InstaRecordingScreen::Show(int value) {
    recordTimeValue = value;
    if (recordTime) recordTime->SetText(FormatTime(value));
}

ENGINE_REGISTER_TYPE(InstaRecordingScreen, "Lumbrix.") {
    engine::content::RegisterComponent<InstaRecordingScreen>(module, names).Base<engine::Component>();
}

} // namespace minigames
