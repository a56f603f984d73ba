/*
 * Drives a popup that offers a rewarded ad at once and a way out after a delay. BindData wires
 * both buttons and starts the ring; the ring's end calls ShowNoButton, which fades the second
 * button in before it takes taps. The Yes path closes the view from the ad's callback, while the
 * No path updates and saves the level data, then changes the game state and closes. Callbacks that
 * may arrive late hold weak references and check them first.
 */
#include "minigames/dice/Lv6VeryClosePopupPresenter.h"

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "game/data/ConstantKeys.h"
#include "game/states/PrePlayGameState.h"
#include "screens/views/PopupInfoAttribute.h"

#include <string>
#include <utility>

namespace minigames {

Lv6VeryClosePopupPresenter::Lv6VeryClosePopupPresenter(
    std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::ILogService> logService,
    std::shared_ptr<game_template::IStateMachine> gameStateMachine,
    std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper,
    std::shared_ptr<game_template::QentroLevelDataController> levelDataController,
    std::shared_ptr<game_template::QentroUserLevelData> userLevelData,
    std::shared_ptr<foundation::IHandleUserDataServices> handleUserDataServices)
    : BasePopupPresenter(std::move(signalBus), std::move(logService)), gameStateMachine(std::move(gameStateMachine)),
      adServiceWrapper(std::move(adServiceWrapper)), levelDataController(std::move(levelDataController)),
      userLevelData(std::move(userLevelData)), handleUserDataServices(std::move(handleUserDataServices)) {}

engine::Task<void> Lv6VeryClosePopupPresenter::BindData() {
    auto* view = View();
    // Cleared first so that binding the same view again doesn't leave two handlers on a button.
    view->YesButton->OnClick().Clear();
    view->NoButton->OnClick().Clear();
    view->YesButton->OnClick().Add([this] { OnYesButtonClicked(); });
    view->NoButton->OnClick().Add([this] { OnNoButtonClicked(); });
    view->NoButton->GetSceneObject()->SetActive(false);
    // The ring has to start full for the tween to run from 1 to 0; with linear easing it stands at
    // half after 1.5 of the 3 seconds.
    view->CountDownImage->SetFillAmount(1.0f);
    // Bound to the ring, the countdown goes with the view.
    auto countdown = engine::tween::TweenFillAmount(view->CountDownImage.Get(), 0.0f, 3.0f);
    countdown->WithEase(engine::tween::Ease::Linear);
    // The tween doesn't keep the presenter alive, so its completion checks that both presenter and
    // view still exist before using them.
    const std::weak_ptr<IScreenPresenter> self = weak_from_this();
    countdown->OnComplete.Add([this, self] {
        if (!self.expired() && HasLiveView()) ShowNoButton();
    });
    co_return;
}

void Lv6VeryClosePopupPresenter::ShowNoButton() {
    engine::ui::Button* button = View()->NoButton.Get();
    // Blocked before it becomes active, so a tap during the half-second fade does nothing. The
    // button thus answers about 3.5 seconds after opening.
    button->SetInteractable(false);
    button->GetSceneObject()->SetActive(true);
    engine::ui::Graphic* graphic = button->GetSceneObject()->GetComponent<engine::ui::Graphic>();
    // With no graphic there is nothing to fade, and no completion to enable the button, so it is
    // enabled right away.
    if (graphic == nullptr) {
        button->SetInteractable(true);
        return;
    }
    graphic->SetColor(engine::Color{1, 1, 1, 0});
    auto fade = engine::tween::TweenFade(graphic, 1.0f, 0.5f);
    engine::Ref<engine::ui::Button> target(button);
    // The ref is tested because the button may be destroyed before the fade ends.
    fade->OnComplete.Add([target] {
        if (target) target->SetInteractable(true);
    });
}

void Lv6VeryClosePopupPresenter::OnYesButtonClicked() {
    const std::weak_ptr<IScreenPresenter> self = weak_from_this();
    // The ad may outlast the popup, so the callback closes the view only if the presenter still
    // exists.
    adServiceWrapper->ShowRewardedAd(std::string(game::RewardAdsPlace::ContinueDice), [this, self] {
        if (!self.expired()) CloseView();
    });
}

void Lv6VeryClosePopupPresenter::OnNoButtonClicked() {
    // Once per opening: a second tap during the close would count a second loss and skip a level.
    View()->NoButton->OnClick().Clear();
    levelDataController->LoseCurrentLevel();
    // The status is stored under the current number, so this has to come before the increment: at
    // level 6, 6 is marked Passed and the number then becomes 7.
    userLevelData->SetLevelStatusByLevel(userLevelData->CurrentLevel, game_template::LevelData::Status::Passed);
    userLevelData->CurrentLevel += 1;
    // The loss was saved before the advance; the advance must reach storage too, or a restart
    // would replay the level whose loss was counted.
    handleUserDataServices->SaveAll().Forget();
    gameStateMachine->TransitionTo<game::PrePlayGameState>();
    CloseView();
}

void Lv6VeryClosePopupPresenter::Dispose() {
    BasePopupPresenter::Dispose();
    // With the view already gone there are no buttons left to clear, and View() must not be used.
    if (!HasLiveView()) return;
    View()->YesButton->OnClick().Clear();
    View()->NoButton->OnClick().Clear();
}

ENGINE_REGISTER_TYPE(Lv6VeryClosePopupPresenter, "Lumbrix.") {
    module.Class<Lv6VeryClosePopupPresenter>(names).Attribute(
        screens::PopupInfoAttribute("Lv6VeryClosePopupView", true, false, false));
}

} // namespace minigames
