#pragma once

#include "engine/di/Deps.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "screens/presenters/BasePopupPresenter.h"
#include "template/breakads/BreakAdsPopupView.h"

#include <memory>

namespace services {
class ThirdPartiesConfig;
}

namespace game_template {

class BreakAdsViewHelper;
class QentroInventoryDataController;

// The break before an interstitial, an overlay popup (template "BreakAdsPopupView"). What it does
// while up is the helper's; closing pays the configured reward, whatever closed it.
class BreakAdsPopupPresenter : public screens::BasePopupPresenter<BreakAdsPopupView> {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::ILogService, BreakAdsViewHelper,
                                          services::ThirdPartiesConfig, QentroInventoryDataController>;
    BreakAdsPopupPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                           std::shared_ptr<foundation::ILogService> logService,
                           std::shared_ptr<BreakAdsViewHelper> breakAdsViewHelper,
                           std::shared_ptr<services::ThirdPartiesConfig> thirdPartiesConfig,
                           std::shared_ptr<QentroInventoryDataController> qentroInventoryDataController);

    void OnViewReady() override;
    engine::Task<void> BindData() override;
    // Pays the reward once per close: a close request while closed pays nothing.
    engine::Task<void> CloseViewAsync() override;
    void Dispose() override;

    BreakAdsPopupView* GetView() const { return HasLiveView() ? View() : nullptr; }

protected:
    virtual void SetupUI();
    virtual engine::Task<void> RewardAfterWatchedAds();

    std::shared_ptr<BreakAdsViewHelper> breakAdsViewHelper;
    std::shared_ptr<services::ThirdPartiesConfig> thirdPartiesConfig;
    std::shared_ptr<QentroInventoryDataController> qentroInventoryDataController;
};

} // namespace game_template
