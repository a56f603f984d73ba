/*
 * Reads and raises the ad counters. The counts live in the shared QentroAdsData, not here, so
 * whoever else holds that object sees each change at once.
 */
#include "template/controllers/QentroAdsController.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "template/data/QentroAdsData.h"

namespace game_template {

QentroAdsController::QentroAdsController(std::shared_ptr<QentroAdsData> adsData) : adsData(std::move(adsData)) {}

int QentroAdsController::WatchInterstitialAds() const { return adsData->WatchedInterstitialAds; }

int QentroAdsController::WatchRewardedAds() const { return adsData->WatchedRewardedAds; }

// Adds one per call, so call it once per ad; nothing here filters repeats or requests a save.
void QentroAdsController::UpdateWatchedInterstitialAds() { ++adsData->WatchedInterstitialAds; }

void QentroAdsController::UpdateWatchedRewardedAds() { ++adsData->WatchedRewardedAds; }

ENGINE_REGISTER_TYPE(QentroAdsController, "Qentro.") {
    module.Class<QentroAdsController>(names).Interface<IQentroControllerData>();
    engine::di::Injectable<QentroAdsController>();
}

} // namespace game_template
