#pragma once

#include "engine/broker/Subscriptions.h"
#include "engine/di/Deps.h"
#include "engine/di/EntryPoints.h"
#include "foundation/di/IInitializable.h"
#include "foundation/signals/SignalBus.h"
#include "services/remoteconfig/IRemoteConfig.h"
#include "services/remoteconfig/RemoteConfigSetting.h"

#include <memory>
#include <string>
#include <vector>

namespace services {

// The remote ad switches, intervals and thresholds the ad facade applies, read through the
// remote-config table at start and again whenever remote values arrive. Until then every value is
// false, 0 or empty.
class AdServicesConfig : public foundation::IInitializable, public engine::di::IDisposable {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, IRemoteConfig, RemoteConfigSetting>;

    AdServicesConfig(std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<IRemoteConfig> remoteConfig,
                     std::shared_ptr<RemoteConfigSetting> remoteConfigSetting);

    // Subscribes to RemoteConfigFetchedSucceededSignal, then reads once.
    void Initialize() override;
    void Dispose() override;
    void FetchRemoteConfig();

    bool EnableAds = false;
    // Each ANDed with EnableAds.
    bool EnableBannerAd = false;
    bool EnableInterstitialAd = false;
    bool EnableMRECAd = false;
    bool EnableAOAAd = false;
    bool EnableRewardedAd = false;
    bool EnableRewardedInterstitialAd = false;
    bool EnableNativeAd = false;
    // Seconds between preload passes; at least 1.
    int IntervalLoadAds = 0;
    float AOALoadingThreshold = 0.0f;
    int MinPauseSecondToShowAoaAd = 0;
    int AOAStartSession = 0;
    bool UseAoaAdmob = false;
    int AOAResumeAdStartLevel = 0;
    int AOAResumeAdStartSession = 0;
    // Seconds; 0 means no pacing.
    int InterstitialAdInterval = 0;
    int InterstitialAdStartLevel = 0;
    std::vector<std::string> InterstitialAdActivePlacements;
    int DelayFirstInterstitialAdInterval = 0;
    int DelayFirstInterNewSession = 0;
    bool ResetInterAdIntervalAfterRewardAd = false;
    bool IsIntersInsteadAoaResume = false;
    std::vector<std::string> RewardedAdFreePlacements;
    int CollapsibleBannerADInterval = 0;
    int CollapsibleBannerExpandOnRefreshInterval = 0;
    bool EnableCollapsibleBannerFallback = false;
    bool CollapsibleBannerAutoRefreshEnabled = false;
    bool CollapsibleBannerExpandOnRefreshEnabled = false;
    bool EnableMrecRefreshInterval = false;
    // Seconds; at least 1.
    int MrecRefreshInterval = 0;
    bool EnableCollapsibleMrec = false;
    // Seconds; at least 1.
    int CollapsibleMrecInterval = 0;
    int CollapsibleMrecDisplayTime = 0;
    bool EnableCollapsibleBanner = false;

private:
    std::shared_ptr<foundation::SignalBus> signalBus;
    std::shared_ptr<IRemoteConfig> remoteConfig;
    std::shared_ptr<RemoteConfigSetting> remoteConfigSetting;
    engine::Subscriptions subscriptions;
};

} // namespace services
