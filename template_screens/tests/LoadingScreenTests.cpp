// The loading presenter's start-up on the project scope as the runner builds it: from its view
// becoming ready to the next scene, its two timings, and the app-open wait.
#include "template_screens/loading/QentroLoadingScreenPresenter.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Document.h"
#include "engine/content/Instantiate.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "foundation/di/SceneScope.h"
#include "platform/LocalDeviceInstaller.h"
#include "platform/sdk/SdkJournal.h"
#include "screens/manager/SceneDirector.h"
#include "screens/signals/StartLoadingNewSceneSignal.h"
#include "services/analytics/CustomEvent.h"
#include "template/QentroInstaller.h"
#include "testkit/RecordingAnalytics.h"
#include "testkit/ProjectScopeFixture.h"
#include "testkit/TestSceneScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <type_traits>
#include <optional>

namespace template_screens {
namespace {

// Consent that ends only when the test says so.
class HeldConsent final : public services::IConsentInformation {
public:
    // Ads are allowed throughout, so a presenter held up by this consent is held by the running
    // request alone.
    bool CanRequestAds() override { return true; }
    void RequestConsent() override {}
    bool IsRequestingConsent() override { return requesting; }
    // Starts true so that the request is already running when the presenter first looks; a test
    // ends it by writing false between frames.
    bool requesting = true;
};

// The game's kind of subclass: three templates preloaded for the next scene once everything else
// has loaded; no key list at all when `keys` is empty.
class PreloadingPresenter : public QentroLoadingScreenPresenter {
public:
    using QentroLoadingScreenPresenter::QentroLoadingScreenPresenter;
    // The preload gets a pointer to the member, or null when there are no keys, and a failure in
    // it is rethrown at the co_await. Nothing catches it here, so it leaves this hook and ends the
    // start-up before the scene switch.
    engine::Task<void> OnLoadingCompleted() override {
        auto preload = PreloadAssets<engine::content::Prototype>(keys.empty() ? nullptr : &keys);
        co_await preload;
    }
    std::vector<std::string> keys;
};

// Start wires a project scope, a scene scope, a bare view and a presenter, and handing over the
// view sets the loading going. From then on a test only steps the runtime and reads what was left
// behind: the recorded analytics events, the log, the shared progress value and the time at which
// the scene switch was signalled.
class LoadingScreenTests : public testkit::ProjectScopeFixture {
protected:
    // The presenter was made from a scope below the project, so it is let go before the project is
    // disposed. The check covers a test that stops before Start has built the project.
    ~LoadingScreenTests() override {
        presenter.reset();
        if (project) project->Dispose();
    }

    // Without a consent, none is registered here. The keys reach only a PreloadingPresenter; for
    // the plain presenter they are ignored.
    template <class TPresenter = QentroLoadingScreenPresenter>
    void Start(std::shared_ptr<HeldConsent> consent = nullptr, std::vector<std::string> keys = {}) {
        project = BuildProject([&](engine::di::ContainerBuilder& builder) {
            game_template::QentroInstaller::RegisterQentro(builder, nullptr, "UIToast");
            platform::LocalDeviceInstaller::RegisterLocalDevice(builder, runtime.GetRuntime(), journal);
            builder.RegisterInstance<services::IAnalyticServices>(analytics);
            if (consent) builder.RegisterInstance<services::IConsentInformation>(consent);
        });
        // The start-up ends by loading this scene, so the name must be known to the scene manager
        // before the presenter runs. InMainScene compares against the same name.
        scenes.RegisterScene("1.MainScene", [](engine::Scene& scene) { scene.CreateObject("Main"); });
        // Subscribed before the presenter exists, so the signal cannot be missed. It stores the
        // engine's running time rather than a wall-clock time, which lets the tests compare it
        // with the 5 s threshold directly.
        project->Resolve<foundation::SignalBus>()->Subscribe<screens::StartLoadingNewSceneSignal>(
            foundation::SignalBus::Action([this] { switchStartedAt = engine::Time::RealtimeSinceStartup(); }));
        scope = foundation::SceneScope::Load<testkit::TestSceneScope>(project);
        view = engine::content::Instantiate(*viewPrototype.Root())->GetComponent<QentroLoadingScreenView>();
        // Taken while the view is alive; after the scene switch the raw view pointer must not be
        // used, but this shared value can still be read.
        progress = view->ProgressTarget();
        auto made = scope->Container()->Instantiate<TPresenter>();
        // The compile-time branch is needed because the plain presenter has no keys member. The
        // keys are filled in before SetView, so they are there whenever the preload hook runs.
        if constexpr (std::is_same_v<TPresenter, PreloadingPresenter>) made->keys = std::move(keys);
        presenter = made;
        // This must stay the last step: it starts the loading, which relies on the scene, the
        // subscription and the keys set up above.
        presenter->SetView(view);
    }
    bool InMainScene() const { return scenes.GetActiveScene().Name() == "1.MainScene"; }
    // Collects values in the order the events were recorded. An event without the property, or
    // with one that is not a 64-bit integer, is left out, so a size of 1 means exactly one event
    // carried a usable time.
    std::vector<std::int64_t> Timings(const std::string& name) const {
        std::vector<std::int64_t> found;
        for (const auto* event : analytics->Events<services::CustomEvent>()) {
            if (event->EventName != name) continue;
            const auto* value = event->EventProperties->Find("timeMilis");
            if (value != nullptr && std::holds_alternative<std::int64_t>(*value)) found.push_back(std::get<std::int64_t>(*value));
        }
        return found;
    }

    engine::SceneManager scenes{runtime.GetRuntime()};
    std::shared_ptr<platform::SdkJournal> journal = std::make_shared<platform::SdkJournal>();
    std::shared_ptr<testkit::RecordingAnalytics> analytics = std::make_shared<testkit::RecordingAnalytics>();
    std::shared_ptr<engine::di::LifetimeScope> project;
    engine::Ref<testkit::TestSceneScope> scope;
    // The view has no child widgets and no fields set, which is enough because the tests read the
    // bar through its target value.
    engine::content::Prototype viewPrototype = engine::content::LoadDocumentText(
        R"({"name": "QentroLoadingScreenView", "components": [{"type": "RectTransform"}, {"type": "QentroLoadingScreenView"}]})",
        "LoadingView");
    QentroLoadingScreenView* view = nullptr;
    // The bar's target outlives the view, which goes with the loading scene.
    std::shared_ptr<std::atomic<float>> progress;
    std::shared_ptr<QentroLoadingScreenPresenter> presenter;
    // Empty until the switch is signalled, so has_value doubles as the test for whether the
    // app-open wait has ended.
    std::optional<float> switchStartedAt;
};

TEST_F(LoadingScreenTests, TheStartUpEndsInTheNextSceneAfterTheAppOpenThresholdWithBothTimings) {
    Start();
    // At 60 frames a second, 1000 frames are about 16.7 s, which leaves ample room after the 5 s
    // wait.
    const bool finished = runtime.RunUntil([&] { return !Timings("LoadingMainSceneTime").empty(); }, 1000);
    ASSERT_TRUE(finished);
    EXPECT_TRUE(InMainScene());
    EXPECT_EQ(screens::SceneDirector::CurrentSceneName, "1.MainScene");
    // No app-open ad opened: the wait ends on the first frame past the 5 s threshold.
    ASSERT_TRUE(switchStartedAt.has_value());
    EXPECT_GT(*switchStartedAt, 5.0f);
    // Three frames of slack put the upper bound at 5.05 s.
    EXPECT_LT(*switchStartedAt, 5.0f + 3 * (1.0f / 60.0f));

    // The extra step, pool, app-open wait, two table signals, player data, scene load.
    EXPECT_EQ(presenter->LoadingSteps(), 7);
    EXPECT_FLOAT_EQ(progress->load(), 1.0f);
    EXPECT_EQ(Timings("GameLoadingTime").size(), 1u);
    EXPECT_EQ(Timings("LoadingMainSceneTime").size(), 1u);
    EXPECT_TRUE(runtime.Log().Contains("Game Loading Time: "));
    EXPECT_TRUE(runtime.Log().Contains("Loading Main Scene Time: "));

    // The pool of three audio sources survives the scene switch.
    engine::SceneObject* container = nullptr;
    // The switch replaces the active scene, so the pool has to be looked for among the roots that
    // outlive it.
    for (auto* root : scenes.DontDestroyOnLoadScene().GetRootGameObjects()) {
        if (root->Name() == "objectPoolContainer") container = root;
    }
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->GetComponentsInChildren<engine::AudioSource>(true).size(), 3u);
}

TEST_F(LoadingScreenTests, AWallClockSetBackDoesNotStallTheAppOpenWait) {
    Start();
    runtime.RunFor(2.0f);
    // Two seconds into the wait the clock drops by an hour. A wait measured on UTC would then need
    // about an hour more and run out of the 400 frames, roughly 6.7 s, allowed below.
    runtime.SetUtcNow(std::chrono::system_clock::now() - std::chrono::hours(1));
    ASSERT_TRUE(runtime.RunUntil([&] { return switchStartedAt.has_value(); }, 400));
    EXPECT_LT(*switchStartedAt, 5.1f);
}

TEST_F(LoadingScreenTests, AConsentRequestStillRunningKeepsTheAppOpenWaitOpen) {
    auto consent = std::make_shared<HeldConsent>();
    Start(consent);
    // Eight seconds is well past the threshold, so only the running request can still be holding
    // the switch back.
    runtime.RunFor(8.0f);
    EXPECT_FALSE(switchStartedAt.has_value());
    consent->requesting = false;
    // The threshold has long passed, so the wait must end within a few frames of the request
    // ending, not after another 5 s.
    ASSERT_TRUE(runtime.RunUntil([&] { return switchStartedAt.has_value(); }, 5));
    ASSERT_TRUE(runtime.RunUntil([&] { return InMainScene(); }, 600));
}

} // namespace
} // namespace template_screens

namespace template_screens {
namespace {

TEST_F(LoadingScreenTests, WithTheShippedAfterLoadingStrategyTheFirstBannerIsAskedForOnlyAfterTheSwitch) {
    Start();
    auto facade = project->Resolve<game_template::QentroAdServiceWrapper>();
    // The rest of the test has meaning only under this strategy, so a different setting stops it
    // here.
    ASSERT_EQ(facade->BannerLoadStrategy(), services::BannerLoadStrategy::AfterLoading);
    // Stops on the frame where the switch is signalled, so the next check sees the banner state
    // before the new scene has finished loading.
    ASSERT_TRUE(runtime.RunUntil([&] { return switchStartedAt.has_value(); }, 1000));
    EXPECT_FALSE(facade->IsShowBannerAd());
    ASSERT_TRUE(runtime.RunUntil([&] { return !Timings("LoadingMainSceneTime").empty(); }, 600));
    ASSERT_TRUE(runtime.RunUntil([&] { return facade->IsShowBannerAd(); }, 5));
}

} // namespace
} // namespace template_screens

namespace template_screens {
namespace {

TEST_F(LoadingScreenTests, ThreePreloadedTemplatesAreThreeMoreStepsAndTheBarNeverMovesBack) {
    Start<PreloadingPresenter>(nullptr, {"AudioSource", "UIToast", "UIPopupNotice"});
    float highest = 0.0f;
    bool fell = false;
    // The condition also samples the bar once per frame. The fall is remembered: a target of 0.5
    // followed by 0.4 sets it for good, even if the bar later reaches 1.
    const bool finished = runtime.RunUntil([&] {
        const float target = progress->load();
        fell = fell || target < highest;
        highest = std::max(highest, target);
        return !Timings("LoadingMainSceneTime").empty();
    }, 1000);
    ASSERT_TRUE(finished);
    EXPECT_FALSE(fell);
    // The extra step, pool, app-open wait, two table signals, player data, three keys, scene load.
    EXPECT_EQ(presenter->LoadingSteps(), 10);
}

TEST_F(LoadingScreenTests, APreloadWithoutKeysEndsTheStartUpBeforeTheSceneSwitch) {
    Start<PreloadingPresenter>();
    // Long enough for the 5 s wait to have ended, so a missing switch comes from the failed
    // preload and not from the wait.
    runtime.RunFor(8.0f);
    EXPECT_FALSE(switchStartedAt.has_value());
    EXPECT_TRUE(runtime.Log().Contains(engine::LogSeverity::Exception, "keys"));
}

} // namespace
} // namespace template_screens
