/*
 * Keeps a timeline running only while taps keep coming. InitLevel starts a per-frame step and
 * opens the tap screen; StartPlayTimeline unlocks both the step and the taps. A tap stamps the
 * time and resumes the timeline, and the step compares that stamp with the clock, pausing once the
 * gap exceeds the timeout. The step holds a plain this, so its subscription has to be disposed
 * before the controller goes.
 */
#include "minigames/tap/Level9TapTimelineController.h"

#include "engine/content/RegisterComponent.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/runtime/EveryUpdate.h"
#include "engine/runtime/Time.h"
#include "engine/types/RegisterType.h"
#include "minigames/tap/Level9TapTimelineScreenPresenter.h"
#include "screens/manager/IScreenManager.h"

#include <utility>

namespace minigames {

engine::Task<void> Level9TapTimelineController::InitLevel() {
    // Taken before the wait, so that it can be checked afterwards without touching the controller.
    const engine::CancellationToken life = GetCancellationTokenOnDestroy();
    // Starts before the screen is open, but does nothing until canPlayGame is set.
    disposable = engine::EveryUpdate([this] { UpdateTimer(); });
    auto model = std::make_shared<Level9TapTimelineModel>();
    model->OnClickBtnTimeline = [self = engine::Ref<Level9TapTimelineController>(this)] {
        if (self) self->OnClickBtnTimeline();
    };
    auto screens = screenManager;
    auto opened = co_await screens->OpenScreen<Level9TapTimelineScreenPresenter>(std::move(model));
    // Destroyed while opening: close the screen that no member holds yet, then throw, so that the
    // rest of the set-up does not run.
    if (life.IsCancellationRequested()) {
        if (opened) opened->CloseView();
        life.ThrowIfCancellationRequested();
    }
    iscreenPresenter = std::move(opened);
    co_await BaseGameplayController::InitLevel();
}

void Level9TapTimelineController::StartPlayTimeline() {
    canPlayGame = true;
    if (playbleTimeline) playbleTimeline->GetSceneObject()->SetActive(true);
}

void Level9TapTimelineController::OnClickBtnTimeline() {
    // The screen is already open before play starts; taps from that time are ignored.
    if (!canPlayGame) return;
    if (loopTimeline) loopTimeline->GetSceneObject()->SetActive(false);
    lastClickTime = engine::Time::ScaledTime();
    count = 0.0f;
    if (playbleTimeline) playbleTimeline->Play();
}

void Level9TapTimelineController::UpdateTimer() {
    if (!canPlayGame || !playbleTimeline) return;
    // Seconds since the last tap. With a timeout of 0.4, a tap at 10.0 still plays at 10.3 and is
    // paused at 10.5. Before the first tap the stamp is 0, so the count is the clock itself.
    count = engine::Time::ScaledTime() - lastClickTime;
    // The fill is the share played: 3 seconds of 12 give 0.25.
    const double duration = playbleTimeline->Duration();
    // A timeline without length has nothing to show.
    if (fillImage) fillImage->SetFillAmount(duration > 0.0 ? static_cast<float>(playbleTimeline->Time() / duration) : 0.0f);
    if (count > timeout) playbleTimeline->Pause();
}

engine::Task<void> Level9TapTimelineController::EndLevel() {
    disposable.Dispose();
    co_return;
}

engine::Task<void> Level9TapTimelineController::DestroyLevel() {
    // EndLevel leaves the tap screen open; it is closed here.
    if (iscreenPresenter) iscreenPresenter->CloseView();
    co_return;
}

void Level9TapTimelineController::OnDestroy() {
    disposable.Dispose();
    BaseGameplayController::OnDestroy();
}

ENGINE_REGISTER_TYPE(Level9TapTimelineController, "Lumbrix.") {
    engine::content::RegisterComponent<Level9TapTimelineController>(module, names)
        .Base<game::BaseGameplayController>()
        .Operation("StartPlayTimeline", &Level9TapTimelineController::StartPlayTimeline);
    engine::di::Injectable<Level9TapTimelineController>();
}

} // namespace minigames
