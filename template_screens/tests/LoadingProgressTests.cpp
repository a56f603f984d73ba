// The loading screen's progress: steps from the main thread and from the tables' workers summed
// under one lock, a bar target that only rises, and the view easing toward it on unscaled time.
#include "template_screens/loading/LoadingProgressTracker.h"
#include "template_screens/loading/QentroLoadingScreenView.h"

#include "datatables/flow/BlueprintReaderManager.h"
#include "datatables/flow/LoadBlueprintDataProgressSignal.h"
#include "datatables/flow/ReadBlueprintProgressSignal.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/content/Document.h"
#include "engine/content/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "testkit/ProjectScopeFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace template_screens {
namespace {

class LoadingProgressTests : public testkit::ProjectScopeFixture {
protected:
    LoadingProgressTracker tracker;
};

TEST_F(LoadingProgressTests, TheTargetOnlyRisesWhenStepsAreAddedAfterOthersCompleted) {
    tracker.Restart();
    std::vector<engine::TaskCompletionSource<void>> sources(7);
    std::vector<engine::Task<void>> steps;
    for (int i = 0; i < 4; ++i) steps.push_back(tracker.TrackProgress(sources[i].Task()));
    for (int i = 0; i < 4; ++i) sources[i].TrySetResult();
    EXPECT_FLOAT_EQ(tracker.Target()->load(), 0.8f); // 4 of 5 steps

    for (int i = 4; i < 7; ++i) steps.push_back(tracker.TrackProgress(sources[i].Task()));
    EXPECT_EQ(tracker.LoadingSteps(), 8);
    EXPECT_FLOAT_EQ(tracker.Target()->load(), 0.8f); // 4 of 8 would be lower
    for (int i = 4; i < 7; ++i) sources[i].TrySetResult();
    EXPECT_FLOAT_EQ(tracker.LoadingProgress(), 7.0f);
    EXPECT_FLOAT_EQ(tracker.Target()->load(), 0.875f);
}

TEST_F(LoadingProgressTests, TheTablesProgressCountsOncePerStepAndTheResourceModeSignalShowsAtOnce) {
    auto project = BuildProject();
    auto bus = project->Resolve<foundation::SignalBus>();
    tracker.Restart();
    tracker.TrackSignalProgress<datatables::LoadBlueprintDataProgressSignal>(*bus);
    tracker.TrackSignalProgress<datatables::ReadBlueprintProgressSignal>(*bus);
    std::atomic<float> lastRead{0.0f};
    auto recorder = bus->SubscribeScoped<datatables::ReadBlueprintProgressSignal>(
        foundation::SignalBus::Callback<datatables::ReadBlueprintProgressSignal>(
            [&](const datatables::ReadBlueprintProgressSignal& signal) { lastRead = signal.Percent(); }));

    auto load = project->Resolve<datatables::BlueprintReaderManager>()->LoadBlueprint();
    // Inside the call: the data are the packed resources, ready at once.
    EXPECT_GT(tracker.Target()->load(), 0.0f);
    ASSERT_TRUE(runtime.RunUntil([&] { return load.IsCompleted(); }));
    load.GetResult();
    runtime.StepFrames(1);
    // The data step gave 1; the read step what its last signal said, from the workers, none lost.
    // A table class without a file is counted and never read, so that step stays below 1.
    EXPECT_LT(lastRead.load(), 1.0f);
    EXPECT_GT(lastRead.load(), 0.5f);
    // The tracker sums the read step's increments, the signal divides: a float apart in the last places.
    EXPECT_NEAR(tracker.LoadingProgress(), 1.0f + lastRead.load(), 1e-5f);
    const float settled = tracker.LoadingProgress();

    // The data step's subscription ended: a late signal changes nothing.
    datatables::LoadBlueprintDataProgressSignal late;
    late.SetPercent(0.5f);
    bus->Fire(late);
    EXPECT_FLOAT_EQ(tracker.LoadingProgress(), settled);
}

TEST_F(LoadingProgressTests, SignalsRacingOnWorkersNeverLoseAnIncrementAndStopCountingAtOne) {
    auto project = BuildProject();
    auto bus = project->Resolve<foundation::SignalBus>();
    tracker.Restart();
    for (int i = 0; i < 8; ++i) tracker.TrackSignalProgress<datatables::LoadBlueprintDataProgressSignal>(*bus);
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) {
        workers.emplace_back([bus, w] {
            for (int k = 1; k <= 4; ++k) {
                datatables::LoadBlueprintDataProgressSignal signal;
                signal.SetPercent(static_cast<float>((k + w) % 4 + 1) / 4.0f);
                bus->Fire(signal);
            }
        });
    }
    for (auto& worker : workers) worker.join();
    // Eight steps, each ended at 1 by its first signal of 1; the rest were not counted.
    EXPECT_FLOAT_EQ(tracker.LoadingProgress(), 8.0f);
    runtime.StepFrames(1);
    EXPECT_FLOAT_EQ(tracker.LoadingProgress(), 8.0f);
}

TEST_F(LoadingProgressTests, ALoadStepCountsOneAtItsEndAndGivesTheResultOrItsFailure) {
    engine::SceneManager scenes{runtime.GetRuntime()};
    tracker.Restart();
    auto store = engine::AssetStore::Default();
    auto text = tracker.TrackLoadProgress(store->LoadAssetAsync<engine::TextAsset>("UIToast.json"));
    auto missing = tracker.TrackLoadProgress(store->LoadAssetAsync<engine::TextAsset>("NoSuchAsset.json"));
    EXPECT_EQ(tracker.LoadingSteps(), 3);
    ASSERT_TRUE(runtime.RunUntil([&] { return text.IsCompleted() && missing.IsCompleted(); }));
    EXPECT_NE(text.GetResult(), nullptr);
    EXPECT_ANY_THROW(missing.GetResult());
    EXPECT_FLOAT_EQ(tracker.LoadingProgress(), 2.0f);
}

class LoadingViewTests : public testkit::ProjectScopeFixture {
protected:
    LoadingViewTests() {
        prototype.emplace(engine::content::LoadDocumentText(R"({"name": "QentroLoadingScreenView",
            "components": [{"type": "RectTransform"}, {"type": "QentroLoadingScreenView", "fields": {
                "LoadingSlider": {"ref": "Bar"}, "loadingProgressTxt": {"ref": "Percent"}}}],
            "children": [{"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "Slider"}]},
                         {"name": "Percent", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})",
                                                            "LoadingView"));
        view = engine::content::Instantiate(*prototype->Root())->GetComponent<QentroLoadingScreenView>();
        view->SetLoadingText("Loading {0}%");
    }
    std::string Shown() const {
        return view->GetTransform()->Find("Percent")->GetSceneObject()->GetComponent<engine::ui::Text>()->GetText();
    }

    engine::SceneManager scenes{runtime.GetRuntime()};
    std::optional<engine::content::Prototype> prototype;
    QentroLoadingScreenView* view = nullptr;
};

TEST_F(LoadingViewTests, TheBarEasesOnUnscaledTimeAndThePercentRoundsHalvesToEven) {
    runtime.SetTimeScale(0.0f);
    view->SetProgress(0.25f);
    runtime.Step(0.1f); // halfway: 0.125
    EXPECT_FLOAT_EQ(view->VisibleProgress(), 0.125f);
    EXPECT_FLOAT_EQ(view->GetTransform()->Find("Bar")->GetSceneObject()->GetComponent<engine::ui::Slider>()->Value(), 0.125f);
    EXPECT_EQ(Shown(), "Loading 12%");
}

TEST_F(LoadingViewTests, TheBarFollowsTheTargetTheProgressRaises) {
    LoadingProgressTracker progress(view->ProgressTarget());
    progress.Restart();
    auto step = progress.TrackProgress([]() -> engine::Task<void> { co_return; }());
    EXPECT_FLOAT_EQ(view->Progress(), 0.5f);
    runtime.Step(0.1f);
    EXPECT_FLOAT_EQ(view->VisibleProgress(), 0.25f);
}

TEST_F(LoadingViewTests, CompleteLoadingEndsOnTheFirstFrameTheBarShowsAlmostFull) {
    bool done = false;
    // The coroutine takes what it uses as parameters: a lambda's captures die with the closure.
    auto wait = [](QentroLoadingScreenView* loading, bool* finished) -> engine::Task<void> {
        co_await loading->CompleteLoading();
        *finished = true;
    }(view, &done);
    int frames = 0;
    int reached = 0;
    while (!done && frames < 50) {
        runtime.Step(0.1f);
        ++frames;
        if (reached == 0 && view->VisibleProgress() >= 0.999f) reached = frames;
        if (!done) {
            EXPECT_LT(view->VisibleProgress(), 0.9995f) << frames;
        }
    }
    // 1 - 0.5^n reaches 0.999 at n = 10; the wait sees it at that frame's or the next one's check.
    EXPECT_EQ(reached, 10);
    EXPECT_TRUE(done);
    EXPECT_LE(frames - reached, 1);
    EXPECT_EQ(Shown(), "Loading 100%");
}

} // namespace
} // namespace template_screens
