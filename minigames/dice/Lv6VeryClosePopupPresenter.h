/*
 * Declares the presenter that links the popup's two buttons to the ad, level data, save and game
 * state services. BindData has to run on a view before the button handlers can fire, and Dispose
 * detaches them again. The presenter holds shared ownership of its services, so they stay valid as
 * long as it lives.
 */
#pragma once

#include "engine/di/Deps.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "foundation/userdata/IHandleUserDataServices.h"
#include "minigames/dice/Lv6VeryClosePopupView.h"
#include "screens/presenters/BasePopupPresenter.h"
#include "template/ads/QentroAdServiceWrapper.h"
#include "template/controllers/QentroLevelDataController.h"
#include "template/data/QentroUserLevelData.h"
#include "template/statemachine/IStateMachine.h"

#include <memory>

namespace minigames {

// The dice duel's last-chance popup (template "Lv6VeryClosePopupView"): a three-second ring, then
// the give-up button fades in. Yes goes on after a rewarded ad; no records the loss, passes the
// level, moves on to the next one and saves what it changed.
class Lv6VeryClosePopupPresenter : public screens::BasePopupPresenter<Lv6VeryClosePopupView> {
public:
    using Dependencies =
        engine::di::Deps<foundation::SignalBus, foundation::ILogService, game_template::IStateMachine,
                         game_template::QentroAdServiceWrapper, game_template::QentroLevelDataController,
                         game_template::QentroUserLevelData, foundation::IHandleUserDataServices>;
    // Takes the services in the same order as Dependencies lists them; the first two go on to the
    // base and the other five are kept here.
    Lv6VeryClosePopupPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                               std::shared_ptr<foundation::ILogService> logService,
                               std::shared_ptr<game_template::IStateMachine> gameStateMachine,
                               std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper,
                               std::shared_ptr<game_template::QentroLevelDataController> levelDataController,
                               std::shared_ptr<game_template::QentroUserLevelData> userLevelData,
                               std::shared_ptr<foundation::IHandleUserDataServices> handleUserDataServices);

    // Returns once the buttons are wired and the ring is started; it doesn't wait for the
    // countdown.
    engine::Task<void> BindData() override;
    void Dispose() override;
    // Called when the ring runs out; needs a live view, which the caller checks.
    void ShowNoButton();
    void OnYesButtonClicked();
    // Removes its own handler first, so the level number moves on by one per binding.
    void OnNoButtonClicked();

private:
    std::shared_ptr<game_template::IStateMachine> gameStateMachine;
    std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper;
    std::shared_ptr<game_template::QentroLevelDataController> levelDataController;
    // Holds CurrentLevel, which the give-up path advances and then saves through
    // handleUserDataServices.
    std::shared_ptr<game_template::QentroUserLevelData> userLevelData;
    std::shared_ptr<foundation::IHandleUserDataServices> handleUserDataServices;
};

} // namespace minigames
