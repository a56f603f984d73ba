// The preloader's pass over two networks of 20 interstitial and 20 rewarded placements each, once
// with every ad ready (what a pass costs in play) and once with none (every placement asked for);
// and one rewarded ad of the mediation network through its local SDK, from the show request to
// onCompleted, with the stand-in rewarding and closing at the next frame.
#include "engine/EngineTypes.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/LifetimeScope.h"
#include "engine/scene/SceneManager.h"
#include "engine/types/TypeRegistry.h"
#include "foundation/FoundationTypes.h"
#include "foundation/app/NewObjectRegistration.h"
#include "foundation/di/CorvaleInstaller.h"
#include "foundation/signals/SignalBusInstaller.h"
#include "platform/ads/LocalMaxSdk.h"
#include "platform/ads/LocalMobileAds.h"
#include "platform/consent/LocalConsentSdk.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PreferenceStore.h"
#include "services/ServicesTypes.h"
#include "services/ads/AdPlacement.h"
#include "services/ads/AdServiceInstaller.h"
#include "services/ads/IAdServices.h"
#include "services/ads/config/ThirdPartiesConfig.h"
#include "services/ads/max/AppLovinAdsWrapper.h"
#include "services/ads/preload/PreloadAdService.h"
#include "services/analytics/AnalyticServiceInstaller.h"
#include "services/remoteconfig/DummyRemoteConfig.h"
#include "services/remoteconfig/RemoteConfigFetchedSucceededSignal.h"
#include "services/remoteconfig/RemoteConfigSetting.h"
#include "services/session/UnScaleInGameStopWatchManager.h"
#include "testkit/GlobalsGuard.h"
#include "testkit/TempDirectory.h"
#include "testkit/TestRuntime.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace services;

// Measures the ad layer by composing it afresh for each benchmark in AdProject, whose local SDKs
// stay reachable as members so that a benchmark can script their answers. The two preloader
// benchmarks fill the placement tables, let the runtime advance so that loads are answered or left
// pending, and then time LoadAllAds alone. The rewarded benchmark leaves the tables as loaded and
// drives the runtime inside the timed loop, because the completion callback arrives only as the
// runtime is stepped. This constant sets both the size of each table and the item counts reported.
constexpr int kPlacements = 20;

// The ad layer as the installer composes it, over the local SDKs.
struct AdProject {
    explicit AdProject(bool withPlacements) {
        // The global registry is filled before the configuration loads and the container is built.
        auto& registry = engine::TypeRegistry::Global();
        engine::RegisterTypes(registry);
        foundation::RegisterTypes(registry);
        services::RegisterTypes(registry);
        // Set this early so that whatever uses the default store during loading or composition
        // gets the memory one.
        platform::PreferenceStore::SetDefault(std::make_shared<platform::MemoryPreferenceStore>());
        auto config = ThirdPartiesConfig::Load();
        if (withPlacements) {
            auto& settings = config->mAdvertisingSettings;
            // Two networks with two ad formats each make four tables, all given the same placement
            // names.
            for (auto* ids : {&settings.mAppLovin.mCustomInterstitialAdIds, &settings.mAppLovin.mCustomRewardedAdIds,
                              &settings.mAdMob.mCustomInterstitialAdIds, &settings.mAdMob.mCustomRewardedAdIds}) {
                for (int i = 0; i < kPlacements; ++i) {
                    const std::string name = "Placement" + std::to_string(i);
                    // Count is read before Set adds the entry, so in a table that starts empty the
                    // suffix equals i: Placement7 gets the id "Placement7-7".
                    ids->Set(AdPlacement::PlacementWithName(name), AdId("", name + "-" + std::to_string(ids->Count())));
                }
            }
        }
        engine::di::ContainerBuilder builder;
        foundation::CorvaleInstaller::RegisterCorvale(builder, nullptr, {});
        foundation::SignalBusInstaller::DeclareSignal<RemoteConfigFetchedSucceededSignal>(builder);
        builder.RegisterInstance<IRemoteConfig>(std::make_shared<DummyRemoteConfig>());
        builder.RegisterInstance(RemoteConfigSetting::FromJson("{}"));
        builder.RegisterInstance(config);
        // The three SDKs are members, already constructed when this body runs. Registering those
        // very instances is what lets a benchmark change their scripts after the container is
        // built.
        builder.RegisterInstance<platform::IConsentSdk>(consent);
        builder.RegisterInstance(max).As<platform::IMaxSdk>();
        builder.RegisterInstance(mobileAds).As<platform::IMobileAdsSdk>();
        foundation::NewObjectRegistration::Register<UnScaleInGameStopWatchManager>(builder, nullptr, "StopWatches",
                                                                                  engine::di::Lifetime::Singleton)
            .AsSelf();
        AnalyticServiceInstaller::RegisterAnalyticService(builder);
        AdServiceInstaller::RegisterAdService(builder);
        project = builder.Build();
    }
    // Disposal runs in the destructor body, while all the members that the scope was built over
    // are still alive.
    ~AdProject() { project->Dispose(); }

    template <class I>
    std::shared_ptr<I> First() {
        // Needs at least one registration of I, since front has no meaning on an empty list. With
        // several, the container's order decides which one is returned.
        return project->ResolveAll<I>().front();
    }

    // Declaration order matters here: the SDKs and the scene manager take the runtime in their
    // initializers, so it must precede them. Destruction runs the other way, releasing the project
    // first and the globals guard after the runtime.
    testkit::TempDirectory folder;
    testkit::GlobalsGuard globals;
    testkit::TestRuntime runtime;
    engine::SceneManager scenes{runtime.GetRuntime()};
    std::shared_ptr<platform::LocalMaxSdk> max = std::make_shared<platform::LocalMaxSdk>(runtime.GetRuntime());
    std::shared_ptr<platform::LocalMobileAds> mobileAds = std::make_shared<platform::LocalMobileAds>(runtime.GetRuntime());
    std::shared_ptr<platform::LocalConsentSdk> consent = std::make_shared<platform::LocalConsentSdk>(runtime.GetRuntime());
    std::shared_ptr<engine::di::LifetimeScope> project;
};

std::shared_ptr<PreloadAdService> Preloader(AdProject& ads) {
    // The preloader is looked for among the tickables and recognised by its dynamic type; the
    // result is null when none matches.
    for (const auto& tickable : ads.project->ResolveAll<engine::di::ITickable>()) {
        if (auto preloader = std::dynamic_pointer_cast<PreloadAdService>(tickable)) return preloader;
    }
    return nullptr;
}

void BM_PreloadPassEveryAdReady(benchmark::State& state) {
    AdProject ads(true);
    const auto preloader = Preloader(ads);
    // Gives the loads time to be answered before readiness is checked.
    ads.runtime.RunFor(1.0f);
    const auto network = ads.First<IAdServices>();
    // Placement19 is the last name generated, kPlacements - 1, so this literal must follow a
    // change of the constant. Only the first network is asked. After SkipWithError the loop below
    // runs no iterations.
    if (!network->IsInterstitialAdReady("Placement19") || !network->IsRewardedAdReady("Placement19")) {
        state.SkipWithError("the ads did not load");
    }
    for (auto _ : state) preloader->LoadAllAds();
    // Two networks, two formats and 20 placements make 80 items a pass.
    state.SetItemsProcessed(state.iterations() * 2 * 2 * kPlacements);
}
BENCHMARK(BM_PreloadPassEveryAdReady)->Unit(benchmark::kMicrosecond);

void BM_PreloadPassNoAdReady(benchmark::State& state) {
    AdProject ads(true);
    // No load ever answers within the run: every placement is asked for at every pass.
    for (auto family : {platform::AdFamily::Interstitial, platform::AdFamily::Rewarded}) {
        // The delay of 1e6 dwarfs the 0.1 that the runtime advances below. Both networks are
        // scripted before that advance, so the loads it starts stay unanswered.
        ads.max->Scripts().Loads(family).SetDefault(platform::ScriptedAnswer::Succeed().After(1e6f));
        ads.mobileAds->Scripts().Loads(family).SetDefault(platform::ScriptedAnswer::Succeed().After(1e6f));
    }
    const auto preloader = Preloader(ads);
    ads.runtime.RunFor(0.1f);
    for (auto _ : state) preloader->LoadAllAds();
    state.SetItemsProcessed(state.iterations() * 2 * 2 * kPlacements);
}
// With the count fixed at 2000, a run covers 2000 * 80 = 160000 items.
BENCHMARK(BM_PreloadPassNoAdReady)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void BM_RewardedShowToOnCompleted(benchmark::State& state) {
    AdProject ads(false);
    platform::AdShowScript quick;
    quick.closedAfter = 0.0f;
    ads.max->Scripts().SetDefaultShow(platform::AdFamily::Rewarded, quick);
    const auto network = ads.First<IAdServices>();
    // The first ad must be loaded before timing starts, or the first iteration would include its
    // load.
    ads.runtime.RunUntil([&] { return network->IsRewardedAdReady(""); });
    int completed = 0;
    for (auto _ : state) {
        // The callback raises completed, so comparing with the value from before the request
        // detects this show's completion, whether it comes during the call or in a later step.
        const int before = completed;
        network->ShowRewardedAd("", [&] { ++completed; }, {});
        ads.runtime.RunUntil([&] { return completed > before; });
        // Loading the next ad is left out of the timing, yet must finish before the next show
        // request.
        state.PauseTiming();
        ads.runtime.RunUntil([&] { return network->IsRewardedAdReady(""); });
        state.ResumeTiming();
    }
    // RunUntil's result is not looked at inside the loop, so a missed completion shows up here:
    // 999 callbacks over 1000 iterations report an error.
    if (completed != static_cast<int>(state.iterations())) state.SkipWithError("a rewarded ad did not complete");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RewardedShowToOnCompleted)->Iterations(1000)->Unit(benchmark::kMicrosecond);

} // namespace
