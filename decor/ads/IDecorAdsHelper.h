#pragma once

#include <functional>
#include <string>

namespace decor {

// The ads of the decor screens, by placement.
class IDecorAdsHelper {
public:
    virtual ~IDecorAdsHelper() = default;
    // The interstitial of `place`; `action` hears whether one played, at once with false when none is shown.
    virtual void ShowInterAds(const std::string& place, std::function<void(bool)> action) = 0;
    // The rewarded ad of `place`; `action` hears true on payout and is never called without one.
    virtual void ShowRewardAds(const std::string& place, std::function<void(bool)> action) = 0;
};

} // namespace decor
