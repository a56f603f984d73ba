/*
 * Answers ad requests with log lines instead of ads. Two calls have real effects: ShowRewardedAd
 * grants the reward by running its callback, and RemoveAds stores a preference that IsRemoveAds
 * later looks for.
 */
#include "services/ads/dummy/DummyAdServiceIml.h"

#include "engine/text/Format.h"
#include "engine/types/Describe.h"
#include "engine/types/RegisterType.h"
#include "platform/prefs/PreferenceStore.h"

#include <utility>

namespace services {

DummyAdServiceIml::DummyAdServiceIml(std::shared_ptr<foundation::ILogService> logService)
    : logService(std::move(logService)) {}

// Width and height are ignored; only the position's enumerator name reaches the log.
void DummyAdServiceIml::ShowBannerAd(BannerAdsPosition bannerAdsPosition, int, int) {
    logService->Log(engine::Format("Dummy show banner ad ay {0}", engine::EnumToString(bannerAdsPosition)),
                    foundation::LogLevel::LOG);
}

void DummyAdServiceIml::HideBannedAd() { logService->Log("Dummy hide banner ad", foundation::LogLevel::LOG); }

void DummyAdServiceIml::DestroyBannerAd() { logService->Log("Dummy destroy banner ad", foundation::LogLevel::LOG); }

void DummyAdServiceIml::ShowInterstitialAd(const std::string& place) {
    logService->Log("Dummy show Interstitial ad at " + place, foundation::LogLevel::LOG);
}

void DummyAdServiceIml::ShowRewardedAd(const std::string& place, std::function<void()> onCompleted,
                                       std::function<void()>) {
    const bool hasCallback = static_cast<bool>(onCompleted);
    // The callback runs before the log line, so anything it logs comes first. With place "Shop"
    // the line ends "at Shop then do Action"; without a callback it ends after "then do ".
    if (hasCallback) onCompleted();
    // A callback prints as its kind; none prints as nothing.
    logService->Log(engine::Format("Dummy show Reward ad at {0} then do {1}", place, hasCallback ? "Action" : ""),
                    foundation::LogLevel::LOG);
}

void DummyAdServiceIml::RemoveAds() {
    platform::PreferenceStore::Default()->SetInt(RemoveAdsKey, -1);
    logService->Log("Dummy remove Ads", foundation::LogLevel::LOG);
}

// Only the key's presence counts, so the -1 written by RemoveAds is never read, and a stored 0
// would also mean removed.
bool DummyAdServiceIml::IsRemoveAds() { return platform::PreferenceStore::Default()->HasKey(RemoveAdsKey); }

ENGINE_REGISTER_TYPE(DummyAdServiceIml, "Vusk.Ads.") {
    module.Class<DummyAdServiceIml>(names).Interface<IAdServices>();
}

} // namespace services
