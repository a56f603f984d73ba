#pragma once

#include "engine/text/Format.h"
#include "template/ads/QentroAdServiceWrapper.h"

#include <functional>
#include <string>
#include <vector>

namespace testkit {

// The ad facade as the game's screens and helpers see it, without networks: every call is noted
// as a line ("ShowMREC PopupWin 540,150", "HideCollapsibleMREC GameplayCollapMrec"); a rewarded ad
// pays out at once unless `rewardedPays` is off, an interstitial shows nothing and answers false at
// once unless `interstitialShows` is on (then it answers true when the test calls
// FinishInterstitial).
class RecordingAdFacade final : public game_template::QentroAdServiceWrapper {
public:
    RecordingAdFacade()
        : QentroAdServiceWrapper({}, {}, nullptr, nullptr, {}, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, {}, {}) {}

    void ShowBannerAd(int width, int height, bool forceShowMediation) override {
        calls.push_back(engine::Format("ShowBannerAd {0}x{1}{2}", width, height, forceShowMediation ? " forced" : ""));
    }
    void HideBannerAd() override { calls.push_back("HideBannerAd"); }
    bool ShowInterstitialAd(const std::string& place, std::function<void(bool)> onShowInterstitialFinished,
                            bool force) override {
        calls.push_back("ShowInterstitialAd " + place + (force ? " forced" : ""));
        if (!interstitialShows) {
            if (onShowInterstitialFinished) onShowInterstitialFinished(false);
            return false;
        }
        pendingInterstitial = std::move(onShowInterstitialFinished);
        return true;
    }
    void ShowRewardedAd(const std::string& place, std::function<void()> onComplete,
                        std::function<void()> onFail) override {
        calls.push_back("ShowRewardedAd " + place);
        if (rewardedPays) {
            if (onComplete) onComplete();
        } else if (onFail) {
            onFail();
        }
    }
    bool IsRewardedAdReady(const std::string&) override { return rewardedPays; }
    void ShowMREC(const std::string& placement, services::AdScreenPosition position,
                  services::AdScreenPosition offset) override {
        calls.push_back(engine::Format("ShowMREC {0} {1},{2}", placement, position.x + offset.x, position.y + offset.y));
    }
    void HideMREC(const std::string& placement, services::AdScreenPosition) override {
        calls.push_back("HideMREC " + placement);
    }
    void ShowCollapsibleMREC(const std::string& placement) override { calls.push_back("ShowCollapsibleMREC " + placement); }
    void HideCollapsibleMREC(const std::string& placement) override { calls.push_back("HideCollapsibleMREC " + placement); }

    // The shown interstitial closes.
    void FinishInterstitial(bool shown = true) {
        auto finished = std::move(pendingInterstitial);
        pendingInterstitial = {};
        if (finished) finished(shown);
    }

    std::vector<std::string> calls;
    bool rewardedPays = true;
    bool interstitialShows = false;
    std::function<void(bool)> pendingInterstitial;
};

} // namespace testkit
