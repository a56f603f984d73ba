#pragma once

#include "engine/broker/Subscriptions.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "platform/ads/IMobileAds.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace services {

// One MREC view of the second network: made at a point, retried after a failed load (waiting
// 1, 2, 4, 8 ... s of real time and until it is shown again) and renewed when an hour old.
class BannerViewHandler {
public:
    // What the owner wants to hear from every view this handler makes.
    struct ViewEvents {
        std::function<void()> loaded;
        std::function<void(const platform::LoadAdError&)> loadFailed;
        std::function<void()> clicked;
        std::function<void(const platform::AdValue&)> paid;
    };

    static constexpr std::chrono::hours minTimeRecreateBanner{1};
    // 2^12 s is over an hour: past it the wait stops growing, so it can never overflow.
    static constexpr int kMaxRetryExponent = 12;

    BannerViewHandler(std::shared_ptr<platform::IMobileAdsSdk> sdk, std::string adId, platform::AdSize adSize, int x,
                      int y, ViewEvents events);
    ~BannerViewHandler();
    BannerViewHandler(const BannerViewHandler&) = delete;
    BannerViewHandler& operator=(const BannerViewHandler&) = delete;

    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    // Renews the view once it is minTimeRecreateBanner old.
    void CreateBannerIfNeed();
    // Used at the next ShowBanner.
    void UpdatePosition(int x, int y);

    bool HasView() const { return bannerView != nullptr; }
    const std::string& AdId() const { return adId; }
    int RetryTime() const { return retryTime; }

private:
    void CreateBanner();
    void CancelRetry();
    void OnBannerLoadFailed(const platform::LoadAdError& error);
    engine::Task<void> RetryLoad(std::chrono::seconds wait, engine::CancellationToken token);

    std::shared_ptr<platform::IMobileAdsSdk> sdk;
    std::string adId;
    platform::AdSize adSize;
    int x = 0;
    int y = 0;
    ViewEvents events;
    // Monotonic, so a changed device clock cannot renew a view early or never.
    std::chrono::nanoseconds lastTimeCreateBanner{0};
    int retryTime = 0;
    bool isHidden = false;
    std::shared_ptr<platform::IBannerView> bannerView;
    // The handlers on bannerView; after it, so they end before it goes.
    engine::Subscriptions viewSubscriptions;
    std::unique_ptr<engine::CancellationTokenSource> retryLoadCts;
};

} // namespace services
