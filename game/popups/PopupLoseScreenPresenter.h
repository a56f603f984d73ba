#pragma once

#include "engine/di/Deps.h"
#include "foundation/audio/IAudioService.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "foundation/userdata/IHandleUserDataServices.h"
#include "game/helpers/AdsHelper.h"
#include "game/level/LevelManager.h"
#include "game/popups/PopupLoseScreenView.h"
#include "template/ads/QentroAdServiceWrapper.h"
#include "template/controllers/QentroLevelDataController.h"
#include "template/data/QentroUserLevelData.h"
#include "template/statemachine/IStateMachine.h"
#include "template_screens/base/QentroBaseScreenPresenter.h"

#include <memory>

namespace game_template {
class IStateMachine;
class QentroAdServiceWrapper;
class QentroLevelDataController;
class QentroUserLevelData;
} // namespace game_template

namespace game {

// The lose screen (a full screen, template "PopupLoseScreenView"): a three-second ring, then the
// decline button fades in. Retry replays the level after a rewarded ad; decline records the loss,
// passes the level and moves on, once per opening, and saves what it changed.
class PopupLoseScreenPresenter : public template_screens::QentroBaseScreenPresenter<PopupLoseScreenView> {
public:
    using Dependencies =
        engine::di::Deps<foundation::SignalBus, game_template::IStateMachine, LevelManager,
                         game_template::QentroAdServiceWrapper, foundation::IAudioService, foundation::ILogService,
                         AdsHelper, game_template::QentroLevelDataController, game_template::QentroUserLevelData,
                         foundation::IHandleUserDataServices>;
    PopupLoseScreenPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                             std::shared_ptr<game_template::IStateMachine> gameStateMachine,
                             std::shared_ptr<LevelManager> levelManager,
                             std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper,
                             std::shared_ptr<foundation::IAudioService> audioService,
                             std::shared_ptr<foundation::ILogService> logService, std::shared_ptr<AdsHelper> adsHelper,
                             std::shared_ptr<game_template::QentroLevelDataController> levelDataController,
                             std::shared_ptr<game_template::QentroUserLevelData> userLevelData,
                             std::shared_ptr<foundation::IHandleUserDataServices> handleUserDataServices);

    void OnViewReady() override;
    engine::Task<void> BindData() override;
    // Hides the MREC "PopupLose", then closes as a screen.
    engine::Task<void> CloseViewAsync() override;

    void ShowNoButton();
    void OnRetryAdsBtn();
    void OnClickBtnNoThanks();

private:
    engine::Task<void> DeclineLevel();

    std::shared_ptr<game_template::IStateMachine> gameStateMachine;
    std::shared_ptr<LevelManager> levelManager;
    std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper;
    std::shared_ptr<foundation::IAudioService> audioService;
    std::shared_ptr<AdsHelper> adsHelper;
    std::shared_ptr<game_template::QentroLevelDataController> levelDataController;
    std::shared_ptr<game_template::QentroUserLevelData> userLevelData;
    std::shared_ptr<foundation::IHandleUserDataServices> handleUserDataServices;
    // A decline taken in this opening: a second tap would lose and skip the next level too.
    bool isDeclined = false;
};

} // namespace game
