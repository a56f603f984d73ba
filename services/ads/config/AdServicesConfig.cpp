/*
 * Copies the remote ad values into plain public fields, so readers look at a field instead of
 * asking the remote config. Initialize subscribes and reads once, and each later fetched signal
 * runs the same FetchRemoteConfig, which overwrites the fields in place until Dispose ends the
 * subscription. Nothing here announces a change, so a reader that must follow new values has to
 * read the field again.
 */
#include "services/ads/config/AdServicesConfig.h"

#include "engine/types/RegisterType.h"
#include "services/remoteconfig/IRemoteConfig.h"
#include "services/remoteconfig/RemoteConfigFetchedSucceededSignal.h"
#include "services/remoteconfig/RemoteConfigHelpers.h"
#include "services/remoteconfig/RemoteConfigSetting.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace services {

namespace {

// Every "," splits: empty entries stay and nothing is trimmed, so "" is one empty entry.
std::vector<std::string> SplitAtCommas(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // For "a,,b" the commas at 1 and 2 give "a" and then an empty part, and the loop ends with
    // start at 3.
    for (std::size_t comma = text.find(','); comma != std::string_view::npos; comma = text.find(',', start)) {
        parts.emplace_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    // Adds what follows the last comma, or the whole text when there is none; "a," therefore ends
    // with an empty entry.
    parts.emplace_back(text.substr(start));
    return parts;
}

// A loop period of 0 or less would spin; one second is the shortest.
int AtLeastOneSecond(int seconds) { return std::max(seconds, 1); }

} // namespace

AdServicesConfig::AdServicesConfig(std::shared_ptr<foundation::SignalBus> signalBus,
                                   std::shared_ptr<IRemoteConfig> remoteConfig,
                                   std::shared_ptr<RemoteConfigSetting> remoteConfigSetting)
    : signalBus(std::move(signalBus)), remoteConfig(std::move(remoteConfig)),
      remoteConfigSetting(std::move(remoteConfigSetting)) {}

void AdServicesConfig::Initialize() {
    subscriptions.Add(signalBus->SubscribeScoped<RemoteConfigFetchedSucceededSignal>(
        foundation::SignalBus::Action::Bind(this, &AdServicesConfig::FetchRemoteConfig)));
    // Reading after subscribing also picks up values whose signal was sent before this object
    // listened.
    FetchRemoteConfig();
}

void AdServicesConfig::Dispose() { subscriptions.EndAll(); }

// Can run any number of times: every field is assigned anew and the lists are replaced, not
// appended to.
void AdServicesConfig::FetchRemoteConfig() {
    IRemoteConfig& remote = *remoteConfig;
    const RemoteConfigSetting& setting = *remoteConfigSetting;
    const auto Bool = [&](std::string_view key) {
        return RemoteConfigHelpers::GetBoolRemoteValue(remote, setting, key);
    };
    const auto Int = [&](std::string_view key) { return RemoteConfigHelpers::GetIntRemoteValue(remote, setting, key); };
    const auto Float = [&](std::string_view key) {
        return RemoteConfigHelpers::GetFloatRemoteValue(remote, setting, key);
    };
    // The fetched text need only last through this call, because the split copies each part into
    // its own string.
    const auto List = [&](std::string_view key) {
        return SplitAtCommas(RemoteConfigHelpers::GetStringRemoteValue(remote, setting, key));
    };

    // Must be assigned before the switches below, which read it; moved lower, they would use the
    // value of the previous fetch.
    EnableAds = Bool("enable_ads");
    // With enable_ads false and enable_banner_ad true this is false, so readers need not test
    // EnableAds as well.
    EnableBannerAd = Bool("enable_banner_ad") && EnableAds;
    EnableInterstitialAd = Bool("enable_interstitial_ad") && EnableAds;
    EnableMRECAd = Bool("enable_mrec_ad") && EnableAds;
    EnableAOAAd = Bool("enable_aoa_ad") && EnableAds;
    EnableRewardedAd = Bool("enable_rewarded_ad") && EnableAds;
    EnableRewardedInterstitialAd = Bool("enable_rewarded_interstitial_ad") && EnableAds;
    EnableNativeAd = Bool("enable_native_ad") && EnableAds;
    // A remote 0 or -5 becomes 1, while 30 stays 30. The two MREC intervals below get the same
    // floor; the other numbers are stored as read.
    IntervalLoadAds = AtLeastOneSecond(Int("interval_load_ads"));
    AOALoadingThreshold = Float("aoa_loading_threshold");
    MinPauseSecondToShowAoaAd = Int("min_pause_second_to_show_aoa_ad");
    AOAStartSession = Int("aoa_start_session");
    UseAoaAdmob = Bool("use_aoa_admob");
    AOAResumeAdStartLevel = Int("aoa_resume_start_level");
    AOAResumeAdStartSession = Int("aoa_resume_start_session");
    InterstitialAdInterval = Int("interstitial_ad_interval");
    InterstitialAdStartLevel = Int("interstitial_ad_start_level");
    InterstitialAdActivePlacements = List("interstitial_ad_active_placements");
    DelayFirstInterstitialAdInterval = Int("delay_first_inters_ad_interval");
    DelayFirstInterNewSession = Int("delay_first_inters_new_session");
    ResetInterAdIntervalAfterRewardAd = Bool("reset_inter_ad_interval_after_reward_ad");
    IsIntersInsteadAoaResume = Bool("is_inters_instead_aoa_resume");
    // Keys are looked up by their exact text, so respelling one here would ask for a different
    // key.
    RewardedAdFreePlacements = List("Rewared_ad_free_placements");
    CollapsibleBannerADInterval = Int("colapsible_banner_ad_interval");
    CollapsibleBannerExpandOnRefreshInterval = Int("collapsible_banner_expand_on_refresh_interval");
    EnableCollapsibleBannerFallback = Bool("enable_collapsible_banner_fallback");
    CollapsibleBannerAutoRefreshEnabled = Bool("collapsible_banner_auto_refresh_enabled");
    CollapsibleBannerExpandOnRefreshEnabled = Bool("collapsible_banner_expand_on_refresh_enabled");
    EnableMrecRefreshInterval = Bool("enable_mrec_refresh_interval");
    MrecRefreshInterval = AtLeastOneSecond(Int("mrec_refresh_interval"));
    EnableCollapsibleMrec = Bool("enable_collapsible_mrec");
    CollapsibleMrecInterval = AtLeastOneSecond(Int("collapsible_mrec_interval"));
    CollapsibleMrecDisplayTime = Int("collapsible_mrec_display_time");
    EnableCollapsibleBanner = Bool("enable_collapsible_banner");
}

ENGINE_REGISTER_TYPE(AdServicesConfig, "Vusk.Ads.") {
    module.Class<AdServicesConfig>(names).Interface<foundation::IInitializable, engine::di::IDisposable>();
}

} // namespace services
