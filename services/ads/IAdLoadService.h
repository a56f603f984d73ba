#pragma once

#include <string>

namespace services {

class AdNetworkSettings;

// A network service as the preloader sees it.
class IAdLoadService {
public:
    virtual ~IAdLoadService() = default;

    virtual std::string AdPlatform() const = 0;
    // The network's settings in the configuration asset, which outlives the service.
    virtual const services::AdNetworkSettings& AdNetworkSettings() const = 0;
    virtual bool IsRewardedAdReady(const std::string& place) = 0;
    virtual bool IsInterstitialAdReady(const std::string& place) = 0;
    virtual bool IsRemoveAds() = 0;
    virtual void LoadRewardAds(const std::string& place) = 0;
    // The placement's configured id; false and "" when it has none.
    virtual bool TryGetRewardPlacementId(const std::string& placement, std::string& id) = 0;
    virtual void LoadInterstitialAd(const std::string& place) = 0;
    virtual bool TryGetInterstitialPlacementId(const std::string& placement, std::string& id) = 0;
};

} // namespace services
