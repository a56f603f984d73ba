#pragma once

#include "engine/broker/Subscriptions.h"
#include "engine/di/Deps.h"
#include "engine/di/EntryPoints.h"
#include "engine/tasks/Lifespan.h"
#include "engine/tasks/Task.h"
#include "foundation/di/IInitializable.h"

#include <memory>
#include <string>
#include <vector>

namespace foundation {
class SignalBus;
}

namespace services {

class AdServicesConfig;
class IAOAAdService;
class IAdLoadService;
class IAnalyticServices;
struct InterstitialAdClosedSignal;
struct RewardedAdCompletedSignal;
struct RewardedSkippedSignal;
class UnScaleInGameStopWatch;
class UnScaleInGameStopWatchManager;

// Keeps interstitial and rewarded ads loaded on every network: a pass every IntervalLoadAds
// seconds of game time over the services whose ads are not removed, a reload of a placement as
// soon as its ad was used, and, each frame, how long each requested ad took to become ready.
class PreloadAdService : public foundation::IInitializable, public engine::di::ITickable, public engine::di::IDisposable {
public:
    using Dependencies = engine::di::Deps<engine::di::All<IAdLoadService>, AdServicesConfig, foundation::SignalBus,
                                          IAnalyticServices, engine::di::All<IAOAAdService>, UnScaleInGameStopWatchManager>;
    PreloadAdService(std::vector<std::shared_ptr<IAdLoadService>> adLoadServices,
                     std::shared_ptr<AdServicesConfig> adServicesConfig, std::shared_ptr<foundation::SignalBus> signalBus,
                     std::shared_ptr<IAnalyticServices> analyticServices,
                     std::vector<std::shared_ptr<IAOAAdService>> aOaAdServices,
                     std::shared_ptr<UnScaleInGameStopWatchManager> unScaleInGameStopWatchManager);

    void Initialize() override;
    void Tick() override;
    // Ends the reloads and the preload loop.
    void Dispose() override;

    // One pass over every service whose ads are not removed.
    void LoadAllAds();

private:
    using Watch = std::shared_ptr<UnScaleInGameStopWatch>;
    struct Pending {
        std::shared_ptr<IAdLoadService> service;
        std::string placement;
        Watch stopwatch;
    };
    struct AppOpenWatch {
        std::shared_ptr<IAOAAdService> service;
        Watch stopwatch;
    };

    engine::Task<void> LoadAdsInterval();
    void LoadAllInterstitials(const std::shared_ptr<IAdLoadService>& service);
    void LoadAllRewarded(const std::shared_ptr<IAdLoadService>& service);
    void LoadInterstitial(const std::shared_ptr<IAdLoadService>& service, const std::string& placement);
    void LoadRewarded(const std::shared_ptr<IAdLoadService>& service, const std::string& placement);
    void OnInterstitialAdClosed(const InterstitialAdClosedSignal& signal);
    void OnRewardedAdCompleted(const RewardedAdCompletedSignal& signal);
    void OnRewardedSkipped(const RewardedSkippedSignal& signal);
    void StartWatch(std::vector<Pending>& pending, const std::shared_ptr<IAdLoadService>& service,
                    const std::string& placement);
    template <class Event, class IsReady>
    void ReportReady(std::vector<Pending>& pending, IsReady isReady);

    std::vector<std::shared_ptr<IAdLoadService>> adLoadServices;
    std::shared_ptr<AdServicesConfig> adServicesConfig;
    std::shared_ptr<foundation::SignalBus> signalBus;
    std::shared_ptr<IAnalyticServices> analyticServices;
    std::vector<std::shared_ptr<IAOAAdService>> aOaAdServices;
    std::shared_ptr<UnScaleInGameStopWatchManager> unScaleInGameStopWatchManager;
    // In the order the pairs were first requested.
    std::vector<Pending> interstitialAdStopwatch;
    std::vector<Pending> rewardAdStopwatch;
    std::vector<AppOpenWatch> aoaAdStartTime;

    engine::Subscriptions subscriptions;
    engine::Lifespan lifespan;
};

} // namespace services
