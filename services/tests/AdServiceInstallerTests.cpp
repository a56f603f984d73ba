/*
 * Runs the real ad and analytics installers in a project scope over local SDK objects and checks
 * what comes out. The tests cover which services stand behind each ad interface, the order in
 * which they start, and whether each listed signal can be fired from a scene scope. Each test
 * calls Start first, because project is null until then. A tracker class defined here is added to
 * the type registry before the installer runs, which shows that trackers are discovered and not
 * listed by hand.
 */
#include "engine/di/InjectableRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/types/RegisterType.h"
#include "foundation/app/NewObjectRegistration.h"
#include "foundation/di/IInitializable.h"
#include "foundation/di/SceneScope.h"
#include "foundation/signals/SignalBus.h"
#include "foundation/signals/SignalBusInstaller.h"
#include "platform/ads/LocalMaxSdk.h"
#include "platform/ads/LocalMobileAds.h"
#include "platform/consent/LocalConsentSdk.h"
#include "services/ads/AdServiceInstaller.h"
#include "services/ads/AdSignals.h"
#include "services/ads/IAOAAdService.h"
#include "services/ads/IAdLoadService.h"
#include "services/ads/IAdRevenueTracker.h"
#include "services/ads/IAdServices.h"
#include "services/ads/ICollapsibleBannerAd.h"
#include "services/ads/IMRECAdService.h"
#include "services/ads/config/AdServicesConfig.h"
#include "services/ads/config/MiscConfig.h"
#include "services/ads/config/ThirdPartiesConfig.h"
#include "services/analytics/AnalyticServiceInstaller.h"
#include "services/analytics/AnalyticSignals.h"
#include "services/consent/AppTrackingServices.h"
#include "services/consent/IConsentInformation.h"
#include "services/consent/UmpConsentInformation.h"
#include "services/remoteconfig/DummyRemoteConfig.h"
#include "services/remoteconfig/RemoteConfigFetchedSucceededSignal.h"
#include "services/remoteconfig/RemoteConfigSetting.h"
#include "services/session/UnScaleInGameStopWatchManager.h"
#include "testkit/ProjectScopeFixture.h"
#include "testkit/TestSceneScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace services {
namespace {

// A revenue tracker known only to the test's registry: the installer must find it by its interface.
// It notes what was started before it.
class StartOrderTracker final : public IAdRevenueTracker, public foundation::IInitializable {
public:
    using Dependencies = engine::di::Deps<AdServicesConfig, AppTrackingServices>;
    // The second argument is dropped on purpose of the signature alone: it makes
    // AppTrackingServices a dependency, so that service is constructed before this tracker.
    // Construction and start are separate orders, since the tests expect AppTrackingServices to
    // start after the tracker.
    StartOrderTracker(std::shared_ptr<AdServicesConfig> config, std::shared_ptr<AppTrackingServices>)
        : config(std::move(config)) {}
    // A nonzero interval is taken as the sign that AdServicesConfig has already been started; if
    // it were still 0 here, configReadFirst would stay false. Counting the calls lets the test
    // tell one start from two.
    void Initialize() override { configReadFirst = config->IntervalLoadAds != 0; ++starts; }

    // Kept so the test can check that the tracker was given the same configuration object the
    // project resolves.
    std::shared_ptr<AdServicesConfig> config;
    bool configReadFirst = false;
    int starts = 0;
};

ENGINE_REGISTER_TYPE(StartOrderTracker, "Tests.") {
    // The interfaces named here are how the tracker can be looked up as an IAdRevenueTracker and
    // started as an IInitializable. Inheriting from them in C++ is not enough for the registry to
    // know.
    module.Class<StartOrderTracker>(names).Interface<IAdRevenueTracker, foundation::IInitializable>();
    engine::di::Injectable<StartOrderTracker>();
}

class AdServiceInstallerTests : public testkit::ProjectScopeFixture {
protected:
    void Start() {
        auto module = engine::TypeRegistry::Global().Module("ad-installer-tests");
        // Must come before BuildProject, since the installer looks for trackers while the scope is
        // being put together. Start runs once per test, so the same registration is repeated, and
        // the expected lists still hold StartOrderTracker just once.
        RegisterStartOrderTracker(module);
        project = BuildProject([this](engine::di::ContainerBuilder& builder) {
            // What the composition root puts under the ad services.
            foundation::SignalBusInstaller::DeclareSignal<RemoteConfigFetchedSucceededSignal>(builder);
            builder.RegisterInstance<IRemoteConfig>(std::make_shared<DummyRemoteConfig>());
            builder.RegisterInstance(RemoteConfigSetting::FromJson("{}"));
            builder.RegisterInstance(ThirdPartiesConfig::Load());
            // The three SDK objects are fixture members, so a test can ask them directly what the
            // services did, as with IsInitialized and UpdateCount.
            builder.RegisterInstance<platform::IConsentSdk>(consentSdk);
            builder.RegisterInstance(max).As<platform::IMaxSdk>();
            builder.RegisterInstance(mobileAds).As<platform::IMobileAdsSdk>();
            foundation::NewObjectRegistration::Register<UnScaleInGameStopWatchManager>(
                builder, nullptr, "StopWatches", engine::di::Lifetime::Singleton)
                .AsSelf();
            AnalyticServiceInstaller::RegisterAnalyticService(builder);
            AdServiceInstaller::RegisterAdService(builder);
        });
    }

    // The registered names of what the project resolves under I, in order.
    template <class I>
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        // The name comes from the object's actual class, not from I, so two services behind one
        // interface give two different names.
        for (const auto& service : project->ResolveAll<I>()) names.push_back(engine::TypeKey::OfInstance(*service).Name());
        return names;
    }

    // The ad services' place among everything the project starts, in the order they start.
    std::vector<std::string> AdStartOrder() {
        // Serves only as a filter, so its own order has no effect on the result. An ad service
        // missing from it is silently left out of the returned order, and a new one must be added
        // here before the start order test can notice it.
        const std::vector<std::string> ad{"AdServicesConfig", "MiscConfig", "AppLovinAdsWrapper", "AdMobAdService",
                                          "AdMobWrapper", "PreloadAdService", "ApplovinAdRevenueTracker",
                                          "StartOrderTracker", "AppTrackingServices"};
        std::vector<std::string> order;
        for (const auto& name : Names<foundation::IInitializable>()) {
            // Whatever else the project starts is dropped, while the relative order and any
            // repeated name are kept. A service started through two registrations would appear
            // twice and fail the comparison.
            if (std::find(ad.begin(), ad.end(), name) != ad.end()) order.push_back(name);
        }
        return order;
    }

    engine::SceneManager scenes{runtime.GetRuntime()};
    std::shared_ptr<platform::LocalConsentSdk> consentSdk =
        std::make_shared<platform::LocalConsentSdk>(runtime.GetRuntime());
    std::shared_ptr<platform::LocalMaxSdk> max = std::make_shared<platform::LocalMaxSdk>(runtime.GetRuntime());
    std::shared_ptr<platform::LocalMobileAds> mobileAds =
        std::make_shared<platform::LocalMobileAds>(runtime.GetRuntime());
    // Last of the members, so the fixture releases the scope before the SDK objects it was built
    // on.
    std::shared_ptr<engine::di::LifetimeScope> project;
};

TEST_F(AdServiceInstallerTests, EachAdInterfaceResolvesToItsNetworksInRegistrationOrder) {
    Start();
    using Names = std::vector<std::string>;
    // The local alias Names hides the fixture's method of the same name, hence the explicit this->
    // on these calls.
    EXPECT_EQ(this->Names<IAdServices>(), (Names{"AppLovinAdsWrapper", "AdMobAdService"}));
    EXPECT_EQ(this->Names<IAdLoadService>(), (Names{"AppLovinAdsWrapper", "AdMobAdService"}));
    // AdMob is split over two classes. AdMobWrapper answers for this interface and for
    // IMRECAdService, while AdMobAdService answers for the general, loading and collapsible banner
    // ones.
    EXPECT_EQ(this->Names<IAOAAdService>(), (Names{"AppLovinAdsWrapper", "AdMobWrapper"}));
    EXPECT_EQ(this->Names<IMRECAdService>(), (Names{"AppLovinAdsWrapper", "AdMobWrapper"}));
    EXPECT_EQ(this->Names<ICollapsibleBannerAd>(), (Names{"AdMobAdService"}));
    EXPECT_EQ(this->Names<IAdRevenueTracker>(), (Names{"ApplovinAdRevenueTracker", "StartOrderTracker"}));
    // One singleton behind all of a service's interfaces.
    const auto max = project->ResolveAll<IAdServices>().front();
    // The interfaces are separate bases of one object, so their addresses may differ. Casting
    // across to the same interface before comparing makes the pointers equal exactly when the
    // object is the same. A failed cast gives null and would not match.
    EXPECT_EQ(dynamic_cast<IAOAAdService*>(max.get()), project->ResolveAll<IAOAAdService>().front().get());
    EXPECT_EQ(dynamic_cast<IAdLoadService*>(max.get()), project->ResolveAll<IAdLoadService>().front().get());
    // Two resolves must give one object; a registration that created a new one each time would
    // fail here.
    EXPECT_EQ(project->Resolve<MiscConfig>(), project->Resolve<MiscConfig>());
    EXPECT_NE(std::dynamic_pointer_cast<UmpConsentInformation>(project->Resolve<IConsentInformation>()), nullptr);
}

TEST_F(AdServiceInstallerTests, TheConfigurationsStartFirstThenTheNetworksTheTrackersAndConsent) {
    Start();
    // The whole sequence is compared, so a missing, extra or moved service fails. The
    // configurations have to lead because a service may read their values in its own Initialize,
    // as StartOrderTracker does.
    EXPECT_EQ(AdStartOrder(),
              (std::vector<std::string>{"AdServicesConfig", "MiscConfig", "AppLovinAdsWrapper", "AdMobAdService",
                                        "AdMobWrapper", "PreloadAdService", "ApplovinAdRevenueTracker",
                                        "StartOrderTracker", "AppTrackingServices"}));
    // Picked out by class, so this check does not depend on the tracker's place in the list.
    std::shared_ptr<StartOrderTracker> tracker;
    for (const auto& found : project->ResolveAll<IAdRevenueTracker>()) {
        if (auto typed = std::dynamic_pointer_cast<StartOrderTracker>(found)) tracker = typed;
    }
    // An assertion that ends the test, as the lines below dereference the pointer.
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(tracker->starts, 1);
    EXPECT_TRUE(tracker->configReadFirst);
    // Together with configReadFirst this shows that the interval was read from the shared
    // configuration and not from a private copy.
    EXPECT_EQ(tracker->config, project->Resolve<AdServicesConfig>());
    // The mediation SDK was started and the consent request starts 100 ms in.
    EXPECT_TRUE(runtime.RunUntil([&] { return max->IsInitialized(); }, 30, 0.01f));
    // The runtime is advanced until the condition holds, because the request is not made at once.
    // The count must equal 1, so two requests before a check would not satisfy it.
    EXPECT_TRUE(runtime.RunUntil([&] { return consentSdk->UpdateCount() == 1; }, 30, 0.01f));
}

// An empty type that only carries a list of types, so that a function can deduce them from an
// ordinary argument.
template <class... Signals>
struct SignalList {};

// Every ad signal, in the order the installer declares them.
using DeclaredAdSignals = SignalList<
    BannerAdPresentedSignal, BannerAdDismissedSignal, BannerAdLoadedSignal, BannerAdLoadFailedSignal,
    BannerAdClickedSignal, CollapsibleBannerAdPresentedSignal, CollapsibleBannerAdDismissedSignal,
    CollapsibleBannerAdLoadedSignal, CollapsibleBannerAdLoadFailedSignal, CollapsibleBannerAdClickedSignal,
    MRecAdLoadedSignal, MRecAdLoadFailedSignal, MRecAdClickedSignal, MRecAdDisplayedSignal, MRecAdDismissedSignal,
    InterstitialAdLoadedSignal, InterstitialAdLoadFailedSignal, InterstitialAdClickedSignal,
    InterstitialAdDisplayedFailedSignal, InterstitialAdDisplayedSignal, InterstitialAdClosedSignal,
    InterstitialAdCalledSignal, InterstitialAdEligibleSignal, RewardedInterstitialAdCompletedSignal,
    RewardInterstitialAdSkippedSignal, RewardInterstitialAdCalledSignal, RewardInterstitialAdClosedSignal,
    RewardedAdLoadedSignal, RewardedAdLoadFailedSignal, RewardedAdClickedSignal, RewardedAdDisplayedSignal,
    RewardedAdCompletedSignal, RewardedSkippedSignal, RewardedAdEligibleSignal, RewardedAdCalledSignal,
    RewardedAdOfferSignal, RewardedAdClosedSignal, RewardedAdShowFailedSignal, AppOpenFullScreenContentOpenedSignal,
    AppOpenFullScreenContentFailedSignal, AppOpenFullScreenContentClosedSignal, AppOpenLoadedSignal,
    AppOpenLoadFailedSignal, AppOpenEligibleSignal, AppOpenCalledSignal, AppOpenClickedSignal, AdRequestSignal,
    AppStateChangeSignal, AttDisplayedSignal, AttClosedSignal>;

// Takes each signal in list order, fires it once with no listener and once with one, and returns
// how many deliveries were counted. Only the second firing can count, so n signals should give n.
template <class... Signals>
int FireEachFromTheScene(foundation::SignalBus& sceneBus, SignalList<Signals...>) {
    int delivered = 0;
    // The lambda has no parameter to deduce Signal from, so the fold below names it through the
    // template call operator. The trace adds the signal's name to a failure, which would otherwise
    // point at the same line for each type.
    const auto fireOne = [&]<class Signal>() {
        SCOPED_TRACE(engine::TypeKey::Of<Signal>().Name());
        // Nobody listens yet: firing still succeeds.
        EXPECT_NO_THROW(sceneBus.Fire<Signal>());
        // Lives only until the end of this call, so the listener is gone before the next signal's
        // turn and before the counter it refers to.
        engine::Subscription listening =
            sceneBus.SubscribeScoped<Signal>(foundation::SignalBus::Action([&delivered] { ++delivered; }));
        EXPECT_NO_THROW(sceneBus.Fire<Signal>());
    };
    (fireOne.template operator()<Signals>(), ...);
    return delivered;
}

TEST_F(AdServiceInstallerTests, EveryAdSignalCanBeFiredAndHeardFromASceneScope) {
    Start();
    // The scene scope is loaded with project as its parent, and the bus is resolved from the
    // scene's container to take the path that scene code would.
    auto scene = foundation::SceneScope::Load<testkit::TestSceneScope>(project);
    auto sceneBus = scene->Container()->Resolve<foundation::SignalBus>();
    // 50 is the length of DeclaredAdSignals, so it has to change whenever that list does. A lower
    // count means a signal was not heard, a higher one that some signal was delivered more than
    // once.
    EXPECT_EQ(FireEachFromTheScene(*sceneBus, DeclaredAdSignals{}), 50);

    // A network's signal carries its payload to a listener of the project's bus.
    std::string heard;
    // Listening on the project's bus while firing on the scene's shows that signals travel from
    // the scene up to the project.
    auto projectBus = project->Resolve<foundation::SignalBus>();
    // The Callback form receives the signal itself, unlike the Action used above, which is only
    // told that it was fired.
    engine::Subscription listening = projectBus->SubscribeScoped<RewardedAdLoadFailedSignal>(
        foundation::SignalBus::Callback<RewardedAdLoadFailedSignal>(
            [&](const RewardedAdLoadFailedSignal& signal) { heard = signal.Placement + ":" + signal.Message; }));
    // The placement and the message are joined by the listener into one string to compare; the
    // third value is not checked. The result is read straight after this call without advancing
    // the runtime, so delivery must happen within Fire.
    sceneBus->Fire(RewardedAdLoadFailedSignal("empty", "No fill", 12.5f));
    EXPECT_EQ(heard, "empty:No fill");
    // The revenue signal is the analytics installer's, declared beside these.
    EXPECT_NO_THROW(sceneBus->Fire(AdRevenueSignal(AdsRevenueEvent{})));
    // Unloaded here while the parent project is still alive, before the fixture is torn down.
    scene->Unload();
}

} // namespace
} // namespace services
