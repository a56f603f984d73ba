#pragma once

#include "template/ads/QentroAdServiceWrapper.h"

namespace game_template {

// The facade of builds that record promotional footage: every ad call succeeds at once and
// nothing is shown, fired or counted. The clock and the app-open check stay the facade's.
class QentroAdServiceWrapperCreative : public QentroAdServiceWrapper {
public:
    using QentroAdServiceWrapper::QentroAdServiceWrapper;

    void ShowBannerAd(int width = 320, int height = 50, bool forceShowMediation = false) override;
    void HideBannerAd() override;
    // Calls back with true and answers false: no ad was handed to a network.
    bool ShowInterstitialAd(const std::string& place, std::function<void(bool)> onShowInterstitialFinished,
                            bool force = false) override;
    void ShowRewardedAd(const std::string& place, std::function<void()> onComplete,
                        std::function<void()> onFail = {}) override;
    bool IsRewardedAdReady(const std::string& place) override;
    void ShowMREC(const std::string& placement, services::AdScreenPosition position,
                  services::AdScreenPosition offset = {0.0f, 0.0f}) override;
    void HideMREC(const std::string& placement, services::AdScreenPosition position) override;
    void ShowCollapsibleMREC(const std::string& placement) override;
    void HideCollapsibleMREC(const std::string& placement) override;
};

} // namespace game_template
