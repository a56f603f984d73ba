// A headless boot of the real composition (manual clock, an empty profile) from the loading scene
// to the game's play state, beside reading the same tables and loading the same profile alone.
// One level's cycle as the pre-play runs it (the live level destroyed, the current one started,
// its template instantiated with injection, the next one preloaded) beside instantiating the same
// template alone, both over a frame that frees what was destroyed.

#include "datatables/flow/BlueprintReaderManager.h"
#include "engine/content/Prototype.h"
#include "engine/content/SceneDocuments.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "foundation/assets/IGameAssets.h"
#include "foundation/di/IDependencyContainer.h"
#include "game/scopes/GameLifetimeScope.h"
#include "platform/LocalDeviceInstaller.h"
#include "platform/sdk/SdkJournal.h"
#include "template/userdata/UserDataManager.h"
#include "testkit/GameFlowFixture.h"
#include "testkit/ProjectScopeFixture.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <stdexcept>

namespace {

// The project scope as the runner builds it, with the device's stand-ins.
class BootProject : public testkit::ProjectScopeFixture {
public:
    BootProject() {
        auto* object = engine::SceneObject::Create("ProjectLifetimeScope");
        engine::Object::DontDestroyOnLoad(object);
        project = object->AddComponent<game::GameLifetimeScope>()->Build([this](engine::di::ContainerBuilder& builder) {
            platform::LocalDeviceInstaller::RegisterLocalDevice(builder, runtime.GetRuntime(),
                                                                std::make_shared<platform::SdkJournal>());
        });
    }
    ~BootProject() override {
        // The scenes' objects go while the services their teardown reports to still stand.
        scenes.reset();
        project->Dispose();
    }

    void BootToPlay() {
        engine::content::RegisterSceneDocument(*scenes, "0.LoadingScene", "Scenes/LoadingScene");
        engine::content::RegisterSceneDocument(*scenes, "1.MainScene", "Scenes/MainScene");
        scenes->LoadScene("0.LoadingScene");
        if (!runtime.RunUntil([this] { return runtime.Log().Contains("Enter PlayGameState State!!!"); }, 3000)) {
            throw std::runtime_error("the boot did not reach the play state");
        }
    }
    void ReadTablesAndProfile() {
        auto tables = project->Resolve<datatables::BlueprintReaderManager>()->LoadBlueprint();
        auto profile = project->Resolve<game_template::UserDataManager>()->LoadUserData();
        if (!runtime.RunUntil([&] { return tables.IsCompleted() && profile.IsCompleted(); }, 3000)) {
            throw std::runtime_error("the reads did not finish");
        }
        tables.GetResult();
        profile.GetResult();
    }

private:
    void TestBody() override {}

    std::optional<engine::SceneManager> scenes{std::in_place, runtime.GetRuntime()};
    std::shared_ptr<engine::di::LifetimeScope> project;
};

void HeadlessBootToPlay(benchmark::State& state) {
    for (auto _ : state) {
        BootProject project;
        project.BootToPlay();
    }
}
BENCHMARK(HeadlessBootToPlay)->Unit(benchmark::kMillisecond);

// The floor: the same project scope, only its tables read and its profile loaded.
void ReadTablesAndProfileAlone(benchmark::State& state) {
    for (auto _ : state) {
        BootProject project;
        project.ReadTablesAndProfile();
    }
}
BENCHMARK(ReadTablesAndProfileAlone)->Unit(benchmark::kMillisecond);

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
