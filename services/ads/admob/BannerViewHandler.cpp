/*
 * Keeps one banner view going: each view starts loading as soon as it is made, and a failed load
 * drops the view and starts a coroutine that makes another later. While that retry waits there is
 * no view, so the methods that use the view check for null first. ShowBanner and HideBanner also
 * steer the waiting coroutine, through isHidden.
 */
#include "services/ads/admob/BannerViewHandler.h"

#include "engine/log/Log.h"
#include "engine/runtime/Clock.h"
#include "engine/tasks/Awaitables.h"

#include <algorithm>
#include <utility>

namespace services {

BannerViewHandler::BannerViewHandler(std::shared_ptr<platform::IMobileAdsSdk> sdk_, std::string adId_,
                                     platform::AdSize adSize_, int x_, int y_, ViewEvents events_)
    : sdk(std::move(sdk_)), adId(std::move(adId_)), adSize(adSize_), x(x_), y(y_), events(std::move(events_)) {
    retryTime = 0;
    CreateBanner();
}

BannerViewHandler::~BannerViewHandler() { CancelRetry(); }

void BannerViewHandler::CreateBanner() {
    bannerView = sdk->CreateBannerView(adId, adSize, x, y);
    bannerView->LoadAd(platform::AdRequest{});
    viewSubscriptions.Add(bannerView->OnBannerAdLoadFailed.Subscribe(
        [this](const platform::LoadAdError& error) { OnBannerLoadFailed(error); }));
    // Calling an empty std::function throws, so a callback the owner left unset gets no
    // subscription.
    if (events.loaded) viewSubscriptions.Add(bannerView->OnBannerAdLoaded.Subscribe([this] { events.loaded(); }));
    if (events.loadFailed) {
        viewSubscriptions.Add(bannerView->OnBannerAdLoadFailed.Subscribe(
            [this](const platform::LoadAdError& error) { events.loadFailed(error); }));
    }
    if (events.clicked) viewSubscriptions.Add(bannerView->OnAdClicked.Subscribe([this] { events.clicked(); }));
    if (events.paid) {
        viewSubscriptions.Add(bannerView->OnAdPaid.Subscribe([this](const platform::AdValue& value) { events.paid(value); }));
    }
    lastTimeCreateBanner = engine::Clock::Current().Monotonic();
}

void BannerViewHandler::ShowBanner() {
    // Shown again: a pending retry may make the view now.
    isHidden = false;
    if (bannerView == nullptr) return;
    bannerView->SetPosition(x, y);
    bannerView->Show();
}

void BannerViewHandler::HideBanner() {
    isHidden = true;
    if (bannerView != nullptr) bannerView->Hide();
}

void BannerViewHandler::CancelRetry() {
    if (retryLoadCts == nullptr) return;
    retryLoadCts->Cancel();
    retryLoadCts.reset();
}

void BannerViewHandler::DestroyBanner() {
    if (bannerView == nullptr) return;
    CancelRetry();
    viewSubscriptions.EndAll();
    bannerView->Destroy();
    bannerView.reset();
}

void BannerViewHandler::CreateBannerIfNeed() {
    // The age counts from the last CreateBanner, not from a successful load: at 59 minutes this
    // returns and leaves even a waiting retry alone, at 60 it starts over.
    if (engine::Clock::Current().Monotonic() - lastTimeCreateBanner < minTimeRecreateBanner) return;
    DestroyBanner();
    // A handler waiting to retry has no view for DestroyBanner to end: its retry would make a second one.
    CancelRetry();
    retryTime = 0;
    CreateBanner();
}

void BannerViewHandler::UpdatePosition(int x_, int y_) {
    x = x_;
    y = y_;
}

void BannerViewHandler::OnBannerLoadFailed(const platform::LoadAdError&) {
    engine::Log::Info("orvLog: AdMobWrapper: banner load failed");
    DestroyBanner();
    // With retryTime at 3 the wait is 1 << 3 = 8 s; at 12 and above it stays 1 << 12 = 4096 s.
    const std::chrono::seconds wait{1LL << std::min(retryTime, kMaxRetryExponent)};
    ++retryTime;
    retryLoadCts = std::make_unique<engine::CancellationTokenSource>();
    RetryLoad(wait, retryLoadCts->Token()).Forget();
}

// Both waits take the same token, so CancelRetry reaches the coroutine during the delay as well as
// while the banner is hidden.
engine::Task<void> BannerViewHandler::RetryLoad(std::chrono::seconds wait, engine::CancellationToken token) {
    co_await engine::Delay(wait, engine::DelayType::Realtime, engine::LoopTiming::Update, token);
    co_await engine::WaitUntil([this] { return !isHidden; }, engine::LoopTiming::Update, token);
    // This wait is over, so its source goes before the new view is made and a later CancelRetry
    // finds nothing pending.
    retryLoadCts.reset();
    CreateBanner();
}

} // namespace services
