#pragma once

#include "decor/screens/UpgradeRoomScreenModel.h"
#include "decor/screens/UpgradeRoomScreenView.h"
#include "engine/di/Deps.h"
#include "template_screens/base/QentroBaseScreenPresenter.h"

#include <memory>

namespace game_template {
class QentroInventoryDataController;
class ToastController;
} // namespace game_template

namespace decor {

class DecorAdsPlacement;
class IDecorAdsHelper;

// A room's repairs (template "UpgradeRoomScreenView"): the next item for coins after an
// interstitial, or for a rewarded ad; the coin button shows only while the price is below the
// balance, the ad button otherwise.
class UpgradeRoomScreenPresenter
    : public template_screens::QentroBaseScreenPresenter<UpgradeRoomScreenView, UpgradeRoomScreenModel> {
public:
    using Dependencies =
        engine::di::Deps<foundation::SignalBus, game_template::QentroInventoryDataController, IDecorAdsHelper,
                         DecorAdsPlacement, game_template::ToastController, foundation::ILogService>;
    UpgradeRoomScreenPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                               std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController,
                               std::shared_ptr<IDecorAdsHelper> decorAdsHelper,
                               std::shared_ptr<DecorAdsPlacement> decorAdsPlacement,
                               std::shared_ptr<game_template::ToastController> toastController,
                               std::shared_ptr<foundation::ILogService> logService);

    void OnViewReady() override;
    engine::Task<void> BindData(std::shared_ptr<UpgradeRoomScreenModel> screenModel) override;

    // Both buttons gone once every item is repaired; else the price and the one button that fits.
    void RebindButtonView();
    void UpgradeRoom();
    void UpgradeRoomAds();
    // The model's back action, then this screen closes.
    void BackToDecorView();

private:
    std::weak_ptr<UpgradeRoomScreenPresenter> Weak();

    std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController;
    std::shared_ptr<IDecorAdsHelper> decorAdsHelper;
    std::shared_ptr<DecorAdsPlacement> decorAdsPlacement;
    std::shared_ptr<game_template::ToastController> toastController;
};

} // namespace decor
