#pragma once

#include "engine/assets/AssetStore.h"
#include "engine/content/Prototype.h"
#include "engine/di/Lifetime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "foundation/assets/IGameAssets.h"
#include "foundation/di/IDependencyContainer.h"
#include "foundation/signals/SignalBus.h"
#include "foundation/signals/SignalBusInstaller.h"
#include "game/data/UserLocalData.h"
#include "game/helpers/AdsHelper.h"
#include "game/input/PlayerInputController.h"
#include "game/input/PlayerInputManager.h"
#include "game/input/PlayerInputSignal.h"
#include "game/input/PlayerSwipeDirection.h"
#include "game/level/GameRemoteConfig.h"
#include "game/level/LevelManager.h"
#include "services/remoteconfig/IRemoteConfig.h"
#include "services/remoteconfig/RemoteConfigFetchedSucceededSignal.h"
#include "template/animation/QentroFlyingAnimationController.h"
#include "template/controllers/QentroLevelDataController.h"
#include "template/signals/QentroSignalInstaller.h"
#include "template/statemachine/IStateMachine.h"
#include "template/statemachine/StateMachine.h"
#include "template/tables/QentroLevelBlueprint.h"
#include "template/userdata/QentroLocalDataInstaller.h"
#include "testkit/ProjectScopeFixture.h"
#include "testkit/RecordingAdFacade.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testkit {

// The game flow's test level templates.
inline std::filesystem::path GameFlowFixtures() {
    const char* source = std::getenv("GAME_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "game/tests/fixtures";
}

// Remote values as a provider holds them once fetched.
class RemoteValues final : public services::IRemoteConfig {
public:
    bool IsConfigFetchedSucceed() const override { return true; }
    std::string GetRemoteConfigStringValue(const std::string& key, const std::string& defaultValue) override {
        const auto found = values.find(key);
        return found == values.end() ? defaultValue : found->second;
    }
    bool GetRemoteConfigBoolValue(const std::string&, bool defaultValue) override { return defaultValue; }
    int GetRemoteConfigIntValue(const std::string&, int defaultValue) override { return defaultValue; }
    float GetRemoteConfigFloatValue(const std::string&, float defaultValue) override { return defaultValue; }

    std::map<std::string, std::string> values;
};

// The state types asked for, in order; the game state machine is not this test's subject. Its
// current state is the one the test sets (none at first), for code that asks which it is.
class RequestedStates final : public game_template::StateMachine {
public:
    RequestedStates() : StateMachine({}, nullptr, nullptr) {}
    using IStateMachine::TransitionTo;
    void TransitionTo(engine::TypeKey stateType) override { requested.push_back(stateType); }
    std::shared_ptr<game_template::IState> CurrentState() const override { return current; }
    std::vector<engine::TypeKey> requested;
    std::shared_ptr<game_template::IState> current;
};

// The project scope with the template's level progress on an in-memory profile, the game's
// remote values and level manager, a main scene holding the touch input, a recording ad facade
// under the game's MREC helper, and the level templates of game/tests/fixtures as the asset
// store's content. The level table is filled by the test.
class GameFlowFixture : public ProjectScopeFixture {
protected:
    GameFlowFixture() { engine::AssetStore::Default()->SetRoot(GameFlowFixtures()); }

    void Build(const std::function<void(engine::di::ContainerBuilder&)>& configure = {}) {
        inputObject = engine::SceneObject::Create("PlayerInput");
        auto* input = inputObject->AddComponent<game::PlayerInputController>();
        const std::shared_ptr<game::PlayerInputController> inputShared(input->shared_from_this(), input);
        project = BuildProject([&, configure](engine::di::ContainerBuilder& builder) {
            using engine::di::Lifetime;
            game_template::QentroSignalInstaller::DeclareQentroSignals(builder);
            // The game's project scope declares the touch input's signals.
            foundation::SignalBusInstaller::DeclareSignal<game::PlayerInputSignal>(builder);
            foundation::SignalBusInstaller::DeclareSignal<game::PlayerSwipeDirection>(builder);
            game_template::QentroLocalDataInstaller::RegisterQentroLocalData(builder);
            // The inventory flies its rewards through it.
            builder.Register<game_template::QentroFlyingAnimationController>(Lifetime::Singleton).AsSelf();
            builder.RegisterInstance<services::IRemoteConfig>(remote);
            builder.Register<game::GameRemoteConfig>(Lifetime::Singleton).AsImplementedInterfacesAndSelf();
            builder.Register<game::LevelManager>(Lifetime::Singleton).AsSelf();
            builder.RegisterInstance(userLocalData).AsSelf();
            builder.RegisterInstance<game_template::IStateMachine>(states);
            // Injected as the main scene injects the one it finds in its hierarchy.
            builder
                .Register<game::PlayerInputController>(
                    [inputShared](engine::di::IObjectResolver& resolver) {
                        resolver.Inject(*inputShared);
                        return inputShared;
                    },
                    Lifetime::Singleton)
                .AsSelf();
            builder.Register<game::PlayerInputManager>(Lifetime::Singleton).AsSelf();
            builder.RegisterInstance<game_template::QentroAdServiceWrapper>(ads);
            builder.Register<game::AdsHelper>(Lifetime::Singleton).AsSelf();
            if (configure) configure(builder);
        });
        levels = project->Resolve<game::LevelManager>();
        levelData = project->Resolve<game_template::QentroLevelDataController>();
        config = project->Resolve<game::GameRemoteConfig>();
    }

    // Rows 1..count, row k playing the template keys[(k - 1) % keys.size()].
    void FillLevelTable(int count, const std::vector<std::string>& keys) {
        auto& table = *project->Resolve<game_template::QentroLevelBlueprint>();
        table.Clear();
        for (int level = 1; level <= count; ++level) {
            game_template::QentroLevelRecord record;
            record.Level = level;
            record.PrefabName = keys[static_cast<std::size_t>(level - 1) % keys.size()];
            table.Add(level, record);
        }
    }

    void SetCurrentLevel(int level) { levelData->SelectLevel(level); }

    // Remote values arrive with these texts.
    void Fetch(std::map<std::string, std::string> values) {
        remote->values = std::move(values);
        project->Resolve<foundation::SignalBus>()->Fire(services::RemoteConfigFetchedSucceededSignal(remote.get()));
    }

    template <class T>
    T Await(engine::Task<T>& task) {
        EXPECT_TRUE(runtime.RunUntil([&] { return task.IsCompleted(); }));
        return task.GetResult();
    }
    void Await(engine::Task<void>& task) {
        EXPECT_TRUE(runtime.RunUntil([&] { return task.IsCompleted(); }));
        task.GetResult();
    }

    // Whether the asset service already holds the template: a load it has to start finishes in
    // a later frame. Asking starts such a load, so a test asks once.
    bool IsLoaded(const std::string& key) {
        auto handle = project->Resolve<foundation::IGameAssets>()->LoadAssetAsync<engine::content::Prototype>(key);
        return !handle.IsEmpty() && handle.IsDone() && handle.Status() == engine::AssetStatus::Succeeded;
    }

    engine::SceneManager scenes{runtime.GetRuntime()};
    std::shared_ptr<RemoteValues> remote = std::make_shared<RemoteValues>();
    std::shared_ptr<game::UserLocalData> userLocalData = std::make_shared<game::UserLocalData>();
    std::shared_ptr<RequestedStates> states = std::make_shared<RequestedStates>();
    std::shared_ptr<RecordingAdFacade> ads = std::make_shared<RecordingAdFacade>();
    engine::SceneObject* inputObject = nullptr;
    std::shared_ptr<engine::di::LifetimeScope> project;
    std::shared_ptr<game::LevelManager> levels;
    std::shared_ptr<game_template::QentroLevelDataController> levelData;
    std::shared_ptr<game::GameRemoteConfig> config;
};

} // namespace testkit
