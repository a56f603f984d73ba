#pragma once

#include "engine/di/Deps.h"
#include "engine/tasks/Task.h"
#include "foundation/assets/IGameAssets.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "screens/manager/IScreenManager.h"
#include "template/ads/QentroAdServiceWrapper.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/tables/QentroItemBlueprint.h"
#include "template_screens/base/QentroBasePopupPresenter.h"
#include "template_screens/unlock/QentroItemUnlockPopupModel.h"
#include "template_screens/unlock/QentroItemUnlockPopupView.h"

#include <memory>
#include <string>

namespace template_screens {

// The item-unlock popup (template "QentroItemUnlockPopupView"): one item of the item table for a
// rewarded ad. Get plays the ad only when one is ready and owns the item on payout; skip closes;
// home opens the simple home screen.
class QentroItemUnlockPopupPresenter
    : public QentroBasePopupPresenter<QentroItemUnlockPopupView, QentroItemUnlockPopupModel> {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::ILogService, screens::IScreenManager,
                                          foundation::IGameAssets, game_template::QentroAdServiceWrapper,
                                          game_template::QentroItemBlueprint, game_template::QentroInventoryDataController>;
    QentroItemUnlockPopupPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                   std::shared_ptr<foundation::ILogService> logService,
                                   std::shared_ptr<screens::IScreenManager> screenManager,
                                   std::shared_ptr<foundation::IGameAssets> gameAssets,
                                   std::shared_ptr<game_template::QentroAdServiceWrapper> adService,
                                   std::shared_ptr<game_template::QentroItemBlueprint> itemBlueprint,
                                   std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController);

    void OnViewReady() override;
    // An ItemId no row of the item table has: logged, and the opening fails.
    engine::Task<void> BindData(std::shared_ptr<QentroItemUnlockPopupModel> model) override;
    void Dispose() override;

    virtual std::string AdPlacement() const { return "unlock"; }
    virtual void OnClickHome();
    virtual void OnClickGet();
    virtual void OnClickSkip();

    void InitButtonListener();
    QentroItemUnlockPopupView* GetView() const { return HasLiveView() ? View() : nullptr; }

protected:
    std::shared_ptr<screens::IScreenManager> screenManager;
    std::shared_ptr<foundation::IGameAssets> gameAssets;
    std::shared_ptr<game_template::QentroAdServiceWrapper> adService;
    std::shared_ptr<game_template::QentroItemBlueprint> itemBlueprint;
    std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController;
};

} // namespace template_screens
