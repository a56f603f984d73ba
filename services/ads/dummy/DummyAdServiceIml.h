#pragma once

#include "engine/di/Deps.h"
#include "foundation/log/ILogService.h"
#include "services/ads/IAdServices.h"

#include <memory>
#include <string>

namespace services {

// Shows nothing and answers every question positively; registered by no installer of the game.
class DummyAdServiceIml : public IAdServices {
public:
    using Dependencies = engine::di::Deps<foundation::ILogService>;
    // The preference key the mediation service reads for the remove-ads flag.
    static constexpr const char* RemoveAdsKey = "EM_REMOVE_ADS";

    explicit DummyAdServiceIml(std::shared_ptr<foundation::ILogService> logService);

    std::string AdPlatform() const override { return "Dummy"; }
    bool IsAdsInitialized() override { return true; }
    void ShowBannerAd(BannerAdsPosition bannerAdsPosition, int width, int height) override;
    void HideBannedAd() override;
    void DestroyBannerAd() override;
    bool IsInterstitialAdReady(const std::string&) override { return true; }
    void ShowInterstitialAd(const std::string& place) override;
    bool IsRewardedAdReady(const std::string&) override { return true; }
    // Runs onCompleted at once; onFailed never runs.
    void ShowRewardedAd(const std::string& place, std::function<void()> onCompleted,
                        std::function<void()> onFailed) override;
    // Writes the flag into the process's preference store.
    void RemoveAds() override;
    bool IsRemoveAds() override;

private:
    std::shared_ptr<foundation::ILogService> logService;
};

} // namespace services
