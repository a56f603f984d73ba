#pragma once

#include "platform/ads/AdScripts.h"
#include "platform/ads/IMobileAds.h"
#include "platform/sdk/SdkDispatcher.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace platform {

// What the Linux stand-ins of the second network share: the dispatcher, the scripts and the
// answers' network name.
struct MobileAdsCore {
    explicit MobileAdsCore(engine::Runtime& runtime) : dispatcher(runtime, CallbackThread::Sdk) {}

    AdFamilyScripts scripts;
    std::string adSourceName = "AdMob Network";
    std::array<std::size_t, kAdFamilyCount> loadRequests{};
    bool showingFullScreen = false;
    int nextResponse = 0;
    SdkDispatcher dispatcher;

    ResponseInfo NextResponse();
};

// A banner view as the Linux stand-in keeps it, with test controls for what the user does.
class LocalBannerView final : public IBannerView, public std::enable_shared_from_this<LocalBannerView> {
public:
    LocalBannerView(std::shared_ptr<MobileAdsCore> core, std::string adUnitId, AdSize size, AdFamily family);

    void LoadAd(const AdRequest& request) override;
    void Show() override;
    void Hide() override { visible_ = false; }
    void Destroy() override;
    void SetPosition(AdPosition position) override;
    void SetPosition(int x, int y) override;
    std::optional<ResponseInfo> GetResponseInfo() const override { return response_; }

    // Test controls: the user taps the view, opens its full-screen content (an expanded
    // collapsible banner) or closes it again.
    void Click();
    void OpenFullScreenContent();
    void CloseFullScreenContent();

    const std::string& AdUnitId() const { return adUnitId_; }
    AdSize Size() const { return size_; }
    std::optional<AdPosition> Anchor() const { return anchor_; }
    int X() const { return x_; }
    int Y() const { return y_; }
    bool IsVisible() const { return visible_; }
    bool IsLoaded() const { return loaded_; }
    bool IsDestroyed() const { return destroyed_; }
    const std::vector<AdRequest>& Requests() const { return requests_; }

private:
    void PayImpression();

    std::shared_ptr<MobileAdsCore> core_;
    std::string adUnitId_;
    AdSize size_;
    AdFamily family_;
    std::optional<AdPosition> anchor_;
    int x_ = 0, y_ = 0;
    bool visible_ = true;
    bool loaded_ = false;
    bool loading_ = false;
    bool destroyed_ = false;
    bool impressionPaid_ = false;
    std::optional<ResponseInfo> response_;
    std::vector<AdRequest> requests_;
};

// The second network's SDK on Linux. Views and ads load and shows play out as scripted (by
// default: loaded at the next frame, displayed at once, paid, rewarded and closed 5 s later).
// Until SetRaiseAdEventsOnMainThread(true), answers scripted OnWorker arrive on a worker thread,
// as the real SDK's do.
class LocalMobileAds final : public IMobileAdsSdk {
public:
    explicit LocalMobileAds(engine::Runtime& runtime);

    void SetRaiseAdEventsOnMainThread(bool onMainThread) override;
    void Initialize(std::function<void(const InitializationStatus&)> onInitialized) override;

    std::shared_ptr<IBannerView> CreateBannerView(const std::string& adUnitId, AdSize size, AdPosition position) override;
    std::shared_ptr<IBannerView> CreateBannerView(const std::string& adUnitId, AdSize size, int x, int y) override;
    AdSize GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) const override;

    void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request, AdLoadCallback<IInterstitialAd> callback) override;
    void LoadRewardedAd(const std::string& adUnitId, const AdRequest& request, AdLoadCallback<IRewardedAd> callback) override;
    void LoadAppOpenAd(const std::string& adUnitId, const AdRequest& request, AdLoadCallback<IAppOpenAd> callback) override;

    // Test controls.
    AnswerScript& InitAnswers() { return initAnswers_; }
    AdFamilyScripts& Scripts() { return core_->scripts; }
    void SetAdSourceName(std::string name) { core_->adSourceName = std::move(name); }
    // The screen's width in points, which the adaptive banner spans.
    void SetScreenWidth(int points) { screenWidth_ = points; }

    // What the SDK was asked.
    bool IsInitialized() const { return initialized_; }
    bool RaisesAdEventsOnMainThread() const;
    const std::vector<std::shared_ptr<LocalBannerView>>& BannerViews() const { return views_; }
    std::size_t LoadRequests(AdFamily family) const { return core_->loadRequests[static_cast<std::size_t>(family)]; }
    bool IsShowingFullScreenAd() const { return core_->showingFullScreen; }

private:
    template <class Ad, class Local>
    void LoadFullScreen(AdFamily family, AdLoadCallback<Ad> callback);

    std::shared_ptr<MobileAdsCore> core_;
    AnswerScript initAnswers_;
    bool initialized_ = false;
    int screenWidth_ = 392;
    std::vector<std::shared_ptr<LocalBannerView>> views_;
};

} // namespace platform
