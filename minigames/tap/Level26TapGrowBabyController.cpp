/*
 * Shrinks a blend shape tap by tap and wins the level when it is nearly gone. ShowGrowProgress
 * opens the tap screen and places its ring over the baby; the screen's callback then starts one
 * Shrink per tap. Several Shrink tasks can overlap, and they share the blend shape weight and
 * hasFinish, which lets just one of them finish the game.
 */
#include "minigames/tap/Level26TapGrowBabyController.h"

#include "engine/content/RegisterComponent.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/BlendShapeTween.h"
#include "engine/tween/Tween.h"
#include "engine/types/RegisterType.h"
#include "foundation/audio/IAudioService.h"
#include "minigames/tap/Level26TapGrowBabyScreenPresenter.h"
#include "screens/manager/IScreenManager.h"

#include <chrono>
#include <utility>

namespace minigames {

namespace {
constexpr float kShrinkSeconds = 0.2f;
constexpr auto kBeforeWin = std::chrono::milliseconds(1200);
} // namespace

engine::Task<void> Level26TapGrowBabyController::InitLevel() {
    hasFinish = false;
    // Full weight is the starting point that the taps work down from.
    if (babySkinMeshRenderer) babySkinMeshRenderer->SetBlendShapeWeight(0, 100.0f);
    co_await BaseActionGameplayController::InitLevel();
}

void Level26TapGrowBabyController::ShowGrowProgress() { OpenScreen(engine::Ref<Level26TapGrowBabyController>(this)).Forget(); }

engine::Task<void> Level26TapGrowBabyController::OpenScreen(engine::Ref<Level26TapGrowBabyController> self) {
    auto model = std::make_shared<Level26TapGrowBabyModel>();
    model->OnClickBtnTimeline = [self] {
        if (self) self->OnClickBtnTimeline();
    };
    // Ring and shape share one step: with 10, a tap takes the weight from 100 to 90 and the ring
    // from 0 to 0.1.
    model->babyGrowProgress = self->babyProgress;
    auto screens = self->screenManager;
    auto opened = co_await screens->OpenScreen<Level26TapGrowBabyScreenPresenter>(std::move(model));
    if (!self) {
        if (opened) opened->CloseView();
        co_return;
    }
    // Copied, not moved, because opened is still used below.
    self->iscreenPresenter = opened;
    if (opened && self->babySkinMeshRenderer) {
        opened->BindCirclePos(self->babySkinMeshRenderer->GetTransform(), self->LevelCamera.TryGet());
    }
}

// The token is taken while the controller is alive and travels by value in the task, so it can
// still be asked after the controller is gone.
void Level26TapGrowBabyController::OnClickBtnTimeline() { Shrink(GetCancellationTokenOnDestroy()).Forget(); }

engine::Task<void> Level26TapGrowBabyController::Shrink(engine::CancellationToken life) {
    engine::SkinnedMeshRenderer* baby = babySkinMeshRenderer.TryGet();
    // A weight already at 0 leaves nothing to shrink, so the tap ends here.
    if (baby == nullptr || baby->GetBlendShapeWeight(0) <= 0.0f) co_return;
    auto shrink = engine::tween::TweenBlendShapeWeight(baby, 0, baby->GetBlendShapeWeight(0) - babyProgress, kShrinkSeconds);
    shrink->WithEase(engine::tween::Ease::Linear);
    co_await shrink->Await();
    // Must come straight after the wait: if the level was destroyed meanwhile, this throws before
    // the renderer or a member is touched.
    life.ThrowIfCancellationRequested();
    // A weight of 1 or less counts as gone, so the tween need not land exactly on 0. Later taps
    // that also get here stop at hasFinish.
    if (baby->GetBlendShapeWeight(0) > 1.0f || hasFinish) co_return;
    // Set before the delay, or another tap ending within those 1.2 seconds would win the level
    // again.
    hasFinish = true;
    audioService->PlaySound("SFX_Baby_Cry", false, 1.0f, 1.0f);
    co_await engine::Delay(kBeforeWin, life);
    FinishGame(true);
    if (iscreenPresenter) iscreenPresenter->CloseView();
}

ENGINE_REGISTER_TYPE(Level26TapGrowBabyController, "Lumbrix.") {
    engine::content::RegisterComponent<Level26TapGrowBabyController>(module, names)
        .Base<game::BaseActionGameplayController>()
        .Operation("ShowGrowProgress", &Level26TapGrowBabyController::ShowGrowProgress);
    engine::di::Injectable<Level26TapGrowBabyController>();
}

} // namespace minigames
