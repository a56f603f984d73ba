/*
 * Assembles a dependency injection project scope for ad service tests, with a bit mask choosing
 * which ad services take part. Build registers the SDK objects, settings, signals and chosen
 * services, attaches the signal log and event recorder while the scope is being built, and starts
 * analytics last. A test then fetches services through Get, drives them or the SDK objects, and
 * reads what happened from signals, events or Tracked. Settings changes belong before Build, while
 * bus, project and Get are usable only after it.
 */
#pragma once

#include "engine/di/ContainerBuilder.h"
#include "engine/di/IObjectResolver.h"
#include "engine/di/Lifetime.h"
#include "engine/di/LifetimeScope.h"
#include "engine/scene/SceneManager.h"
#include "foundation/app/NewObjectRegistration.h"
#include "foundation/signals/SignalBus.h"
#include "foundation/signals/SignalBusInstaller.h"
#include "platform/ads/LocalMaxSdk.h"
#include "platform/ads/LocalMobileAds.h"
#include "services/ads/AdSignals.h"
#include "services/ads/admob/AdMobAdService.h"
#include "services/ads/admob/AdMobWrapper.h"
#include "services/ads/config/AdServicesConfig.h"
#include "services/ads/config/ThirdPartiesConfig.h"
#include "services/ads/max/AppLovinAdsWrapper.h"
#include "services/ads/max/ApplovinAdRevenueTracker.h"
#include "services/ads/preload/PreloadAdService.h"
#include "services/analytics/AnalyticServiceInstaller.h"
#include "services/analytics/AnalyticSignals.h"
#include "services/analytics/IAnalyticServices.h"
#include "services/remoteconfig/DummyRemoteConfig.h"
#include "services/remoteconfig/RemoteConfigFetchedSucceededSignal.h"
#include "services/remoteconfig/RemoteConfigSetting.h"
#include "services/session/UnScaleInGameStopWatchManager.h"
#include "services/tests/AdTestSupport.h"
#include "testkit/ProjectScopeFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace services::adtest {

// The ad network services in a project scope over the two SDK stand-ins, with the shipped
// settings asset (which a test may change before Build), the remote ad settings at their
// defaults and analytics started, so that tracked events are seen as they are published.
class AdNetworkFixture : public testkit::ProjectScopeFixture {
protected:
    // Each service has its own bit, so sets are joined with | and tested with &. All is 1 + 2 + 4
    // + 8 + 16 = 31, and Max | Tracker is 17, for which 17 & AdMob gives 0 and leaves that service
    // out. A new service needs the next free bit, 32, and a larger All.
    enum Services : unsigned { Max = 1, AdMob = 2, Wrapper = 4, Preloader = 8, Tracker = 16, All = 31 };

    void Build(unsigned services = All) {
        project = BuildProject([this, services](engine::di::ContainerBuilder& builder) {
            using engine::di::Lifetime;
            // Registered under the interface, while the fixture keeps the concrete pointer to the
            // same object. A test can therefore steer the SDK through max and the services see the
            // effect.
            builder.RegisterInstance(max).As<platform::IMaxSdk>();
            builder.RegisterInstance(mobileAds).As<platform::IMobileAdsSdk>();
            // This is the object that MaxSettings and AdMobSettingsOf give access to, not a second
            // load, so edits made before Build are already in it when the scope is built.
            builder.RegisterInstance(thirdParties);
            DeclareAdSignals(builder);
            foundation::SignalBusInstaller::DeclareSignal<RemoteConfigFetchedSucceededSignal>(builder);
            AnalyticServiceInstaller::RegisterAnalyticService(builder);
            builder.Register<DummyRemoteConfig>(Lifetime::Singleton).AsImplementedInterfaces();
            builder.RegisterInstance(RemoteConfigSetting::FromJson("{}"));
            builder.Register<AdServicesConfig>(Lifetime::Singleton).AsImplementedInterfacesAndSelf();
            foundation::NewObjectRegistration::Register<UnScaleInGameStopWatchManager>(builder, nullptr, "StopWatches",
                                                                                      Lifetime::Singleton)
                .AsSelf();
            // Each optional service is exposed under its interfaces and its own class, so Get
            // works with either. A service whose bit is clear is not registered here at all.
            if (services & Max) builder.Register<AppLovinAdsWrapper>(Lifetime::Singleton).AsImplementedInterfacesAndSelf();
            if (services & AdMob) builder.Register<AdMobAdService>(Lifetime::Singleton).AsImplementedInterfacesAndSelf();
            if (services & Wrapper) builder.Register<AdMobWrapper>(Lifetime::Singleton).AsImplementedInterfacesAndSelf();
            if (services & Preloader) builder.Register<PreloadAdService>(Lifetime::Singleton).AsImplementedInterfacesAndSelf();
            if (services & Tracker) {
                builder.Register<ApplovinAdRevenueTracker>(Lifetime::Singleton).AsImplementedInterfacesAndSelf();
            }
            // Listening before the services start, so that what they do at start is seen too.
            builder.RegisterBuildCallback([this](engine::di::IObjectResolver& resolver) {
                // Taken from the resolver handed to the callback, because project is assigned only
                // once BuildProject has returned.
                bus = resolver.Resolve<foundation::SignalBus>();
                // Only the signals named here reach the log. Others are declared but not listened
                // to, such as BannerAdClickedSignal, so a test that wants to see one must add it
                // to this list.
                signals.Listen<AppOpenLoadedSignal, AppOpenLoadFailedSignal, AppOpenFullScreenContentOpenedSignal,
                               AppOpenFullScreenContentFailedSignal, AppOpenFullScreenContentClosedSignal, BannerAdLoadedSignal,
                               BannerAdLoadFailedSignal, CollapsibleBannerAdLoadedSignal, InterstitialAdLoadedSignal,
                               InterstitialAdLoadFailedSignal, InterstitialAdDisplayedSignal,
                               InterstitialAdDisplayedFailedSignal, InterstitialAdClosedSignal, MRecAdLoadedSignal,
                               MRecAdLoadFailedSignal, MRecAdClickedSignal, MRecAdDisplayedSignal, MRecAdDismissedSignal,
                               RewardedAdEligibleSignal, RewardedAdCalledSignal, RewardedAdLoadedSignal,
                               RewardedAdLoadFailedSignal, RewardedAdDisplayedSignal, RewardedAdCompletedSignal,
                               RewardedSkippedSignal, RewardedAdClosedSignal, RewardedAdShowFailedSignal, AdRequestSignal>(*bus);
                // Keeps a shared pointer to each event in publishing order, whatever its class;
                // Tracked sorts them out later.
                tracked = bus->SubscribeScoped<EventTrackedSignal>(foundation::SignalBus::Callback<EventTrackedSignal>(
                    [this](const EventTrackedSignal& signal) { events.push_back(signal.TrackedEvent); }));
            });
        });
        // Comes after BuildProject, when the recorder above is already subscribed, so events
        // published by Start itself are kept too.
        project->Resolve<IAnalyticServices>()->Start();
    }

    template <class T>
    std::shared_ptr<T> Get() {
        // Dereferences project, which is null until Build has run.
        return project->Resolve<T>();
    }
    // Returns a mutable reference into thirdParties, so an assignment through it changes the
    // registered settings object directly.
    AppLovinSettings& MaxSettings() { return thirdParties->mAdvertisingSettings.mAppLovin; }
    AdMobSettings& AdMobSettingsOf() { return thirdParties->mAdvertisingSettings.mAdMob; }

    // The tracked events of one class, in order.
    template <class Event>
    std::vector<std::shared_ptr<const Event>> Tracked() const {
        // The dynamic cast yields null for an event of another class, which is skipped. A class
        // derived from Event matches as well. With events of classes A, B, A, asking for A returns
        // two entries, the first and the third. The result shares ownership, so it stays valid
        // even if events is cleared.
        std::vector<std::shared_ptr<const Event>> found;
        for (const auto& event : events) {
            if (auto typed = std::dynamic_pointer_cast<const Event>(event)) found.push_back(typed);
        }
        return found;
    }

    static void DeclareAdSignals(engine::di::ContainerBuilder& builder);

    // Members are built in this order and destroyed in reverse. The runtime they are given belongs
    // to the base fixture, so it exists before them and outlives them.
    engine::SceneManager scenes{runtime.GetRuntime()};
    std::shared_ptr<platform::LocalMaxSdk> max = std::make_shared<platform::LocalMaxSdk>(runtime.GetRuntime());
    std::shared_ptr<platform::LocalMobileAds> mobileAds = std::make_shared<platform::LocalMobileAds>(runtime.GetRuntime());
    std::shared_ptr<ThirdPartiesConfig> thirdParties = ThirdPartiesConfig::Load();
    // Declared after the SDK objects and settings, so the fixture drops its hold on the scope
    // before its hold on those.
    std::shared_ptr<engine::di::LifetimeScope> project;
    std::shared_ptr<foundation::SignalBus> bus;
    SignalLog signals;
    std::vector<std::shared_ptr<const IEvent>> events;
    // Declared last and therefore destroyed first, which ends the recording before the events
    // vector its callback writes to is gone.
    engine::Subscription tracked;
};

// Defined in a header outside the class, so inline is needed for several test sources to include
// it. Each signal passed to signals.Listen is declared here, and the two lists must be kept in
// step. The set is narrower than the one the installer tests check: AppOpenCalledSignal and
// RewardedAdOfferSignal, for instance, are absent.
inline void AdNetworkFixture::DeclareAdSignals(engine::di::ContainerBuilder& builder) {
    using foundation::SignalBusInstaller::DeclareSignal;
    DeclareSignal<BannerAdPresentedSignal>(builder);
    DeclareSignal<BannerAdDismissedSignal>(builder);
    DeclareSignal<BannerAdLoadedSignal>(builder);
    DeclareSignal<BannerAdLoadFailedSignal>(builder);
    DeclareSignal<BannerAdClickedSignal>(builder);
    DeclareSignal<CollapsibleBannerAdPresentedSignal>(builder);
    DeclareSignal<CollapsibleBannerAdDismissedSignal>(builder);
    DeclareSignal<CollapsibleBannerAdLoadedSignal>(builder);
    DeclareSignal<CollapsibleBannerAdLoadFailedSignal>(builder);
    DeclareSignal<CollapsibleBannerAdClickedSignal>(builder);
    DeclareSignal<MRecAdLoadedSignal>(builder);
    DeclareSignal<MRecAdLoadFailedSignal>(builder);
    DeclareSignal<MRecAdClickedSignal>(builder);
    DeclareSignal<MRecAdDisplayedSignal>(builder);
    DeclareSignal<MRecAdDismissedSignal>(builder);
    DeclareSignal<InterstitialAdLoadedSignal>(builder);
    DeclareSignal<InterstitialAdLoadFailedSignal>(builder);
    DeclareSignal<InterstitialAdClickedSignal>(builder);
    DeclareSignal<InterstitialAdDisplayedFailedSignal>(builder);
    DeclareSignal<InterstitialAdDisplayedSignal>(builder);
    DeclareSignal<InterstitialAdClosedSignal>(builder);
    DeclareSignal<RewardedAdLoadedSignal>(builder);
    DeclareSignal<RewardedAdLoadFailedSignal>(builder);
    DeclareSignal<RewardedAdClickedSignal>(builder);
    DeclareSignal<RewardedAdDisplayedSignal>(builder);
    DeclareSignal<RewardedAdCompletedSignal>(builder);
    DeclareSignal<RewardedSkippedSignal>(builder);
    DeclareSignal<RewardedAdEligibleSignal>(builder);
    DeclareSignal<RewardedAdCalledSignal>(builder);
    DeclareSignal<RewardedAdClosedSignal>(builder);
    DeclareSignal<RewardedAdShowFailedSignal>(builder);
    DeclareSignal<AppOpenFullScreenContentOpenedSignal>(builder);
    DeclareSignal<AppOpenFullScreenContentFailedSignal>(builder);
    DeclareSignal<AppOpenFullScreenContentClosedSignal>(builder);
    DeclareSignal<AppOpenLoadedSignal>(builder);
    DeclareSignal<AppOpenLoadFailedSignal>(builder);
    DeclareSignal<AppOpenClickedSignal>(builder);
    DeclareSignal<AdRequestSignal>(builder);
}

} // namespace services::adtest
