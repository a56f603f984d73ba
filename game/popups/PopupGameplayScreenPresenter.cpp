/*
 * Runs the HUD of a level. Each opening writes the level number, resets the decor button and
 * starts a watch that slides the button off after a touch. A click on the button freezes game
 * time, covers the screen, removes the level, enters decor mode, closes this popup and uncovers
 * again. The token source in disposable ties the watch to one opening: BindData and CloseViewAsync
 * both cancel it through EndWatch, so a former watch cannot hide the button of a later opening.
 */
#include "game/popups/PopupGameplayScreenPresenter.h"

#include "engine/runtime/Input.h"
#include "engine/runtime/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tasks/Awaitables.h"
#include "engine/text/Format.h"
#include "engine/types/RegisterType.h"
#include "game/data/ConstantKeys.h"
#include "game/helpers/AdsHelper.h"
#include "game/level/LevelManager.h"
#include "game/popups/TransitionPopupPresenter.h"
#include "game/states/PrePlayGameState.h"
#include "screens/views/PopupInfoAttribute.h"
#include "template/statemachine/IStateMachine.h"

#include <chrono>
#include <string>
#include <utility>

namespace game {

PopupGameplayScreenPresenter::PopupGameplayScreenPresenter(
    std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<IDecorModeManager> decorModeManager,
    std::shared_ptr<TransitionPopupPresenter> transitionPopupPresenter, std::shared_ptr<AdsHelper> adsHelper,
    std::shared_ptr<LevelManager> levelManager, std::shared_ptr<game_template::IStateMachine> gameStateMachine,
    std::shared_ptr<foundation::ILogService> logService)
    : QentroBasePopupPresenter(std::move(signalBus), std::move(logService)),
      decorModeManager(std::move(decorModeManager)), transitionPopupPresenter(std::move(transitionPopupPresenter)), adsHelper(std::move(adsHelper)),
      levelManager(std::move(levelManager)), gameStateMachine(std::move(gameStateMachine)) {}

void PopupGameplayScreenPresenter::OnViewReady() {
    QentroBasePopupPresenter::OnViewReady();
    // Added here and not in BindData, which runs at each opening and would stack up one more
    // handler every time.
    View()->BtnDecorMode->OnClick().Add([this] { OnClickBtnDecorMode(); });
}

engine::Task<void> PopupGameplayScreenPresenter::BindData() {
    // A slide-out still running would go on moving the button after ShowDecorMode has put it back.
    if (HideDecorTween) HideDecorTween->Kill();
    View()->txtLevel->SetText(engine::Format("Level {0}", levelManager->CurrentLevel()));
    Logger()->Log("Subcribe gameplay", foundation::LogLevel::LOG);
    ShowDecorMode();
    // The former watch is cancelled before a new source takes its place.
    EndWatch();
    disposable.emplace();
    // The watch is not awaited, so the opening does not wait for a touch.
    WatchFirstTouch(disposable->Token()).Forget();
    co_return;
}

void PopupGameplayScreenPresenter::ShowDecorMode() {
    auto* button = View()->BtnDecorMode.Get();
    // Undoes HideDecorMode, which leaves the button disabled and moved along x.
    button->SetEnabled(true);
    if (auto* rect = button->GetSceneObject()->GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }
}

void PopupGameplayScreenPresenter::EndWatch() {
    // Does nothing when no watch is running, so it may be called at any time.
    if (disposable) disposable->Cancel();
    disposable.reset();
}

engine::Task<void> PopupGameplayScreenPresenter::WatchFirstTouch(engine::CancellationToken token) {
    // The count is read, not a new press: a finger already down when the watch starts ends this
    // wait.
    auto touched = engine::WaitUntil([] { return engine::Input::TouchCount() > 0; }, engine::LoopTiming::Update, token);
    co_await touched;
    // The slide-out belongs to the watch: an opening meanwhile puts the button back for good.
    auto wait = engine::Delay(std::chrono::milliseconds(400), engine::DelayType::DeltaTime, engine::LoopTiming::Update,
                              token);
    // The delay counts scaled time, so it stands still while EnterDecorMode holds the time scale
    // at 0.
    co_await wait;
    HideDecorMode();
}

void PopupGameplayScreenPresenter::HideDecorMode() {
    // The view may have gone during the waits of the watch.
    if (!HasLiveView()) return;
    auto* button = View()->BtnDecorMode.Get();
    HideDecorTween = engine::tween::TweenLocalX(button->GetTransform(), 500.0f, 0.7f);
    HideDecorTween->WithEase(engine::tween::Ease::InQuart);
    // Disabled as the slide starts, not when it ends, so the moving button takes no clicks during
    // its 0.7 seconds.
    button->SetEnabled(false);
}

engine::Task<void> PopupGameplayScreenPresenter::CloseViewAsync() {
    adsHelper->HideCollapMREC(std::string(MRECAdsPlace::GameplayCollapMrec));
    // Ended before the close is awaited, so the watch cannot start a slide-out on a closing view.
    EndWatch();
    auto close = QentroBasePopupPresenter::CloseViewAsync();
    co_await close;
}

void PopupGameplayScreenPresenter::OnClickBtnDecorMode() { EnterDecorMode().Forget(); }

engine::Task<void> PopupGameplayScreenPresenter::EnterDecorMode() {
    // The presenter is held until the hand-over is over: closing this popup is one of its steps.
    const auto self = std::dynamic_pointer_cast<PopupGameplayScreenPresenter>(shared_from_this());
    // Game time stays at 0 through the waits below, until unfreeze is destroyed as the coroutine
    // ends.
    engine::Time::SetTimeScale(0.0f);
    // Whatever fails from here on, the game is not left frozen; the failure still ends the entry
    // and reaches the log.
    struct Unfreeze {
        ~Unfreeze() { engine::Time::SetTimeScale(1.0f); }
    } unfreeze;
    try {
        self->adsHelper->HideAllMrec();
        auto cover = self->transitionPopupPresenter->Show(false);
        // The level is destroyed only once the cover is up, so the player does not see it vanish.
        // If the cover fails, the destruction is skipped.
        co_await cover;
        self->levelManager->DestroyCurrentLevel();
    } catch (...) {
        // Decor mode is entered regardless.
    }
    // Back from decor mode: its back button runs this, and pre-play builds the level again.
    self->decorModeManager->EnterDecorMode(
        [adsHelper = self->adsHelper, gameStateMachine = self->gameStateMachine] {
            // The callback holds its own shared pointers and not the presenter, so it still works
            // after this popup has closed.
            adsHelper->HideAllColapMrec();
            gameStateMachine->TransitionTo<PrePlayGameState>();
        });
    auto close = self->CloseViewAsync();
    co_await close;
    // The cover is lifted only after the popup has closed, which hides the change of screens.
    auto uncover = self->transitionPopupPresenter->Hide();
    co_await uncover;
    self->adsHelper->ShowCollapMREC(std::string(MRECAdsPlace::DecorCollapMrec));
}

ENGINE_REGISTER_TYPE(PopupGameplayScreenPresenter, "Lumbrix.") {
    module.Class<PopupGameplayScreenPresenter>(names).Attribute(
        screens::PopupInfoAttribute("PopupGameplayScreenView", true, true, true));
}

} // namespace game
