/*
 * Runs one opening of the lose screen, from the ring's countdown to one of two exits. BindData
 * resets the state and starts the ring, and the ring's completion reveals the decline button
 * through ShowNoButton. Both exits switch to PrePlayGameState and then close the view, but retry
 * leaves the level data alone while decline changes it and starts a save. The countdown and ad
 * callbacks run later, so they check that the presenter still exists before using it.
 */
#include "game/popups/PopupLoseScreenPresenter.h"

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "foundation/audio/IAudioService.h"
#include "foundation/userdata/IHandleUserDataServices.h"
#include "game/data/ConstantKeys.h"
#include "game/helpers/AdsHelper.h"
#include "game/level/LevelManager.h"
#include "game/states/PrePlayGameState.h"
#include "screens/views/PopupInfoAttribute.h"
#include "template/ads/QentroAdServiceWrapper.h"
#include "template/controllers/QentroLevelDataController.h"
#include "template/data/QentroUserLevelData.h"
#include "template/statemachine/IStateMachine.h"

#include <string>
#include <utility>

namespace game {

PopupLoseScreenPresenter::PopupLoseScreenPresenter(
    std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<game_template::IStateMachine> gameStateMachine,
    std::shared_ptr<LevelManager> levelManager, std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper,
    std::shared_ptr<foundation::IAudioService> audioService, std::shared_ptr<foundation::ILogService> logService,
    std::shared_ptr<AdsHelper> adsHelper, std::shared_ptr<game_template::QentroLevelDataController> levelDataController,
    std::shared_ptr<game_template::QentroUserLevelData> userLevelData,
    std::shared_ptr<foundation::IHandleUserDataServices> handleUserDataServices)
    : QentroBaseScreenPresenter(std::move(signalBus), std::move(logService)),
      gameStateMachine(std::move(gameStateMachine)), levelManager(std::move(levelManager)),
      adServiceWrapper(std::move(adServiceWrapper)), audioService(std::move(audioService)),
      adsHelper(std::move(adsHelper)), levelDataController(std::move(levelDataController)),
      userLevelData(std::move(userLevelData)), handleUserDataServices(std::move(handleUserDataServices)) {}

void PopupLoseScreenPresenter::OnViewReady() {
    QentroBaseScreenPresenter::OnViewReady();
    View()->BtnRetryAds->OnClick().Add([this] { OnRetryAdsBtn(); });
    View()->BtnNoThanks->OnClick().Add([this] { OnClickBtnNoThanks(); });
}

engine::Task<void> PopupLoseScreenPresenter::BindData() {
    // Cleared for each opening, so a presenter that is shown again accepts a decline again.
    isDeclined = false;
    auto* view = View();
    adsHelper->ShowMREC(std::string(MRECAdsPlace::PopupLose));
    audioService->PlaySound("SFX_Lose");
    view->BtnNoThanks->GetSceneObject()->SetActive(false);
    // A finished countdown leaves the ring at 0, so it has to be refilled before the next one
    // starts from it.
    view->CountDownImage->SetFillAmount(1.0f);
    // Not stopped by an early close: bound to the ring, it goes only with the view.
    auto countdown = engine::tween::TweenFillAmount(view->CountDownImage.Get(), 0.0f, 3.0f);
    // Linear easing keeps the ring readable as a clock: 1.5 of the 3 seconds in, it stands at 0.5.
    countdown->WithEase(engine::tween::Ease::Linear);
    const std::weak_ptr<IScreenPresenter> self = weak_from_this();
    // The weak pointer is tested first because HasLiveView is itself a call on the presenter; with
    // the order swapped, a tween that outlives the presenter would reach a dead object.
    countdown->OnComplete.Add([this, self] {
        if (!self.expired() && HasLiveView()) ShowNoButton();
    });
    co_return;
}

void PopupLoseScreenPresenter::ShowNoButton() {
    engine::ui::Button* button = View()->BtnNoThanks.Get();
    // Locked before it is activated, so a tap cannot land on a button that is still transparent.
    button->SetInteractable(false);
    button->GetSceneObject()->SetActive(true);
    engine::ui::Graphic* graphic = button->GetSceneObject()->GetComponent<engine::ui::Graphic>();
    // Without a graphic there is no fade, and so no completion to unlock the button; it is
    // unlocked here, or it would stay dead.
    if (graphic == nullptr) {
        button->SetInteractable(true);
        return;
    }
    graphic->SetColor(engine::Color{1, 1, 1, 0});
    auto fade = engine::tween::TweenFade(graphic, 1.0f, 0.5f);
    engine::Ref<engine::ui::Button> target(button);
    // Holds the button and not the presenter, so unlocking does not depend on the presenter's
    // lifetime; the test covers a button that went away during the half second.
    fade->OnComplete.Add([target] {
        if (target) target->SetInteractable(true);
    });
}

void PopupLoseScreenPresenter::OnRetryAdsBtn() {
    const std::weak_ptr<IScreenPresenter> self = weak_from_this();
    // Nothing changes until the ad service calls back. CurrentLevel is not touched on this path,
    // which is why the same level comes up again.
    adServiceWrapper->ShowRewardedAd(std::string(RewardAdsPlace::RetryLevel), [this, self] {
        if (self.expired()) return;
        gameStateMachine->TransitionTo<PrePlayGameState>();
        CloseView();
    });
}

void PopupLoseScreenPresenter::OnClickBtnNoThanks() {
    if (isDeclined) return;
    // Set before the decline starts, so a further tap returns at the check above.
    isDeclined = true;
    DeclineLevel().Forget();
}

engine::Task<void> PopupLoseScreenPresenter::DeclineLevel() {
    // The order matters: the loss and the Passed status belong to the level being left, so both
    // come before the increment. With CurrentLevel at 7, level 7 is marked Passed and play goes on
    // at 8.
    levelDataController->LoseCurrentLevel();
    userLevelData->SetLevelStatusByLevel(userLevelData->CurrentLevel, game_template::LevelData::Status::Passed);
    userLevelData->CurrentLevel += 1;
    // The loss was saved before the advance; the advance must reach storage too, or a restart
    // would replay the declined level.
    handleUserDataServices->SaveAll().Forget();
    gameStateMachine->TransitionTo<PrePlayGameState>();
    CloseView();
    co_return;
}

engine::Task<void> PopupLoseScreenPresenter::CloseViewAsync() {
    adsHelper->HideMREC(std::string(MRECAdsPlace::PopupLose));
    auto close = QentroBaseScreenPresenter::CloseViewAsync();
    co_await close;
}

ENGINE_REGISTER_TYPE(PopupLoseScreenPresenter, "Lumbrix.") {
    module.Class<PopupLoseScreenPresenter>(names).Attribute(
        screens::PopupInfoAttribute("PopupLoseScreenView", true, true, false));
}

} // namespace game
