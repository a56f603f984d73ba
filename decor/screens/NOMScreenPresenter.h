#pragma once

#include "decor/screens/NOMScreenModel.h"
#include "decor/screens/NOMScreenView.h"
#include "engine/di/Deps.h"
#include "template_screens/base/QentroBasePopupPresenter.h"

#include <memory>

namespace game_template {
class QentroAdServiceWrapper;
class QentroInventoryDataController;
} // namespace game_template

namespace decor {

class DecorAdsPlacement;

// Not enough money (popup "NOMScreenView"): the model's coins for a rewarded ad, flying from the
// reward button to the coin counter.
class NOMScreenPresenter : public template_screens::QentroBasePopupPresenter<NOMScreenView, NOMScreenModel> {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::ILogService,
                                          game_template::QentroInventoryDataController, DecorAdsPlacement,
                                          game_template::QentroAdServiceWrapper>;
    NOMScreenPresenter(std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::ILogService> logService,
                       std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController,
                       std::shared_ptr<DecorAdsPlacement> decorAdsPlacement,
                       std::shared_ptr<game_template::QentroAdServiceWrapper> adService);

    void OnViewReady() override;
    engine::Task<void> BindData(std::shared_ptr<NOMScreenModel> screenModel) override;
    // On payout the coins, then the popup closes; without one nothing.
    void OnViewReward();

private:
    std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController;
    std::shared_ptr<DecorAdsPlacement> decorAdsPlacement;
    std::shared_ptr<game_template::QentroAdServiceWrapper> adService;
};

} // namespace decor
