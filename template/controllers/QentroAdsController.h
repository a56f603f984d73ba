#pragma once

#include "engine/di/Deps.h"
#include "template/controllers/IQentroControllerData.h"

#include <memory>

namespace game_template {

class QentroAdsData;

// The ad counters: the ad facade counts what it shows, the quests read the rewarded count.
class QentroAdsController : public IQentroControllerData {
public:
    using Dependencies = engine::di::Deps<QentroAdsData>;
    explicit QentroAdsController(std::shared_ptr<QentroAdsData> adsData);

    int WatchInterstitialAds() const;
    int WatchRewardedAds() const;
    void UpdateWatchedInterstitialAds();
    void UpdateWatchedRewardedAds();

private:
    std::shared_ptr<QentroAdsData> adsData;
};

} // namespace game_template
