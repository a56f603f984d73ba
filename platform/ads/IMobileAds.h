#pragma once

#include "engine/events/Action.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The second ad network's SDK: banner views (anchored or at a point), and interstitial, rewarded
// and app-open ads loaded by ad unit id and shown once each.

// Numbered like the game's banner anchors 0-5.
enum class AdPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };

// Density-independent points.
struct AdSize {
    static constexpr int FullWidth = -1;
    int Width = 0;
    int Height = 0;
    static AdSize Banner() { return {320, 50}; }
    static AdSize MediumRectangle() { return {300, 250}; }
    bool operator==(const AdSize&) const = default;
};

struct AdRequest {
    // Network extras in the order they were added (the collapsible banner's "collapsible" and
    // "collapsible_request_id", for one).
    std::vector<std::pair<std::string, std::string>> Extras;
    std::optional<std::string> Extra(const std::string& key) const;
};

struct AdError {
    int Code = 0;
    std::string Message;
    const std::string& GetMessage() const { return Message; }
};
using LoadAdError = AdError;

// A paid impression: Value in millionths of the currency unit.
struct AdValue {
    std::int64_t Value = 0;
    std::string CurrencyCode = "USD";
};

struct Reward {
    std::string Type;
    double Amount = 0.0;
};

// Which network of the mediation chain filled the request.
struct AdapterResponseInfo {
    std::string AdSourceName;
    std::string AdSourceId;
    std::string AdapterClassName;
};

struct ResponseInfo {
    std::string ResponseId;
    std::optional<AdapterResponseInfo> LoadedAdapterResponseInfo;
    std::vector<AdapterResponseInfo> AdapterResponseInfoList;
};

struct InitializationStatus {
    // Adapter class name -> ready.
    std::vector<std::pair<std::string, bool>> Adapters;
};

class IBannerView {
public:
    virtual ~IBannerView() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual void SetPosition(AdPosition position) = 0;
    virtual void SetPosition(int x, int y) = 0;
    virtual std::optional<ResponseInfo> GetResponseInfo() const = 0;

    engine::Action<> OnBannerAdLoaded;
    engine::Action<LoadAdError> OnBannerAdLoadFailed;
    engine::Action<> OnAdFullScreenContentOpened;
    engine::Action<> OnAdFullScreenContentClosed;
    engine::Action<> OnAdClicked;
    engine::Action<> OnAdImpressionRecorded;
    engine::Action<AdValue> OnAdPaid;
};

// What every full-screen ad has.
class IFullScreenAd {
public:
    virtual ~IFullScreenAd() = default;
    // Loaded, not shown yet and not destroyed.
    virtual bool CanShowAd() const = 0;
    virtual void Destroy() = 0;
    virtual std::optional<ResponseInfo> GetResponseInfo() const = 0;

    engine::Action<> OnAdFullScreenContentOpened;
    engine::Action<> OnAdFullScreenContentClosed;
    engine::Action<AdError> OnAdFullScreenContentFailed;
    engine::Action<> OnAdClicked;
    engine::Action<> OnAdImpressionRecorded;
    engine::Action<AdValue> OnAdPaid;
};

class IInterstitialAd : public IFullScreenAd {
public:
    virtual void Show() = 0;
};

class IRewardedAd : public IFullScreenAd {
public:
    // onUserEarnedReward runs when the user has watched long enough for the reward.
    virtual void Show(std::function<void(const Reward&)> onUserEarnedReward) = 0;
};

class IAppOpenAd : public IFullScreenAd {
public:
    virtual void Show() = 0;
};

template <class Ad>
using AdLoadCallback = std::function<void(std::shared_ptr<Ad> ad, std::optional<LoadAdError> error)>;

class IMobileAdsSdk {
public:
    virtual ~IMobileAdsSdk() = default;

    // Whether ad events and load callbacks are raised on the main thread (off: on the SDK's own
    // threads, as the real SDK does until told otherwise). Set before Initialize.
    virtual void SetRaiseAdEventsOnMainThread(bool onMainThread) = 0;
    virtual void Initialize(std::function<void(const InitializationStatus&)> onInitialized) = 0;

    virtual std::shared_ptr<IBannerView> CreateBannerView(const std::string& adUnitId, AdSize size, AdPosition position) = 0;
    virtual std::shared_ptr<IBannerView> CreateBannerView(const std::string& adUnitId, AdSize size, int x, int y) = 0;
    // The anchored adaptive banner size for the current orientation; width may be AdSize::FullWidth.
    virtual AdSize GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) const = 0;

    virtual void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request, AdLoadCallback<IInterstitialAd> callback) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId, const AdRequest& request, AdLoadCallback<IRewardedAd> callback) = 0;
    virtual void LoadAppOpenAd(const std::string& adUnitId, const AdRequest& request, AdLoadCallback<IAppOpenAd> callback) = 0;
};

} // namespace platform
