/*
 * Wires the ad layer into the dependency container. Configurations, networks, the preloader,
 * revenue trackers and consent services are registered first, and then the signals they exchange
 * are declared on the signal bus. Nothing is constructed here; the calls only describe singletons
 * to the builder, and their order carries meaning for whoever resolves several services of one
 * interface.
 */
#include "services/ads/AdServiceInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "engine/di/Lifetime.h"
#include "foundation/extensions/ReflectionExtensions.h"
#include "foundation/signals/SignalBusInstaller.h"
#include "platform/prefs/IPreferenceStore.h"
#include "services/ads/AdSignals.h"
#include "services/ads/IAdRevenueTracker.h"
#include "services/ads/admob/AdMobAdService.h"
#include "services/ads/admob/AdMobWrapper.h"
#include "services/ads/config/AdServicesConfig.h"
#include "services/ads/config/MiscConfig.h"
#include "services/ads/config/ThirdPartiesConfig.h"
#include "services/ads/max/AppLovinAdsWrapper.h"
#include "services/ads/preload/PreloadAdService.h"
#include "services/analytics/IAnalyticServices.h"
#include "services/consent/AppTrackingServices.h"
#include "services/consent/UmpConsentInformation.h"
#include "services/session/UnScaleInGameStopWatchManager.h"

namespace services::AdServiceInstaller {

namespace {

// Folds over the comma operator, so the signals are declared one by one in list order, and an
// empty list does nothing.
template <class... Signals>
void DeclareSignals(engine::di::ContainerBuilder& builder) {
    (foundation::SignalBusInstaller::DeclareSignal<Signals>(builder), ...);
}

} // namespace

// Expects the type registry to be filled already, because the revenue trackers are looked up in it
// during this call.
void RegisterAdService(engine::di::ContainerBuilder& builder) {
    using engine::di::Lifetime;
    // The configurations are also registered as themselves, so a service can ask for the concrete
    // class and not just an interface.
    builder.Register<AdServicesConfig>(Lifetime::Singleton).AsImplementedInterfacesAndSelf();
    builder.Register<MiscConfig>(Lifetime::Singleton).AsImplementedInterfacesAndSelf();
    // From here to the preloader the services are reachable by interface alone. The mediation
    // network must stay ahead of the second network, since swapping the lines would swap their
    // places among the IAdServices.
    builder.Register<AppLovinAdsWrapper>(Lifetime::Singleton).AsImplementedInterfaces();
    builder.Register<AdMobAdService>(Lifetime::Singleton).AsImplementedInterfaces();
    builder.Register<AdMobWrapper>(Lifetime::Singleton).AsImplementedInterfaces();
    builder.Register<PreloadAdService>(Lifetime::Singleton).AsImplementedInterfaces();
    // The trackers are known by run-time key rather than by template argument, so a new one joins
    // by being in the type registry, with no line added here. A tracker absent from the registry
    // is not bound.
    for (const engine::TypeKey tracker :
         foundation::ReflectionExtensions::GetDerivedTypes(engine::TypeKey::Of<IAdRevenueTracker>())) {
        builder.Register(tracker, Lifetime::Singleton).AsImplementedInterfaces();
    }
    builder.Register<AppTrackingServices>(Lifetime::Singleton).AsImplementedInterfacesAndSelf();
    builder.Register<UmpConsentInformation>(Lifetime::Singleton).AsImplementedInterfaces();
    // The list covers the types registered in AdSignals.cpp, though grouped in another order. A
    // new signal needs an entry in both places.
    DeclareSignals<
        BannerAdPresentedSignal,
        BannerAdDismissedSignal,
        BannerAdLoadedSignal,
        BannerAdLoadFailedSignal,
        BannerAdClickedSignal,
        CollapsibleBannerAdPresentedSignal,
        CollapsibleBannerAdDismissedSignal,
        CollapsibleBannerAdLoadedSignal,
        CollapsibleBannerAdLoadFailedSignal,
        CollapsibleBannerAdClickedSignal,
        MRecAdLoadedSignal,
        MRecAdLoadFailedSignal,
        MRecAdClickedSignal,
        MRecAdDisplayedSignal,
        MRecAdDismissedSignal,
        InterstitialAdLoadedSignal,
        InterstitialAdLoadFailedSignal,
        InterstitialAdClickedSignal,
        InterstitialAdDisplayedFailedSignal,
        InterstitialAdDisplayedSignal,
        InterstitialAdClosedSignal,
        InterstitialAdCalledSignal,
        InterstitialAdEligibleSignal,
        RewardedInterstitialAdCompletedSignal,
        RewardInterstitialAdSkippedSignal,
        RewardInterstitialAdCalledSignal,
        RewardInterstitialAdClosedSignal,
        RewardedAdLoadedSignal,
        RewardedAdLoadFailedSignal,
        RewardedAdClickedSignal,
        RewardedAdDisplayedSignal,
        RewardedAdCompletedSignal,
        RewardedSkippedSignal,
        RewardedAdEligibleSignal,
        RewardedAdCalledSignal,
        RewardedAdOfferSignal,
        RewardedAdClosedSignal,
        RewardedAdShowFailedSignal,
        AppOpenFullScreenContentOpenedSignal,
        AppOpenFullScreenContentFailedSignal,
        AppOpenFullScreenContentClosedSignal,
        AppOpenLoadedSignal,
        AppOpenLoadFailedSignal,
        AppOpenEligibleSignal,
        AppOpenCalledSignal,
        AppOpenClickedSignal,
        AdRequestSignal,
        AppStateChangeSignal,
        AttDisplayedSignal,
        AttClosedSignal>(builder);
}

} // namespace services::AdServiceInstaller
