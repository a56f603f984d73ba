/*
 * Sells the repairs of one room, item by item. The model names the room, and RebindButtonView
 * derives the price and the visible button from that room and the coin balance. Both upgrade paths
 * do their work inside an ad callback, where room, price and balance are read afresh, and end by
 * rebinding the buttons for the next item.
 */
#include "decor/screens/UpgradeRoomScreenPresenter.h"

#include "decor/ads/DecorAdsPlacement.h"
#include "decor/ads/IDecorAdsHelper.h"
#include "decor/world/DecorRoomController.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/types/RegisterType.h"
#include "screens/views/ScreenInfoAttribute.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/toast/ToastController.h"

#include <utility>

namespace decor {

namespace {
constexpr const char* kCoin = "Coin";
} // namespace

UpgradeRoomScreenPresenter::UpgradeRoomScreenPresenter(
    std::shared_ptr<foundation::SignalBus> signalBus,
    std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController,
    std::shared_ptr<IDecorAdsHelper> decorAdsHelper, std::shared_ptr<DecorAdsPlacement> decorAdsPlacement,
    std::shared_ptr<game_template::ToastController> toastController, std::shared_ptr<foundation::ILogService> logService)
    : QentroBaseScreenPresenter(std::move(signalBus), std::move(logService)),
      inventoryDataController(std::move(inventoryDataController)), decorAdsHelper(std::move(decorAdsHelper)),
      decorAdsPlacement(std::move(decorAdsPlacement)), toastController(std::move(toastController)) {}

// The base hands out a pointer to its own type, hence the cast. shared_from_this needs an owning
// shared_ptr, so this cannot be called from the constructor.
std::weak_ptr<UpgradeRoomScreenPresenter> UpgradeRoomScreenPresenter::Weak() {
    return std::dynamic_pointer_cast<UpgradeRoomScreenPresenter>(shared_from_this());
}

void UpgradeRoomScreenPresenter::OnViewReady() {
    QentroBaseScreenPresenter::OnViewReady();
    View()->BtnBack->OnClick().Add([this] { BackToDecorView(); });
    View()->BtnUpgrade->OnClick().Add([this] { UpgradeRoom(); });
    View()->BtnUpgradeAds->OnClick().Add([this] { UpgradeRoomAds(); });
}

engine::Task<void> UpgradeRoomScreenPresenter::BindData(std::shared_ptr<UpgradeRoomScreenModel>) {
    RebindButtonView();
    co_return;
}

void UpgradeRoomScreenPresenter::RebindButtonView() {
    // Also reached from ad callbacks, when the view may be closed already.
    if (!HasLiveView() || Model == nullptr || !Model->DecorRoomController) return;
    auto* view = View();
    const DecorRoomController& room = *Model->DecorRoomController;
    if (room.IsRepairAll()) {
        view->BtnUpgrade->GetSceneObject()->SetActive(false);
        view->BtnUpgradeAds->GetSceneObject()->SetActive(false);
        return;
    }
    const int coins = inventoryDataController->GetCurrencyValue(kCoin);
    const int price = room.GetUpgradePrice();
    view->TxtPrice->SetText(engine::Format("{0}", price));
    // The comparison is strict: at price 10, 11 coins show the coin button, while 10 coins show
    // the ad button.
    view->BtnUpgrade->GetSceneObject()->SetActive(price < coins);
    view->BtnUpgradeAds->GetSceneObject()->SetActive(price >= coins);
}

void UpgradeRoomScreenPresenter::UpgradeRoom() {
    // The callback holds the presenter weakly, so a waiting ad does not keep a closed screen
    // alive, and keeps the model of the tap.
    decorAdsHelper->ShowInterAds(decorAdsPlacement->UpgradeRoom(), [weak = Weak(), model = Model](bool) {
        const auto self = weak.lock();
        if (!self || model == nullptr || !model->DecorRoomController) return;
        DecorRoomController& room = *model->DecorRoomController;
        // Taps queued behind the ad may come after the last item.
        if (room.IsRepairAll()) return;
        const int price = room.GetUpgradePrice();
        // Checked again because an earlier queued tap may have spent the coins. A balance equal to
        // the price is enough here.
        if (self->inventoryDataController->GetCurrencyValue(kCoin) < price) {
            self->toastController->ShowToast("Not enough money.", 0, 0, game_template::ToastPosition::Center);
            return;
        }
        // The price was read before this step, because the repair moves the room on to its next
        // item, which has its own price.
        room.RepairItem();
        self->inventoryDataController->PayCurrency(price, kCoin);
        self->RebindButtonView();
    });
}

// Has the same guards as UpgradeRoom but reads no price and leaves the balance alone.
void UpgradeRoomScreenPresenter::UpgradeRoomAds() {
    decorAdsHelper->ShowRewardAds(decorAdsPlacement->RewardUpgradeRoom(), [weak = Weak(), model = Model](bool) {
        const auto self = weak.lock();
        if (!self || model == nullptr || !model->DecorRoomController) return;
        DecorRoomController& room = *model->DecorRoomController;
        if (room.IsRepairAll()) return;
        room.RepairItem();
        self->RebindButtonView();
    });
}

void UpgradeRoomScreenPresenter::BackToDecorView() {
    // The model's action is optional; it runs while this screen is still open.
    if (Model != nullptr && Model->OnClickBack) Model->OnClickBack();
    CloseViewAsync().Forget();
}

ENGINE_REGISTER_TYPE(UpgradeRoomScreenPresenter, "Lumbrix.Decor.") {
    module.Class<UpgradeRoomScreenPresenter>(names).Attribute(screens::ScreenInfoAttribute("UpgradeRoomScreenView"));
}

} // namespace decor
