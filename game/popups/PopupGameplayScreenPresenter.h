#pragma once

#include "engine/di/Deps.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tween/Tween.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "game/helpers/AdsHelper.h"
#include "game/level/LevelManager.h"
#include "game/popups/PopupGameplayScreenView.h"
#include "game/popups/TransitionPopupPresenter.h"
#include "game/states/IDecorModeManager.h"
#include "template/statemachine/IStateMachine.h"
#include "template_screens/base/QentroBasePopupPresenter.h"

#include <memory>
#include <optional>

namespace game {

// The HUD over a level (overlay, template "PopupGameplayScreenView"): the level number, and the
// decor button, which slides off shortly after the player's first touch of the level.
class PopupGameplayScreenPresenter : public template_screens::QentroBasePopupPresenter<PopupGameplayScreenView> {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, IDecorModeManager, TransitionPopupPresenter, AdsHelper,
                                          LevelManager, game_template::IStateMachine, foundation::ILogService>;
    PopupGameplayScreenPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                 std::shared_ptr<IDecorModeManager> decorModeManager,
                                 std::shared_ptr<TransitionPopupPresenter> transitionPopupPresenter,
                                 std::shared_ptr<AdsHelper> adsHelper, std::shared_ptr<LevelManager> levelManager,
                                 std::shared_ptr<game_template::IStateMachine> gameStateMachine,
                                 std::shared_ptr<foundation::ILogService> logService);

    void OnViewReady() override;
    // Each opening: the button back in place and the first-touch watch started again.
    engine::Task<void> BindData() override;
    // Hides "GameplayCollapMrec" and ends the watch, then closes as a popup.
    engine::Task<void> CloseViewAsync() override;

    void HideDecorMode();
    // The hand-over to decor mode; runs on by itself.
    void OnClickBtnDecorMode();

private:
    void ShowDecorMode();
    void EndWatch();
    // The first frame with a touch on the screen, then the slide-out 0.4 s of game time later.
    engine::Task<void> WatchFirstTouch(engine::CancellationToken token);
    engine::Task<void> EnterDecorMode();

    std::shared_ptr<IDecorModeManager> decorModeManager;

    std::shared_ptr<TransitionPopupPresenter> transitionPopupPresenter;
    std::shared_ptr<AdsHelper> adsHelper;
    std::shared_ptr<LevelManager> levelManager;
    std::shared_ptr<game_template::IStateMachine> gameStateMachine;
    // The first-touch watch; none when not watching.
    std::optional<engine::CancellationTokenSource> disposable;
    std::shared_ptr<engine::tween::Tween> HideDecorTween;
};

} // namespace game
