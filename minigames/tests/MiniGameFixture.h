#pragma once
// A level of content/ played as the main scene plays it: the real level and screen managers over
// a root canvas, the game's templates, the sound helper over a recording audio service, and the
// recorded state machine and ad facade of the game flow's fixture.
#include "engine/assets/AssetStore.h"
#include "engine/core/Random.h"
#include "foundation/audio/IAudioService.h"
#include "foundation/di/SceneScope.h"
#include "game/data/SFXDataBlueprint.h"
#include "game/helpers/AudioHelper.h"
#include "game/level/LevelManager.h"
#include "minigames/tests/FixtureServices.h"
#include "screens/manager/IScreenManager.h"
#include "screens/views/RootUICanvas.h"
#include "template/connectivity/IInternetService.h"
#include "template/data/QentroUserLevelData.h"
#include "template/userdata/UserDataManager.h"
#include "testkit/GameFlowFixture.h"
#include "testkit/MainSceneCanvas.h"
#include "testkit/TestSceneScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace minigames::fixtures {

using testing::Online;
using testing::Sounds;

class MiniGameFixture : public testkit::GameFlowFixture {
protected:
    // Rows 1..10 of the level table, `row` playing `key`; the player is at that row.
    MiniGameFixture(int row, const std::string& key) {
        engine::AssetStore::Default()->ResetRoot();
        canvas = testkit::MakeMainSceneCanvas();
        Build([this](engine::di::ContainerBuilder& builder) {
            builder.RegisterInstance<foundation::IAudioService>(sounds);
            builder.RegisterInstance<game_template::IInternetService>(std::make_shared<Online>());
            builder.Register<game::AudioHelper>(engine::di::Lifetime::Singleton).AsSelf();
        });
        std::vector<std::string> keys(10, "Levels/PlaceholderLevel");
        keys[static_cast<std::size_t>(row - 1)] = key;
        FillLevelTable(10, keys);
        // The profile is loaded, so the saves write it.
        auto load = project->Resolve<game_template::UserDataManager>()->LoadUserData();
        Await(load);
        SetCurrentLevel(row);
        scene = foundation::SceneScope::Load<testkit::TestSceneScope>(project);
        manager = project->Resolve<screens::IScreenManager>();
        userLevels = project->Resolve<game_template::QentroUserLevelData>();
    }
    ~MiniGameFixture() override {
        if (scene) scene->Unload();
        project->Dispose();
    }

    // Loads and sets the level up as pre-play does; its controller.
    template <class T>
    T* PlayLevel() {
        auto load = levels->LoadCurrentLevel();
        Await(load);
        auto init = levels->InitCurrentLevel();
        Await(init);
        return dynamic_cast<T*>(levels->CurrentLevelController.Get());
    }
    engine::SceneObject* Find(const std::string& path) const {
        return levels->CurrentLevelGameobject->GetTransform()->Find(path)->GetSceneObject();
    }
    template <class T>
    bool Requested() const {
        return std::find(states->requested.begin(), states->requested.end(), engine::TypeKey::Of<T>()) !=
               states->requested.end();
    }
    std::string StoredLevels() const { return preferences->GetString("LD-QentroUserLevelData"); }

    std::shared_ptr<Sounds> sounds = std::make_shared<Sounds>();
    screens::RootUICanvas* canvas = nullptr;
    engine::Ref<testkit::TestSceneScope> scene;
    std::shared_ptr<screens::IScreenManager> manager;
    std::shared_ptr<game_template::QentroUserLevelData> userLevels;
};

} // namespace minigames::fixtures
