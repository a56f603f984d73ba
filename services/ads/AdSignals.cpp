/*
 * Enters the ad signals into the type registry under one name prefix, in the order the header
 * defines them. Signals that derive from BaseAdsSignal name it as their base, while the three
 * plain ones at the end name none. Each entry also asks for a factory, which relies on the default
 * constructor the header gives every signal. The entries do not depend on one another, but each
 * must agree with its struct's real base.
 */
#include "services/ads/AdSignals.h"

#include "engine/types/RegisterType.h"

namespace services {

// The app-open group. Base must match the struct's inheritance in the header, so a signal moved to
// another base needs its entry changed as well.
ENGINE_REGISTER_TYPE(AppOpenEligibleSignal, "Vusk.Ads.") {
    module.Class<AppOpenEligibleSignal>(names).Base<BaseAdsSignal>().Factory();
}
ENGINE_REGISTER_TYPE(AppOpenCalledSignal, "Vusk.Ads.") {
    module.Class<AppOpenCalledSignal>(names).Base<BaseAdsSignal>().Factory();
}
ENGINE_REGISTER_TYPE(AppOpenLoadedSignal, "Vusk.Ads.") {
    module.Class<AppOpenLoadedSignal>(names).Base<BaseAdsSignal>().Factory();
}
// A load failure of this kind has no text of its own: it shares the shape of the eligible and
// called signals, unlike the banner's load failure.
ENGINE_REGISTER_TYPE(AppOpenLoadFailedSignal, "Vusk.Ads.") {
    module.Class<AppOpenLoadFailedSignal>(names).Base<BaseAdsSignal>().Factory();
}
ENGINE_REGISTER_TYPE(AppOpenFullScreenContentOpenedSignal, "Vusk.Ads.") {
    module.Class<AppOpenFullScreenContentOpenedSignal>(names).Base<BaseAdsSignal>().Factory();
}
// This one adds a Message to the base. The entry names the type and its base but says nothing of
// that field.
ENGINE_REGISTER_TYPE(AppOpenFullScreenContentFailedSignal, "Vusk.Ads.") {
    module.Class<AppOpenFullScreenContentFailedSignal>(names).Base<BaseAdsSignal>().Factory();
}
ENGINE_REGISTER_TYPE(AppOpenFullScreenContentClosedSignal, "Vusk.Ads.") {
    module.Class<AppOpenFullScreenContentClosedSignal>(names).Base<BaseAdsSignal>().Factory();
}
ENGINE_REGISTER_TYPE(AppOpenClickedSignal, "Vusk.Ads.") {
    module.Class<AppOpenClickedSignal>(names).Base<BaseAdsSignal>().Factory();
}
// The banner group. None of its signals is an eligible or called one, unlike the app-open,
// interstitial and rewarded groups.
ENGINE_REGISTER_TYPE(BannerAdLoadedSignal, "Vusk.Ads.") {
    module.Class<BannerAdLoadedSignal>(names).Base<BaseAdsSignal>().Factory();
}
ENGINE_REGISTER_TYPE(BannerAdLoadFailedSignal, "Vusk.Ads.") {
    module.Class<BannerAdLoadFailedSignal>(names).Base<BaseAdsSignal>().Factory();
}
ENGINE_REGISTER_TYPE(BannerAdClickedSignal, "Vusk.Ads.") {
    module.Class<BannerAdClickedSignal>(names).Base<BaseAdsSignal>().Factory();
}
ENGINE_REGISTER_TYPE(BannerAdPresentedSignal, "Vusk.Ads.") {
    module.Class<BannerAdPresentedSignal>(names).Base<BaseAdsSignal>().Factory();
}
ENGINE_REGISTER_TYPE(BannerAdDismissedSignal, "Vusk.Ads.") {
    module.Class<BannerAdDismissedSignal>(names).Base<BaseAdsSignal>().Factory();
}
// The collapsible banner has its own types rather than a flag on the banner ones, so a handler of
// BannerAdLoadedSignal has to subscribe to this type separately.
ENGINE_REGISTER_TYPE(CollapsibleBannerAdLoadedSignal, "Vusk.Ads.") {
    module.Class<CollapsibleBannerAdLoadedSignal>(names).Base<BaseAdsSignal>().Factory();
}
ENGINE_REGISTER_TYPE(CollapsibleBannerAdLoadFailedSignal, "Vusk.Ads.") {
    module.Class<CollapsibleBannerAdLoadFailedSignal>(names).Base<BaseAdsSignal>().Factory();
}
ENGINE_REGISTER_TYPE(CollapsibleBannerAdPresentedSignal, "Vusk.Ads.") {
    module.Class<CollapsibleBannerAdPresentedSignal>(names).Base<BaseAdsSignal>().Factory();
}
ENGINE_REGISTER_TYPE(CollapsibleBannerAdDismissedSignal, "Vusk.Ads.") {
    module.Class<CollapsibleBannerAdDismissedSignal>(names).Base<BaseAdsSignal>().Factory();
}
ENGINE_REGISTER_TYPE(CollapsibleBannerAdClickedSignal, "Vusk.Ads.") {
    module.Class<CollapsibleBannerAdClickedSignal>(names).Base<BaseAdsSignal>().Factory();
}
// The interstitial group opens with the two signals of the ad facade; the ones after them are the
// network's lifecycle.
ENGINE_REGISTER_TYPE(InterstitialAdEligibleSignal, "Vusk.Ads.") {
    module.Class<InterstitialAdEligibleSignal>(names).Base<BaseAdsSignal>().Factory();
}
ENGINE_REGISTER_TYPE(InterstitialAdCalledSignal, "Vusk.Ads.") {
    module.Class<InterstitialAdCalledSignal>(names).Base<BaseAdsSignal>().Factory();
}
// LoadingMilis belongs to the struct and not to the base, so code that handles this as a
// BaseAdsSignal does not see it.
ENGINE_REGISTER_TYPE(InterstitialAdLoadedSignal, "Vusk.Ads.") {
    module.Class<InterstitialAdLoadedSignal>(names).Base<BaseAdsSignal>().Factory();
}
ENGINE_REGISTER_TYPE(InterstitialAdLoadFailedSignal, "Vusk.Ads.") {
    module.Class<InterstitialAdLoadFailedSignal>(names).Base<BaseAdsSignal>().Factory();
}
ENGINE_REGISTER_TYPE(InterstitialAdDisplayedSignal, "Vusk.Ads.") {
    module.Class<InterstitialAdDisplayedSignal>(names).Base<BaseAdsSignal>().Factory();
}
// Separate from the load failure above: this is about showing an ad, and it carries neither a
// message nor a loading time.
ENGINE_REGISTER_TYPE(InterstitialAdDisplayedFailedSignal, "Vusk.Ads.") {
    module.Class<InterstitialAdDisplayedFailedSignal>(names).Base<BaseAdsSignal>().Factory();
}
ENGINE_REGISTER_TYPE(InterstitialAdClickedSignal, "Vusk.Ads.") {
    module.Class<InterstitialAdClickedSignal>(names).Base<BaseAdsSignal>().Factory();
}
ENGINE_REGISTER_TYPE(InterstitialAdClosedSignal, "Vusk.Ads.") {
    module.Class<InterstitialAdClosedSignal>(names).Base<BaseAdsSignal>().Factory();
}
// The MREC group adds no fields to the base in any of its signals.
ENGINE_REGISTER_TYPE(MRecAdLoadedSignal, "Vusk.Ads.") {
    module.Class<MRecAdLoadedSignal>(names).Base<BaseAdsSignal>().Factory();
}
ENGINE_REGISTER_TYPE(MRecAdLoadFailedSignal, "Vusk.Ads.") {
    module.Class<MRecAdLoadFailedSignal>(names).Base<BaseAdsSignal>().Factory();
}
ENGINE_REGISTER_TYPE(MRecAdClickedSignal, "Vusk.Ads.") {
    module.Class<MRecAdClickedSignal>(names).Base<BaseAdsSignal>().Factory();
}
ENGINE_REGISTER_TYPE(MRecAdDisplayedSignal, "Vusk.Ads.") {
    module.Class<MRecAdDisplayedSignal>(names).Base<BaseAdsSignal>().Factory();
}
ENGINE_REGISTER_TYPE(MRecAdDismissedSignal, "Vusk.Ads.") {
    module.Class<MRecAdDismissedSignal>(names).Base<BaseAdsSignal>().Factory();
}
// The rewarded group follows the interstitial one in shape and adds the outcomes completed and
// skipped.
ENGINE_REGISTER_TYPE(RewardedAdEligibleSignal, "Vusk.Ads.") {
    module.Class<RewardedAdEligibleSignal>(names).Base<BaseAdsSignal>().Factory();
}
ENGINE_REGISTER_TYPE(RewardedAdCalledSignal, "Vusk.Ads.") {
    module.Class<RewardedAdCalledSignal>(names).Base<BaseAdsSignal>().Factory();
}
ENGINE_REGISTER_TYPE(RewardedAdLoadedSignal, "Vusk.Ads.") {
    module.Class<RewardedAdLoadedSignal>(names).Base<BaseAdsSignal>().Factory();
}
// Holds its loading time as a float, while the loaded signal above holds an integer, so the two
// cannot be read through one field type.
ENGINE_REGISTER_TYPE(RewardedAdLoadFailedSignal, "Vusk.Ads.") {
    module.Class<RewardedAdLoadFailedSignal>(names).Base<BaseAdsSignal>().Factory();
}
ENGINE_REGISTER_TYPE(RewardedAdDisplayedSignal, "Vusk.Ads.") {
    module.Class<RewardedAdDisplayedSignal>(names).Base<BaseAdsSignal>().Factory();
}
ENGINE_REGISTER_TYPE(RewardedAdClickedSignal, "Vusk.Ads.") {
    module.Class<RewardedAdClickedSignal>(names).Base<BaseAdsSignal>().Factory();
}
ENGINE_REGISTER_TYPE(RewardedAdCompletedSignal, "Vusk.Ads.") {
    module.Class<RewardedAdCompletedSignal>(names).Base<BaseAdsSignal>().Factory();
}
ENGINE_REGISTER_TYPE(RewardedSkippedSignal, "Vusk.Ads.") {
    module.Class<RewardedSkippedSignal>(names).Base<BaseAdsSignal>().Factory();
}
ENGINE_REGISTER_TYPE(RewardedAdClosedSignal, "Vusk.Ads.") {
    module.Class<RewardedAdClosedSignal>(names).Base<BaseAdsSignal>().Factory();
}
// The one failure signal whose constructor accepts an AdInfo, next to its message.
ENGINE_REGISTER_TYPE(RewardedAdShowFailedSignal, "Vusk.Ads.") {
    module.Class<RewardedAdShowFailedSignal>(names).Base<BaseAdsSignal>().Factory();
}
// Fired for a request and not for a result, so it stands outside the groups of the ad formats.
ENGINE_REGISTER_TYPE(AdRequestSignal, "Vusk.Ads.") {
    module.Class<AdRequestSignal>(names).Base<BaseAdsSignal>().Factory();
}
// From here to RewardInterstitialAdClosedSignal the structs have a default constructor alone,
// which is still enough for the factory.
ENGINE_REGISTER_TYPE(RewardedAdOfferSignal, "Vusk.Ads.") {
    module.Class<RewardedAdOfferSignal>(names).Base<BaseAdsSignal>().Factory();
}
// The type is spelled Rewarded here and Reward in the three entries below; lookups by name have to
// follow each spelling.
ENGINE_REGISTER_TYPE(RewardedInterstitialAdCompletedSignal, "Vusk.Ads.") {
    module.Class<RewardedInterstitialAdCompletedSignal>(names).Base<BaseAdsSignal>().Factory();
}
ENGINE_REGISTER_TYPE(RewardInterstitialAdSkippedSignal, "Vusk.Ads.") {
    module.Class<RewardInterstitialAdSkippedSignal>(names).Base<BaseAdsSignal>().Factory();
}
ENGINE_REGISTER_TYPE(RewardInterstitialAdCalledSignal, "Vusk.Ads.") {
    module.Class<RewardInterstitialAdCalledSignal>(names).Base<BaseAdsSignal>().Factory();
}
ENGINE_REGISTER_TYPE(RewardInterstitialAdClosedSignal, "Vusk.Ads.") {
    module.Class<RewardInterstitialAdClosedSignal>(names).Base<BaseAdsSignal>().Factory();
}
// No Base from here on: these structs are empty and do not derive from BaseAdsSignal, so a handler
// written for the base cannot take them.
ENGINE_REGISTER_TYPE(AppStateChangeSignal, "Vusk.Ads.") {
    module.Class<AppStateChangeSignal>(names).Factory();
}
ENGINE_REGISTER_TYPE(AttDisplayedSignal, "Vusk.Ads.") {
    module.Class<AttDisplayedSignal>(names).Factory();
}
ENGINE_REGISTER_TYPE(AttClosedSignal, "Vusk.Ads.") {
    module.Class<AttClosedSignal>(names).Factory();
}

} // namespace services
