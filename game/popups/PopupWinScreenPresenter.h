#pragma once

#include "engine/di/Deps.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "game/data/UserLocalData.h"
#include "game/helpers/AdsHelper.h"
#include "game/level/LevelManager.h"
#include "game/popups/PopupWinScreenView.h"
#include "template/ads/QentroAdServiceWrapper.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/statemachine/IStateMachine.h"
#include "template_screens/base/QentroBasePopupPresenter.h"

#include <memory>

namespace game {

// The win popup (overlay, template "PopupWinScreenView"). The win state has already counted the
// win and advanced the level when it opens: every opening pays the coins, shows the MREC and runs
// the day counter from the won level's predecessor to the won level.
class PopupWinScreenPresenter : public template_screens::QentroBasePopupPresenter<PopupWinScreenView> {
public:
    using Dependencies =
        engine::di::Deps<foundation::SignalBus, game_template::IStateMachine, game_template::QentroAdServiceWrapper,
                         game_template::QentroInventoryDataController, LevelManager, UserLocalData, foundation::ILogService,
                         AdsHelper>;
    PopupWinScreenPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                            std::shared_ptr<game_template::IStateMachine> gameStateMachine,
                            std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper,
                            std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController,
                            std::shared_ptr<LevelManager> levelManager, std::shared_ptr<UserLocalData> userLocalData,
                            std::shared_ptr<foundation::ILogService> logService, std::shared_ptr<AdsHelper> adsHelper);

    // The couple of the player's gender; Next bound.
    void OnViewReady() override;
    engine::Task<void> BindData() override;
    // The interstitial "PopupWin", then, whatever came of it, the next level.
    void OnClickNext();

private:
    void SetDateDayText(int day);

    std::shared_ptr<game_template::IStateMachine> gameStateMachine;
    std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper;
    std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController;
    std::shared_ptr<LevelManager> levelManager;
    std::shared_ptr<UserLocalData> userLocalData;
    std::shared_ptr<AdsHelper> adsHelper;
};

} // namespace game
