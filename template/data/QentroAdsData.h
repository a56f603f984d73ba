/*
 * Declares the ad counters as one local-data object, with both counts starting at 0.
 */
#pragma once

#include "foundation/userdata/ILocalData.h"
#include "template/data/IQentroLocalData.h"

#include <boost/describe/class.hpp>

namespace game_template {

// Ad counters, owned by QentroAdsController.
class QentroAdsData : public foundation::ILocalData, public IQentroLocalData {
public:
    int WatchedInterstitialAds = 0;
    int WatchedRewardedAds = 0;

    void Init() override {}
    engine::TypeKey ControllerType() const override;

    // Only members listed here are stored, so a new counter must be added to the list.
    BOOST_DESCRIBE_CLASS(QentroAdsData, (), (WatchedInterstitialAds, WatchedRewardedAds), (), ())
};

} // namespace game_template
