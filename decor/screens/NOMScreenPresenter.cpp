/*
 * Runs the popup that offers coins for a rewarded ad. Once the view is ready its two buttons are
 * wired: one closes the popup, the other asks the ad service for an ad. The payout callback may
 * arrive much later, so it works from what was captured at the tap, adds the coins and then closes
 * the popup.
 */
#include "decor/screens/NOMScreenPresenter.h"

#include "decor/ads/DecorAdsPlacement.h"
#include "engine/scene/RectTransform.h"
#include "engine/types/RegisterType.h"
#include "screens/views/PopupInfoAttribute.h"
#include "template/ads/QentroAdServiceWrapper.h"
#include "template/controllers/QentroInventoryDataController.h"

#include <utility>

namespace decor {

NOMScreenPresenter::NOMScreenPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                       std::shared_ptr<foundation::ILogService> logService,
                                       std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController,
                                       std::shared_ptr<DecorAdsPlacement> decorAdsPlacement,
                                       std::shared_ptr<game_template::QentroAdServiceWrapper> adService)
    : QentroBasePopupPresenter(std::move(signalBus), std::move(logService)),
      inventoryDataController(std::move(inventoryDataController)), decorAdsPlacement(std::move(decorAdsPlacement)),
      adService(std::move(adService)) {}

void NOMScreenPresenter::OnViewReady() {
    QentroBasePopupPresenter::OnViewReady();
    View()->BtnClose->OnClick().Add([this] { CloseViewAsync().Forget(); });
    View()->BtnViewReward->OnClick().Add([this] { OnViewReward(); });
}

// The view has no text for the amount, so nothing is filled in; OnViewReward reads the model at
// the tap.
engine::Task<void> NOMScreenPresenter::BindData(std::shared_ptr<NOMScreenModel>) { co_return; }

void NOMScreenPresenter::OnViewReward() {
    const std::weak_ptr<IScreenPresenter> weak = weak_from_this();
    adService->ShowRewardedAd(decorAdsPlacement->RewardNOM(), [weak, this, model = Model] {
        // The weak pointer guards the raw this: it must be tested before any member is touched.
        if (weak.expired() || model == nullptr) return;
        engine::Ref<engine::RectTransform> from;
        // With the view gone, from stays empty and the coins are still added.
        if (HasLiveView()) from = View()->BtnViewReward->GetSceneObject()->GetComponent<engine::RectTransform>();
        inventoryDataController->AddCurrency(model->AddValue, "Coin", from, {}, {}, 6, 10, 1.0f, 0.3f).Forget();
        CloseViewAsync().Forget();
    });
}

ENGINE_REGISTER_TYPE(NOMScreenPresenter, "Lumbrix.Decor.") {
    module.Class<NOMScreenPresenter>(names).Attribute(screens::PopupInfoAttribute("NOMScreenView", true, true, false));
}

} // namespace decor
