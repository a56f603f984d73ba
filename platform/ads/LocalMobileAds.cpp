/*
 * Plays the second network's ads from scripts. LocalMobileAds hands one shared MobileAdsCore to
 * each view and full-screen ad, so they draw on the same scripts, load counts, response numbers
 * and dispatcher, and on one flag that keeps two full-screen ads from showing together. A load
 * takes its scripted answer at the call and delivers it later: a banner view reports through its
 * own events, while a full-screen load passes a new ad object to the callback. Delivered steps
 * hold views and ads weakly, so pending work does not keep them alive.
 */
#include "platform/ads/LocalMobileAds.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

// Searches in order and returns the first match. A key with an empty value gives an empty string,
// which differs from the nullopt of a missing key.
std::optional<std::string> AdRequest::Extra(const std::string& key) const {
    for (const auto& [name, value] : Extras) {
        if (name == key) return value;
    }
    return std::nullopt;
}

// The counter goes up before use, so the first id is local-response-1. Banners and full-screen ads
// count on the same core, which keeps ids distinct among them. The one adapter is both the loaded
// adapter and the whole adapter list.
ResponseInfo MobileAdsCore::NextResponse() {
    AdapterResponseInfo adapter{adSourceName, "local-source", "LocalAdapter"};
    return ResponseInfo{"local-response-" + std::to_string(++nextResponse), adapter, {adapter}};
}

namespace {

// Amounts are in millionths of the currency unit: a revenue of 0.0125 becomes 12500. Rounding
// matters because a product just below a whole number would lose one unit if truncated.
AdValue ValueOf(double revenue) { return AdValue{std::llround(revenue * 1'000'000.0), "USD"}; }

// One full-screen ad: shown once, then spent.
template <class Interface>
class LocalFullScreenAd : public Interface, public std::enable_shared_from_this<LocalFullScreenAd<Interface>> {
public:
    LocalFullScreenAd(std::shared_ptr<MobileAdsCore> core, AdFamily family, ResponseInfo response)
        : core_(std::move(core)), family_(family), response_(std::move(response)) {}

    // Turns false as soon as a show is accepted, so an ad whose show then fails is spent too. It
    // says nothing about other ads being up; Play checks that separately.
    bool CanShowAd() const override { return !spent_ && !destroyed_; }
    // Blocks later shows only. A show already under way keeps raising its events for as long as
    // the ad object lives.
    void Destroy() override { destroyed_ = true; }
    std::optional<ResponseInfo> GetResponseInfo() const override { return response_; }

protected:
    // Either refuses the show with a failure event or marks the ad spent and hands the scripted
    // steps to RunAdShow. The ad must be owned by a shared_ptr, or shared_from_this throws.
    void Play(std::function<void(const Reward&)> onReward) {
        const std::weak_ptr<LocalFullScreenAd> weak = this->shared_from_this();
        auto& dispatcher = core_->dispatcher;
        if (!CanShowAd() || core_->showingFullScreen) {
            // Showing the same ad again during its own show gives the "already been used" text,
            // since spent_ is tested first; a destroyed ad gets that text too. An ad refused
            // because another is up stays unspent and can be shown later.
            const std::string message = CanShowAd() ? "Another ad is showing" : "Ad has already been used";
            dispatcher.After(0.0f, [weak, message] {
                if (auto ad = weak.lock()) ad->OnAdFullScreenContentFailed.Invoke(AdError{1, message});
            });
            return;
        }
        // Both flags are set before any step is handed over, so a further Show is refused from
        // here on. Refused shows have already returned and use up no show script.
        spent_ = true;
        core_->showingFullScreen = true;
        const auto script = core_->scripts.NextShow(family_);
        AdShowSteps steps;
        steps.failed = [weak](const std::string& error) {
            if (auto ad = weak.lock()) {
                // Cleared before the event, so a handler can show another ad from inside it.
                ad->core_->showingFullScreen = false;
                ad->OnAdFullScreenContentFailed.Invoke(AdError{1, error});
            }
        };
        steps.displayed = [weak] {
            if (auto ad = weak.lock()) {
                ad->OnAdFullScreenContentOpened.Invoke();
                ad->OnAdImpressionRecorded.Invoke();
            }
        };
        steps.paid = [weak, value = ValueOf(script.revenue)] {
            if (auto ad = weak.lock()) ad->OnAdPaid.Invoke(value);
        };
        steps.clicked = [weak] {
            if (auto ad = weak.lock()) ad->OnAdClicked.Invoke();
        };
        // Not tied to the ad object: the reward is still paid if the caller has let go of the ad
        // during the show. The function is empty for the families without a reward, hence the
        // test.
        steps.rewarded = [onReward = std::move(onReward)] {
            if (onReward) onReward(Reward{"coins", 1.0});
        };
        // Holds the core itself, so the flag is cleared even if the ad is gone by now. Otherwise
        // an ad released during its show would block the ones after it.
        steps.closed = [weak, core = core_] {
            core->showingFullScreen = false;
            if (auto ad = weak.lock()) ad->OnAdFullScreenContentClosed.Invoke();
        };
        RunAdShow(dispatcher, script, family_ == AdFamily::Rewarded, std::move(steps));
    }

private:
    // Shared, so an ad can outlive the LocalMobileAds that loaded it and still be shown.
    std::shared_ptr<MobileAdsCore> core_;
    AdFamily family_;
    ResponseInfo response_;
    bool spent_ = false;
    bool destroyed_ = false;
};

class LocalInterstitialAd final : public LocalFullScreenAd<IInterstitialAd> {
public:
    using LocalFullScreenAd::LocalFullScreenAd;
    void Show() override { Play({}); }
};

class LocalRewardedAd final : public LocalFullScreenAd<IRewardedAd> {
public:
    using LocalFullScreenAd::LocalFullScreenAd;
    void Show(std::function<void(const Reward&)> onUserEarnedReward) override { Play(std::move(onUserEarnedReward)); }
};

class LocalAppOpenAd final : public LocalFullScreenAd<IAppOpenAd> {
public:
    using LocalFullScreenAd::LocalFullScreenAd;
    void Show() override { Play({}); }
};

} // namespace

// Banner views.

LocalBannerView::LocalBannerView(std::shared_ptr<MobileAdsCore> core, std::string adUnitId, AdSize size, AdFamily family)
    : core_(std::move(core)), adUnitId_(std::move(adUnitId)), size_(size), family_(family) {}

// Each call is recorded, counted and given its own answer, but overlapping calls end in one
// result. With two calls before the first delivery, the count is 2; the first answer clears
// loading_ and the second then finds it false and is dropped. A failed reload leaves an earlier ad
// and its response in place.
void LocalBannerView::LoadAd(const AdRequest& request) {
    if (destroyed_) return;
    requests_.push_back(request);
    ++core_->loadRequests[static_cast<std::size_t>(family_)];
    loading_ = true;
    const auto answer = core_->scripts.Loads(family_).Next();
    const std::weak_ptr<LocalBannerView> weak = shared_from_this();
    core_->dispatcher.Deliver(answer, [weak, answer] {
        const auto view = weak.lock();
        if (view == nullptr || view->destroyed_ || !view->loading_) return;
        view->loading_ = false;
        if (!answer.succeeds) {
            view->OnBannerAdLoadFailed.Invoke(LoadAdError{3, answer.error});
            return;
        }
        view->loaded_ = true;
        // A new ad earns a new impression, so this is reset on each successful load.
        view->impressionPaid_ = false;
        // Set before the event, so a handler that calls GetResponseInfo sees this ad's response
        // and not the previous one.
        view->response_ = view->core_->NextResponse();
        view->OnBannerAdLoaded.Invoke();
        // Views start visible, so a first load pays without a call to Show. The test comes after
        // the event, so a handler that hides the view holds the impression back until the next
        // Show.
        if (view->visible_) view->PayImpression();
    });
}

// Before a load has succeeded this only notes the wish; the impression is then paid when the ad
// arrives.
void LocalBannerView::Show() {
    visible_ = true;
    if (loaded_) PayImpression();
}

// Clearing loading_ makes an answer still on its way be ignored. The object itself stays in the
// SDK's list, so tests can still inspect it.
void LocalBannerView::Destroy() {
    destroyed_ = true;
    visible_ = false;
    loading_ = false;
}

void LocalBannerView::SetPosition(AdPosition position) { anchor_ = position; }

// Dropping the anchor marks the coordinates as the ones in force. The anchor overload leaves x_
// and y_ as they were, so read them only while Anchor is empty.
void LocalBannerView::SetPosition(int x, int y) {
    anchor_.reset();
    x_ = x;
    y_ = y;
}

// The flag is set before the events are queued, so Show, Hide, Show on one loaded ad pays once.
// The revenue comes from the family's next show script, taken now. Hiding the view afterwards does
// not cancel the events, but destroying it does.
void LocalBannerView::PayImpression() {
    if (impressionPaid_ || destroyed_) return;
    impressionPaid_ = true;
    const auto value = ValueOf(core_->scripts.NextShow(family_).revenue);
    const std::weak_ptr<LocalBannerView> weak = shared_from_this();
    core_->dispatcher.After(0.0f, [weak, value] {
        if (auto view = weak.lock(); view != nullptr && !view->destroyed_) {
            view->OnAdImpressionRecorded.Invoke();
            view->OnAdPaid.Invoke(value);
        }
    });
}

// Raised directly on the caller's thread, not through the dispatcher, and without asking whether
// the view is loaded or visible. The two methods below work the same way.
void LocalBannerView::Click() {
    if (!destroyed_) OnAdClicked.Invoke();
}

void LocalBannerView::OpenFullScreenContent() {
    if (!destroyed_) OnAdFullScreenContentOpened.Invoke();
}

void LocalBannerView::CloseFullScreenContent() {
    if (!destroyed_) OnAdFullScreenContentClosed.Invoke();
}

// The SDK.

LocalMobileAds::LocalMobileAds(engine::Runtime& runtime) : core_(std::make_shared<MobileAdsCore>(runtime)) {}

void LocalMobileAds::SetRaiseAdEventsOnMainThread(bool onMainThread) {
    core_->dispatcher.SetCallbackThread(onMainThread ? CallbackThread::Main : CallbackThread::Sdk);
}

bool LocalMobileAds::RaisesAdEventsOnMainThread() const {
    return core_->dispatcher.GetCallbackThread() == CallbackThread::Main;
}

void LocalMobileAds::Initialize(std::function<void(const InitializationStatus&)> onInitialized) {
    const auto answer = initAnswers_.Next();
    core_->dispatcher.Deliver(answer, [this, onInitialized = std::move(onInitialized)] {
        // Set before the callback runs, so IsInitialized is already true inside it.
        initialized_ = true;
        engine::Log::Info("MobileAds: initialized");
        if (onInitialized) onInitialized(InitializationStatus{{{"LocalAdapter", true}}});
    });
}

// The size alone picks the family, and with it the scripts and the load count: a medium rectangle
// counts as an MREC, other sizes as a banner. The new view is empty until LoadAd is called. views_
// keeps a share of it, so it lives on if the caller drops its own.
std::shared_ptr<IBannerView> LocalMobileAds::CreateBannerView(const std::string& adUnitId, AdSize size, AdPosition position) {
    const auto family = size == AdSize::MediumRectangle() ? AdFamily::MRec : AdFamily::Banner;
    auto view = std::make_shared<LocalBannerView>(core_, adUnitId, size, family);
    view->SetPosition(position);
    views_.push_back(view);
    return view;
}

std::shared_ptr<IBannerView> LocalMobileAds::CreateBannerView(const std::string& adUnitId, AdSize size, int x, int y) {
    const auto family = size == AdSize::MediumRectangle() ? AdFamily::MRec : AdFamily::Banner;
    auto view = std::make_shared<LocalBannerView>(core_, adUnitId, size, family);
    view->SetPosition(x, y);
    views_.push_back(view);
    return view;
}

AdSize LocalMobileAds::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) const {
    const int span = width == AdSize::FullWidth ? screenWidth_ : width;
    // A phone's anchored adaptive banner: about 15 % of its width tall, within 50 to 90 points.
    return AdSize{span, std::clamp(span * 15 / 100, 50, 90)};
}

// The answer is taken at the call, so scripted answers match requests in the order they were made,
// whatever their delays. The callback gets either an ad and no error or a null ad and an error.
// With an empty callback the request still counts and uses up an answer, but no ad is made.
template <class Ad, class Local>
void LocalMobileAds::LoadFullScreen(AdFamily family, AdLoadCallback<Ad> callback) {
    ++core_->loadRequests[static_cast<std::size_t>(family)];
    const auto answer = core_->scripts.Loads(family).Next();
    core_->dispatcher.Deliver(answer, [core = core_, family, answer, callback = std::move(callback)] {
        if (!callback) return;
        if (!answer.succeeds) {
            callback(nullptr, LoadAdError{3, answer.error});
            return;
        }
        callback(std::make_shared<Local>(core, family, core->NextResponse()), std::nullopt);
    });
}

// The ad unit id and the request are ignored, here and in the two loads below: the outcome depends
// only on the family's script.
void LocalMobileAds::LoadInterstitialAd(const std::string&, const AdRequest&, AdLoadCallback<IInterstitialAd> callback) {
    LoadFullScreen<IInterstitialAd, LocalInterstitialAd>(AdFamily::Interstitial, std::move(callback));
}

void LocalMobileAds::LoadRewardedAd(const std::string&, const AdRequest&, AdLoadCallback<IRewardedAd> callback) {
    LoadFullScreen<IRewardedAd, LocalRewardedAd>(AdFamily::Rewarded, std::move(callback));
}

void LocalMobileAds::LoadAppOpenAd(const std::string&, const AdRequest&, AdLoadCallback<IAppOpenAd> callback) {
    LoadFullScreen<IAppOpenAd, LocalAppOpenAd>(AdFamily::AppOpen, std::move(callback));
}

} // namespace platform
