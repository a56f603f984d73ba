// The project scope as the runner builds it, and the loading scene booting into the main scene.
#include "game/scopes/GameLifetimeScope.h"

#include "engine/content/SceneDocuments.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "foundation/di/IInitializable.h"
#include "foundation/signals/SignalBus.h"
#include "game/input/PlayerInputController.h"
#include "game/input/PlayerInputManager.h"
#include "game/input/PlayerInputSignal.h"
#include "game/input/PlayerSwipeDirection.h"
#include "game/level/GameRemoteConfig.h"
#include "game/level/LevelManager.h"
#include "game/controllers/BaseGameplayController.h"
#include "game/loading/LoadingScenePresenter.h"
#include "game/popups/PopupGameplayScreenView.h"
#include "game/states/GameStateMachine.h"
#include "game/scopes/MainSceneScope.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/types/TypeRegistry.h"
#include "platform/LocalDeviceInstaller.h"
#include "platform/sdk/SdkJournal.h"
#include "screens/signals/ManualInitScreenSignal.h"
#include "engine/assets/Resources.h"
#include "services/analytics/AnalyticsEventCustomizationConfig.h"
#include "testkit/ProjectScopeFixture.h"
#include "testkit/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace game {
namespace {

// Two of the four tests here never call Build(), so scope and project may still be null at
// teardown. The destructor body runs before the members go, so the container is disposed while the
// journal and the scene manager it may reach still exist.
class ScopesTests : public testkit::ProjectScopeFixture {
protected:
    ~ScopesTests() override {
        if (project && !project->IsDisposed()) project->Dispose();
    }
    // Builds the project container through the real GameLifetimeScope component and adds the local
    // device registrations in the callback. The scope's object is marked DontDestroyOnLoad because
    // the loading test changes scenes twice and still needs the project scope after each change.
    void Build() {
        auto* object = engine::SceneObject::Create("ProjectLifetimeScope");
        engine::Object::DontDestroyOnLoad(object);
        scope = object->AddComponent<GameLifetimeScope>();
        project = scope->Build([this](engine::di::ContainerBuilder& builder) {
            platform::LocalDeviceInstaller::RegisterLocalDevice(builder, runtime.GetRuntime(), journal);
        });
    }

    // Declared first and so destroyed last, after journal and project.
    engine::SceneManager scenes{runtime.GetRuntime()};
    std::shared_ptr<platform::SdkJournal> journal = std::make_shared<platform::SdkJournal>();
    GameLifetimeScope* scope = nullptr;
    std::shared_ptr<engine::di::LifetimeScope> project;
};

// Checks one container from several sides: who owns the event system, which services are
// initialised, which signals can be fired and what the event table holds.
TEST_F(ScopesTests, TheProjectScopeHasTheEventSystemUnderItsObjectTheRemoteOrderTheInputSignalsAndTheTokens) {
    Build();
    EXPECT_EQ(foundation::SceneScope::ProjectScope(), project);
    // Made at once, under the scope's own object.
    auto* eventSystem = engine::Object::FindObjectOfType<engine::ui::EventSystem>();
    ASSERT_NE(eventSystem, nullptr);
    EXPECT_EQ(eventSystem->GetTransform()->Parent(), scope->GetTransform());

    auto remote = project->Resolve<GameRemoteConfig>();
    // Looks for the same instance, not merely the same type. The items come back as IInitializable
    // pointers, so each is cast down to GameRemoteConfig before its address is compared with the
    // one resolved directly.
    bool initialisable = false;
    for (const auto& item : project->ResolveAll<foundation::IInitializable>()) {
        if (dynamic_cast<GameRemoteConfig*>(item.get()) == remote.get()) initialisable = true;
    }
    EXPECT_TRUE(initialisable);

    auto bus = project->Resolve<foundation::SignalBus>();
    // The test adds no subscriber of its own; firing either signal must be accepted all the same.
    EXPECT_NO_THROW(bus->Fire(PlayerInputSignal{}));
    EXPECT_NO_THROW(bus->Fire(PlayerSwipeDirection{}));

    // keys refers into the resolved config, so project has to stay alive until the loop is done.
    const auto& keys = project->Resolve<services::AnalyticsEventCustomizationConfig>()->CustomEventKeys;
    EXPECT_EQ(keys.size(), 7u);
    // Seven entries in total and these seven names all present means there is no eighth,
    // unexpected key.
    for (const char* name : {"CompleteLevel1", "CompleteLevel5", "CompleteLevel10", "LevelStart", "LevelWin", "LevelLose", "LevelEnd"}) {
        // Stops the test on a missing name, since the at() below would throw. The failure text
        // carries the event's name, and the checks print only a length or a position, so a token
        // does not end up in the test output.
        ASSERT_TRUE(keys.contains(name)) << name;
        const std::string& token = keys.at(name);
        EXPECT_EQ(token.size(), 6u) << name;
        EXPECT_EQ(token.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos) << name;
    }
}

TEST_F(ScopesTests, AnAttributionAssetWithoutATokenFailsNamingTheEventNotAToken) {
    testkit::TempDirectory resources;
    std::filesystem::create_directories(resources.Path() / "GameConfigs");
    std::ofstream(resources.Path() / "GameConfigs" / "AdjustEventTokens.json")
        << R"({"CompleteLevel1": "abc123", "CompleteLevel5": "def456", "CompleteLevel10": "ghi789",
               "LevelStart": "", "LevelWin": "jkl012", "LevelLose": "mno345", "LevelEnd": "pqr678"})";
    engine::Resources::SetRoot(resources.Path());
    // A bare container with nothing but RegisterAdjust's registrations, so neither Build() nor the
    // project scope takes part. Its Build stays outside the try: the error is expected from
    // Resolve, when the config is asked for.
    engine::di::ContainerBuilder builder;
    GameLifetimeScope::RegisterAdjust(builder);
    auto tokens = builder.Build();
    try {
        tokens->Resolve<services::AnalyticsEventCustomizationConfig>();
        FAIL() << "a missing token was accepted";
    } catch (const engine::InvalidOperationException& e) {
        // The whole message is compared, so any token text added to it would break the test.
        EXPECT_STREQ(e.what(), "GameConfigs/AdjustEventTokens: no token for LevelStart");
    }
}

// Levels count from 1 and wrap at the row count. The expected values follow level % rows with a
// remainder of 0 read as the last row: 34 % 33 is 1, while 66 % 33 and 0 % 33 are 0 and give row
// 33.
TEST_F(ScopesTests, TheLevelLoopOfTheLoadingSceneCyclesThroughTheTableRows) {
    struct Case {
        int level;
        int rows;
        int loop;
    };
    for (const Case c : {Case{1, 33, 1}, Case{33, 33, 33}, Case{34, 33, 1}, Case{66, 33, 33}, Case{0, 33, 33}}) {
        EXPECT_EQ(LevelManager::LevelLoop(c.level, c.rows), c.loop) << c.level;
    }
    // With no rows there is no row to wrap to, so an exception is expected instead of a number.
    EXPECT_THROW(LevelManager::LevelLoop(1, 0), engine::InvalidOperationException);
}

TEST_F(ScopesTests, TheLoadingSceneReadsTheTablesAndTheProfilePreloadsThreeAssetsAndEntersTheMainScene) {
    // Stored before Build(), so the profile is in place whenever the container or the loading
    // scene reads it. Level 34 is one past the 33 rows, which exercises the wrap.
    preferences->SetString("LD-QentroUserLevelData", R"({"CurrentLevel": 34})");
    Build();
    engine::content::RegisterSceneDocument(scenes, "0.LoadingScene", "Scenes/LoadingScene");
    engine::content::RegisterSceneDocument(scenes, "1.MainScene", "Scenes/MainScene");
    std::shared_ptr<LoadingScenePresenter> presenter;
    // The scene creates the presenter itself, so the test catches it from the signal. The
    // subscription has to come before LoadScene, or the signal could pass unseen and presenter
    // would stay null.
    project->Resolve<foundation::SignalBus>()->Subscribe<screens::ManualInitScreenSignal>(
        foundation::SignalBus::Callback<screens::ManualInitScreenSignal>([&](const screens::ManualInitScreenSignal& signal) {
            presenter = std::dynamic_pointer_cast<LoadingScenePresenter>(signal.ScreenPresenter);
        }));
    scenes.LoadScene("0.LoadingScene");
    const bool entered = runtime.RunUntil([&] { return scenes.GetActiveScene().Name() == "1.MainScene"; }, 1200);
    // On a stalled load every log entry becomes a failure message, which shows how far the steps
    // got.
    if (!entered) {
        for (const auto& entry : runtime.Log().Entries()) ADD_FAILURE() << entry.message;
    }
    ASSERT_TRUE(entered);
    ASSERT_NE(presenter, nullptr);
    // The extra step, pool, app-open wait, two table signals, player data, the three preloads and
    // the scene load. The profile's level 34 of 33 rows reached the main scene: its template is
    // row 1's (no row 34 exists to preload).
    EXPECT_EQ(presenter->LoadingSteps(), 10);
    // The main scene's scope holds the touch input of its document.
    auto main = foundation::SceneScope::FindLoaded();
    // Later lines dereference main, so an empty handle has to end the test here.
    ASSERT_TRUE(main);
    EXPECT_NE(dynamic_cast<MainSceneScope*>(main.TryGet()), nullptr);
    EXPECT_NE(main->Container()->Resolve<PlayerInputManager>(), nullptr);
    EXPECT_NE(main->Container()->Resolve<PlayerInputController>(), nullptr);
    EXPECT_TRUE(runtime.Log().Contains("Loading Main Scene Time: "));
    // Its game loop is the game's machine over one of each state, and it plays the level: pre-play
    // under the cover, then play with the HUD naming the level.
    auto machine = std::dynamic_pointer_cast<GameStateMachine>(main->Container()->Resolve<game_template::IStateMachine>());
    ASSERT_NE(machine, nullptr);
    // The seven game states and decor mode's, which the decor step registered.
    EXPECT_EQ(machine->StateCount(), 8);
    ASSERT_TRUE(runtime.RunUntil([&] { return runtime.Log().Contains("Enter PlayGameState State!!!"); }, 1200));
    // Checked after the play state was seen: the log keeps earlier entries, so this shows that
    // pre-play was entered, not when.
    EXPECT_TRUE(runtime.Log().Contains("Enter PrePlayGameState State!!!"));
    PopupGameplayScreenView* hud = nullptr;
    // The predicate stores the view as it tests it, so hud is set once the wait succeeds. It is
    // polled because the view may appear some time after the state's log line.
    ASSERT_TRUE(runtime.RunUntil([&] { return (hud = engine::Object::FindObjectOfType<PopupGameplayScreenView>()) != nullptr; }, 600));
    // The HUD shows the profile's level, 34, and not the wrapped row 1 that supplies the template.
    EXPECT_EQ(hud->txtLevel->GetText(), "Level 34");
    auto* controller = engine::Object::FindObjectOfType<BaseGameplayController>();
    ASSERT_NE(controller, nullptr) << "the placeholder level is live";
    // The controller found in the scene must be the one the level manager holds, not a second live
    // level.
    EXPECT_EQ(controller, dynamic_cast<BaseGameplayController*>(
                              main->Container()->Resolve<LevelManager>()->CurrentLevelController.TryGet()));
}

} // namespace
} // namespace game
