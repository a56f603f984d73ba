// The ad facade on the real ad networks over the SDK stand-ins: one frame of its Tick with every
// timer armed (collapsible banner refresh, MREC refresh, collapsible MREC display, the marker
// clear), and the interstitial pacing test per call.

#include "platform/LocalDeviceInstaller.h"
#include "services/ads/AdScreenPosition.h"
#include "services/ads/AdSignals.h"
#include "services/ads/IAdServices.h"
#include "services/ads/config/AdServicesConfig.h"
#include "engine/scene/SceneManager.h"
#include "foundation/signals/SignalBus.h"
#include "template/QentroInstaller.h"
#include "template/ads/QentroAdServiceWrapper.h"
#include "testkit/ProjectScopeFixture.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

using namespace game_template;

// Each benchmark builds its own AdFacadeProject ahead of the timed loop, so composing the project,
// waiting for the banner network and rewriting the ad configuration stay out of the figures. The
// constructor resolves the facade, steps the runtime until the network reports itself initialized,
// and only then edits the configuration. The Tick and frame benchmarks call ArmEveryTimer before
// their loop, while the pacing benchmark only steps ten frames. The destructor disposes the
// project while the runtime and the scene manager still exist.
class AdFacadeProject : public testkit::ProjectScopeFixture {
public:
    AdFacadeProject() {
        project = BuildProject([this](engine::di::ContainerBuilder& builder) {
            QentroInstaller::RegisterQentro(builder, nullptr, "UIToast");
            platform::LocalDeviceInstaller::RegisterLocalDevice(builder, runtime.GetRuntime(),
                                                                std::make_shared<platform::SdkJournal>());
        });
        facade = project->Resolve<QentroAdServiceWrapper>();
        if (!runtime.RunUntil([&] { return facade->BannerAdService()->IsAdsInitialized(); })) {
            throw std::runtime_error("the ad networks never started");
        }
        runtime.StepFrames(10);
        // The shared_ptr from Resolve is gone after this statement, so c relies on the project
        // scope holding the configuration.
        auto& c = *project->Resolve<services::AdServicesConfig>();
        c.EnableAds = c.EnableBannerAd = c.EnableInterstitialAd = c.EnableMRECAd = c.EnableCollapsibleMrec = true;
        c.EnableCollapsibleBanner = c.CollapsibleBannerAutoRefreshEnabled = c.EnableMrecRefreshInterval = true;
        // Taken as seconds, 3600 is 216000 of the 1/60 s steps that Frame makes.
        c.CollapsibleBannerExpandOnRefreshInterval = c.MrecRefreshInterval = c.CollapsibleMrecInterval = 3600;
        c.CollapsibleMrecDisplayTime = 3600;
        c.InterstitialAdInterval = 30;
        // Keep "Next" here: it is the placement that BM_CanShowInterstitialAd asks about.
        c.InterstitialAdActivePlacements = {"PopupWin", "Next", "Home"};
    }
    ~AdFacadeProject() override { project->Dispose(); }
    void TestBody() override {}
    void ArmEveryTimer() {
        facade->ShowBannerAd();
        runtime.StepFrames(2);
        facade->ShowMREC("PopupWin", services::AdScreenPosition::BottomCenter());
        facade->ShowCollapsibleMREC("GameplayCollapMrec");
        auto bus = project->Resolve<foundation::SignalBus>();
        bus->Fire(services::AttDisplayedSignal());
        bus->Fire(services::AttClosedSignal());
    }

    void Frame() { runtime.Step(1.0f / 60.0f); }
    void Frames(int count) { runtime.StepFrames(count); }

    // Members are destroyed in reverse, so the facade and the project are released before the
    // scene manager.
    engine::SceneManager scenes{runtime.GetRuntime()};
    std::shared_ptr<engine::di::LifetimeScope> project;
    std::shared_ptr<QentroAdServiceWrapper> facade;
};

void BM_AdFacadeTickWithEveryTimerArmed(benchmark::State& state) {
    AdFacadeProject game;
    game.ArmEveryTimer();
    // Tick is called directly, so the loop steps no runtime frame between calls.
    for (auto _ : state) game.facade->Tick();
}
BENCHMARK(BM_AdFacadeTickWithEveryTimerArmed);

// The whole frame the facade's timers ride on, for scale.
void BM_AFrameWithEveryAdTimerArmed(benchmark::State& state) {
    AdFacadeProject game;
    game.ArmEveryTimer();
    for (auto _ : state) game.Frame();
}
BENCHMARK(BM_AFrameWithEveryAdTimerArmed);

void BM_CanShowInterstitialAd(benchmark::State& state) {
    AdFacadeProject game;
    game.Frames(10);
    // DoNotOptimize keeps the unused answer from being optimized away.
    for (auto _ : state) benchmark::DoNotOptimize(game.facade->CanShowInterstitialAd("Next", false));
}
BENCHMARK(BM_CanShowInterstitialAd);

} // namespace
