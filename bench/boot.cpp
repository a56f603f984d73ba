// One level's cycle as the pre-play runs it (the live level destroyed, the current one started,
// its template instantiated with injection, the next one preloaded) beside instantiating the same
// template alone, both over a frame that frees what was destroyed.

#include "engine/content/Prototype.h"
#include "engine/scene/SceneObject.h"
#include "foundation/assets/IGameAssets.h"
#include "foundation/di/IDependencyContainer.h"
#include "testkit/GameFlowFixture.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

constexpr const char* kLevel = "Levels/CoupleLevel";

class LevelProject : public testkit::GameFlowFixture {
public:
    LevelProject() {
        Build();
        FillLevelTable(33, {kLevel});
    }
    void ClearLog() { runtime.Log().Clear(); }
    void Step() { runtime.Step(); }
    game::LevelManager& Levels() { return *levels; }
    template <class T>
    std::shared_ptr<T> Get() {
        return project->Resolve<T>();
    }

private:
    void TestBody() override {}
};

void LevelCycle(benchmark::State& state) {
    LevelProject project;
    auto& levels = project.Levels();
    int cycles = 0;
    for (auto _ : state) {
        auto load = levels.LoadCurrentLevel();
        project.Step();
        if (!load.IsCompleted()) throw std::runtime_error("the level did not load within a frame");
        load.GetResult();
        if (++cycles % 256 == 0) project.ClearLog();
    }
}
BENCHMARK(LevelCycle)->Unit(benchmark::kMicrosecond);

// The floor: the template, already loaded, instantiated with injection and destroyed again.
void InstantiateLevelTemplate(benchmark::State& state) {
    LevelProject project;
    const auto prototype = project.Get<foundation::IGameAssets>()->ForceLoadAsset<engine::content::Prototype>(kLevel);
    if (!prototype) throw std::runtime_error("no level template");
    auto container = project.Get<foundation::IDependencyContainer>();
    engine::SceneObject* live = nullptr;
    for (auto _ : state) {
        if (live != nullptr) engine::Object::Destroy(live);
        live = container->InstantiatePrefab(*prototype->Root());
        project.Step();
    }
}
BENCHMARK(InstantiateLevelTemplate)->Unit(benchmark::kMicrosecond);

} // namespace
