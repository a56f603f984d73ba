/*
 * Builds a whole project scope for the ad tests and gives them handles to its parts. Start
 * composes the container, resolves the shared services, runs the optional pre-frame hook,
 * subscribes the placement recorder, steps until the banner service is initialized, and finally
 * relaxes the config. Anything a test sets in the config or expects from the recorder therefore
 * belongs after Start. The waiting and draining helpers step the same simulated runtime, so they
 * also advance the facade's clocks.
 */
#pragma once

// The project scope as the runner composes it (the foundation, the template, the device
// stand-ins) with the real ad networks over the scripted SDKs, the facade resolved and the
// networks started. Remote ad values are set on AdServicesConfig once start-up has settled.

#include "engine/broker/Subscriptions.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/LifetimeScope.h"
#include "engine/scene/SceneManager.h"
#include "foundation/signals/SignalBus.h"
#include "platform/LocalDeviceInstaller.h"
#include "platform/ads/LocalMaxSdk.h"
#include "platform/ads/LocalMobileAds.h"
#include "services/ads/AdSignals.h"
#include "services/ads/IAdServices.h"
#include "services/ads/config/AdServicesConfig.h"
#include "services/ads/config/ThirdPartiesConfig.h"
#include "template/QentroInstaller.h"
#include "template/ads/QentroAdServiceWrapper.h"
#include "template/data/QentroGameSessionData.h"
#include "template/data/QentroUserLevelData.h"
#include "testkit/ProjectScopeFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game_template::testing {

// The placements of the ad signals of one kind fired on a bus, in order.
class PlacementsHeard {
public:
    // Adds one subscription per listed signal type. Each type needs a Placement member, which is
    // the part that gets stored.
    template <class... Signals>
    void Listen(foundation::SignalBus& bus) {
        (Add<Signals>(bus), ...);
    }
    // Filters the one shared list by type, so the order of firing is kept within the kind asked
    // for.
    template <class Signal>
    std::vector<std::string> Of() const {
        std::vector<std::string> found;
        for (const auto& [type, placement] : heard) {
            if (type == engine::TypeKey::Of<Signal>()) found.push_back(placement);
        }
        return found;
    }
    // Forgets what was heard but keeps the subscriptions, so recording goes on.
    void Clear() { heard.clear(); }

private:
    // The callback captures this, so the recorder must not be moved or copied once it listens.
    template <class Signal>
    void Add(foundation::SignalBus& bus) {
        subscriptions.Add(bus.SubscribeScoped<Signal>(foundation::SignalBus::Callback<Signal>(
            [this](const Signal& signal) { heard.emplace_back(engine::TypeKey::Of<Signal>(), signal.Placement); })));
    }

    std::vector<std::pair<engine::TypeKey, std::string>> heard;
    // Declared after the list, so it is destroyed first, before the storage its callbacks append
    // to.
    engine::Subscriptions subscriptions;
};

class AdFacadeFixture : public testkit::ProjectScopeFixture {
protected:
    using Configure = std::function<void(engine::di::ContainerBuilder&)>;

    // Call it once per test, before using any of the pointers below. A failed ASSERT inside
    // returns from this function but not from the calling test.
    void Start(Configure configure = {}) {
        project = BuildProject([configure, this](engine::di::ContainerBuilder& builder) {
            QentroInstaller::RegisterQentro(builder, nullptr, "UIToast");
            platform::LocalDeviceInstaller::RegisterLocalDevice(builder, runtime.GetRuntime(),
                                                                std::make_shared<platform::SdkJournal>());
            // Runs after both installers, so a test can add its own registrations, as the
            // break-ads tests do with their lead-in.
            if (configure) configure(builder);
        });
        bus = Get<foundation::SignalBus>();
        facade = Get<QentroAdServiceWrapper>();
        config = Get<services::AdServicesConfig>();
        thirdParties = Get<services::ThirdPartiesConfig>();
        max = Get<platform::LocalMaxSdk>();
        mobileAds = Get<platform::LocalMobileAds>();
        session = Get<QentroGameSessionData>();
        levels = Get<QentroUserLevelData>();
        // The services are already resolved, so the hook may use bus and facade. The placement
        // recorder is not listening yet, so it misses whatever the hook fires.
        if (beforeFirstFrame) beforeFirstFrame();
        signals.Listen<services::InterstitialAdEligibleSignal, services::InterstitialAdCalledSignal,
                       services::InterstitialAdDisplayedSignal, services::InterstitialAdClosedSignal,
                       services::InterstitialAdDisplayedFailedSignal, services::RewardedAdEligibleSignal,
                       services::RewardedAdCalledSignal, services::RewardedAdClosedSignal,
                       services::AppOpenEligibleSignal,
                       services::AppOpenCalledSignal>(*bus);
        // The networks start, remote values arrive and the first ads load.
        ASSERT_TRUE(runtime.RunUntil([&] { return facade->BannerAdService()->IsAdsInitialized(); }));
        runtime.StepFrames(10);
        // Has to come last, after start-up has settled. It also clears the recorder, so a test
        // begins with no placements from start-up.
        SetPermissiveConfig();
    }
    ~AdFacadeFixture() override {
        // Disposes the scope while the members below still exist. The check covers a test that did
        // not call Start.
        if (project) project->Dispose();
    }

    // Every format on, no pacing: each test turns on the rule it is about.
    void SetPermissiveConfig() {
        auto& c = *config;
        c.EnableAds = c.EnableBannerAd = c.EnableInterstitialAd = c.EnableMRECAd = c.EnableAOAAd = true;
        c.EnableRewardedAd = true;
        c.InterstitialAdInterval = c.InterstitialAdStartLevel = 0;
        c.DelayFirstInterstitialAdInterval = c.DelayFirstInterNewSession = 0;
        c.InterstitialAdActivePlacements = {""};
        c.RewardedAdFreePlacements = {};
        c.ResetInterAdIntervalAfterRewardAd = false;
        c.IsIntersInsteadAoaResume = false;
        c.EnableCollapsibleBanner = c.EnableCollapsibleBannerFallback = false;
        c.CollapsibleBannerAutoRefreshEnabled = c.CollapsibleBannerExpandOnRefreshEnabled = false;
        c.EnableMrecRefreshInterval = c.EnableCollapsibleMrec = false;
        thirdParties->mAdvertisingSettings.enableBreakAds = false;
        // Part of the reset, so a test that calls this once per table row also starts each row
        // with no recorded placements.
        signals.Clear();
    }

    // Steps until the facade finds an interstitial (or rewarded ad) for the placement.
    void WaitForInterstitial(const std::string& place) {
        // Asks the networks and not CanShowInterstitialAd, so the facade's interval, level and
        // placement rules cannot hold up the wait.
        ASSERT_TRUE(runtime.RunUntil([&] {
            for (const auto& network : facade->InterstitialAdServices()) {
                if (network->IsInterstitialAdReady(place)) return true;
            }
            return false;
        }));
    }
    void WaitForRewarded(const std::string& place) {
        ASSERT_TRUE(runtime.RunUntil([&] { return facade->IsRewardedAdReady(place); }));
    }

    // Loads fail from now on and the ads already loaded are watched, until no network has one.
    void NoMoreFill(platform::AdFamily family) {
        // Loads must fail before any ad is watched; otherwise a network could refill as fast as
        // the loop below empties it.
        max->Scripts().Loads(family).SetDefault(platform::ScriptedAnswer::Fail("no fill"));
        mobileAds->Scripts().Loads(family).SetDefault(platform::ScriptedAnswer::Fail("no fill"));
        const bool rewarded = family == platform::AdFamily::Rewarded;
        auto anyReady = [&] {
            for (const auto& network : facade->InterstitialAdServices()) {
                if (rewarded ? network->IsRewardedAdReady("") : network->IsInterstitialAdReady("")) return true;
            }
            return false;
        };
        // Bounded to four passes. If an ad is still ready afterwards, the assertion below fails
        // instead of the loop running on.
        for (int shown = 0; shown < 4 && anyReady(); ++shown) {
            for (const auto& network : facade->InterstitialAdServices()) {
                if (rewarded && network->IsRewardedAdReady("")) network->ShowRewardedAd("", {}, {});
                if (!rewarded && network->IsInterstitialAdReady("")) network->ShowInterstitialAd("");
                // A network that still has an ad after its show skips the wait. Otherwise six
                // seconds pass, enough for an ad that closes after five.
                if (rewarded ? network->IsRewardedAdReady("") : network->IsInterstitialAdReady("")) continue;
                runtime.RunFor(6.0f, 0.25f);
            }
        }
        ASSERT_FALSE(anyReady());
        // Outlasts the one-second delay after which the facade clears its resumed marker, so no
        // drained ad leaves the marker set.
        runtime.RunFor(1.5f, 0.25f);
        signals.Clear();
        runtime.Log().Clear();
    }

    // Resolves from the project scope, so it needs Start to have built it.
    template <class T>
    std::shared_ptr<T> Get() {
        return project->Resolve<T>();
    }

    // Runs once the project is built, before its first frame (the SDKs' scripts).
    std::function<void()> beforeFirstFrame;
    engine::SceneManager scenes{runtime.GetRuntime()};
    std::shared_ptr<engine::di::LifetimeScope> project;
    std::shared_ptr<foundation::SignalBus> bus;
    std::shared_ptr<QentroAdServiceWrapper> facade;
    std::shared_ptr<services::AdServicesConfig> config;
    std::shared_ptr<services::ThirdPartiesConfig> thirdParties;
    std::shared_ptr<platform::LocalMaxSdk> max;
    std::shared_ptr<platform::LocalMobileAds> mobileAds;
    std::shared_ptr<QentroGameSessionData> session;
    std::shared_ptr<QentroUserLevelData> levels;
    // The last member, so it is destroyed first and its subscriptions end before the bus pointer
    // is released.
    PlacementsHeard signals;
};

} // namespace game_template::testing
