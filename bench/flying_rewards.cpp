// Cost of reward icons in flight: a frame with 20 icons moving to their counter (their tweens and
// the frame around them), and a launch of 20 icons from the pool with their scatter. The project
// scope is the game's, on a test runtime; the icon template is the shipped coin.
#include "engine/math/Vector2.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "platform/LocalDeviceInstaller.h"
#include "screens/manager/SceneDirector.h"
#include "screens/views/RootUICanvas.h"
#include "template/QentroInstaller.h"
#include "template/animation/QentroFlyingAnimationController.h"
#include "template/animation/QentroFlyingAnimationView.h"
#include "testkit/ProjectScopeFixture.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

using namespace game_template;

constexpr int kIcons = 20;
constexpr const char* kIcon = "Templates/FlyingCoin";
// After the first landing, until the last icon is back in its pool.
constexpr float kLanded = 0.08f * kIcons + 0.1f;

class FlyingProject : public testkit::ProjectScopeFixture {
public:
    FlyingProject() {
        screens::SceneDirector::CurrentSceneName = "Main";
        engine::SceneObject* canvasObject = engine::SceneObject::Create("RootUICanvas");
        canvasObject->AddComponent<engine::RectTransform>();
        canvasObject->AddComponent<engine::ui::Canvas>();
        canvas = canvasObject->AddComponent<screens::RootUICanvas>();
        project = BuildProject([this](engine::di::ContainerBuilder& builder) {
            QentroInstaller::RegisterQentro(builder, nullptr, "UIToast");
            platform::LocalDeviceInstaller::RegisterLocalDevice(builder, runtime.GetRuntime(),
                                                                std::make_shared<platform::SdkJournal>());
        });
        flying = project->Resolve<QentroFlyingAnimationController>();
        start = MakeRect("Reward", {-300.0f, -500.0f});
        target = MakeRect("Counter", {350.0f, 800.0f});
    }
    ~FlyingProject() override { project->Dispose(); }

    engine::Task<void> Fly(float seconds) {
        return flying->PlayAnimation<QentroFlyingAnimationView>(start, kIcons, kIcons, seconds,
                                                                engine::Ref<engine::Transform>(target), kIcon);
    }
    void RunUntil(const std::function<bool()>& done) {
        if (!runtime.RunUntil(done, 100000)) throw std::runtime_error("the flight never ended");
    }
    void RunFor(float seconds) { runtime.RunFor(seconds); }
    void Step() { runtime.Step(); }

    engine::SceneManager scenes{runtime.GetRuntime()};
    screens::RootUICanvas* canvas = nullptr;
    std::shared_ptr<engine::di::LifetimeScope> project;
    std::shared_ptr<QentroFlyingAnimationController> flying;
    engine::RectTransform* start = nullptr;
    engine::RectTransform* target = nullptr;

private:
    engine::RectTransform* MakeRect(const std::string& name, engine::Vector2 position) {
        engine::SceneObject* object = engine::SceneObject::Create(name, canvas->GetSceneObject());
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({200.0f, 120.0f});
        rect->SetAnchoredPosition(position);
        return rect;
    }
    void TestBody() override {}
};

// One frame with 20 icons on their way: the icons never arrive within the run.
void BM_FrameWithTwentyIconsInFlight(benchmark::State& state) {
    FlyingProject project;
    auto flight = project.Fly(1.0e6f);
    // Past the scatter: every icon is moving.
    project.RunFor(0.25f + 0.08f * kIcons + 0.1f);
    for (auto _ : state) project.Step();
    state.SetItemsProcessed(state.iterations() * kIcons);
}
BENCHMARK(BM_FrameWithTwentyIconsInFlight);

// A launch: 20 icons spawned from the pool, placed and scattered, in one call.
void BM_LaunchTwentyIcons(benchmark::State& state) {
    FlyingProject project;
    // The template is loaded and the pool filled once, as after the first reward.
    auto first = project.Fly(0.0f);
    project.RunUntil([&] { return first.IsCompleted(); });
    project.RunFor(kLanded);
    for (auto _ : state) {
        auto flight = project.Fly(0.0f);
        state.PauseTiming();
        project.RunUntil([&] { return flight.IsCompleted(); });
        project.RunFor(kLanded);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kIcons);
}
BENCHMARK(BM_LaunchTwentyIcons);

} // namespace
