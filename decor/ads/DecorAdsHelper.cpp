/*
 * Forwards the decor module's interstitial and rewarded ad requests to the shared ad service,
 * adapting the rewarded callback on the way.
 */
#include "decor/ads/DecorAdsHelper.h"

#include "engine/types/RegisterType.h"
#include "template/ads/QentroAdServiceWrapper.h"
#include "template/toast/ToastController.h"

#include <utility>

namespace decor {

DecorAdsHelper::DecorAdsHelper(std::shared_ptr<game_template::QentroAdServiceWrapper> adService,
                               std::shared_ptr<game_template::ToastController> toastController)
    : adService(std::move(adService)), toastController(std::move(toastController)) {}

void DecorAdsHelper::ShowInterAds(const std::string& place, std::function<void(bool)> action) {
    adService->ShowInterstitialAd(place, std::move(action), false);
}

// The service's callback carries no result, so the wrapper supplies true; action is never called
// with false from here. An empty action is allowed and skipped.
void DecorAdsHelper::ShowRewardAds(const std::string& place, std::function<void(bool)> action) {
    adService->ShowRewardedAd(place, [action = std::move(action)] {
        if (action) action(true);
    });
}

ENGINE_REGISTER_TYPE(DecorAdsHelper, "Lumbrix.Decor.") { module.Class<DecorAdsHelper>(names).Interface<IDecorAdsHelper>(); }

} // namespace decor
