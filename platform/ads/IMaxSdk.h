#pragma once

#include "engine/events/Action.h"

#include <cstdint>
#include <string>

namespace platform {

// The mediation SDK's description of an ad, as its callbacks carry it.
struct MaxAdInfo {
    std::string AdUnitIdentifier;
    // "BANNER", "MREC", "INTER", "REWARDED" or "APPOPEN".
    std::string AdFormat;
    // The mediated network that served the ad and its placement there.
    std::string NetworkName;
    std::string NetworkPlacement;
    // The placement text given to the show call ("" for banners and MRECs).
    std::string Placement;
    // US dollars the impression paid; 0 until it was shown.
    double Revenue = 0.0;
    std::int64_t LatencyMillis = 0;
};

struct MaxErrorInfo {
    int Code = 0;
    std::string Message;
    std::int64_t LatencyMillis = 0;
};

struct MaxReward {
    std::string Label;
    int Amount = 0;
};

enum class MaxAdViewPosition { TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft, BottomCenter, BottomRight };

struct MaxColor {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
};

// One ad family's callback events; every family raises the ones that apply to it. All are raised on
// the main thread.
struct MaxAdEvents {
    engine::Action<std::string, MaxAdInfo> OnAdLoaded;
    engine::Action<std::string, MaxErrorInfo> OnAdLoadFailed;
    engine::Action<std::string, MaxAdInfo> OnAdDisplayed;
    engine::Action<std::string, MaxErrorInfo, MaxAdInfo> OnAdDisplayFailed;
    engine::Action<std::string, MaxAdInfo> OnAdClicked;
    engine::Action<std::string, MaxAdInfo> OnAdRevenuePaid;
    engine::Action<std::string, MaxAdInfo> OnAdHidden;
    // Banners and MRECs: opened to full screen and back.
    engine::Action<std::string, MaxAdInfo> OnAdExpanded;
    engine::Action<std::string, MaxAdInfo> OnAdCollapsed;
    // Rewarded ads.
    engine::Action<std::string, MaxReward, MaxAdInfo> OnAdReceivedReward;
};

// The ad-mediation SDK: one account key, banners and MRECs by ad unit id, and full-screen
// interstitial, rewarded and app-open ads that are loaded, then shown once each.
class IMaxSdk {
public:
    virtual ~IMaxSdk() = default;

    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    // Screen pixels per density-independent point.
    virtual float GetScreenDensity() const = 0;

    virtual void CreateBanner(const std::string& adUnitId, MaxAdViewPosition position) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) = 0;
    virtual void SetBannerWidth(const std::string& adUnitId, float width) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, MaxColor color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;

    virtual void CreateMRec(const std::string& adUnitId, MaxAdViewPosition position) = 0;
    virtual void UpdateMRecPosition(const std::string& adUnitId, float x, float y) = 0;
    virtual void ShowMRec(const std::string& adUnitId) = 0;
    virtual void HideMRec(const std::string& adUnitId) = 0;
    virtual void DestroyMRec(const std::string& adUnitId) = 0;
    virtual void LoadMRec(const std::string& adUnitId) = 0;
    virtual void StartMRecAutoRefresh(const std::string& adUnitId) = 0;
    virtual void StopMRecAutoRefresh(const std::string& adUnitId) = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement, const std::string& customData) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement, const std::string& customData) = 0;

    virtual void LoadAppOpenAd(const std::string& adUnitId) = 0;
    virtual bool IsAppOpenAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowAppOpenAd(const std::string& adUnitId, const std::string& placement, const std::string& customData) = 0;

    virtual MaxAdEvents& Banner() = 0;
    virtual MaxAdEvents& MRec() = 0;
    virtual MaxAdEvents& Interstitial() = 0;
    virtual MaxAdEvents& Rewarded() = 0;
    virtual MaxAdEvents& AppOpen() = 0;
};

} // namespace platform
