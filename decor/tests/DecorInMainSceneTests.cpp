// Decor mode in the game as the runner composes it: the loading scene boots into the main scene,
// whose last step is the decor module, and the HUD's decor button hands over to the game state
// machine's decor state and back to pre-play.
#include "decor/mode/DecorModeManager.h"
#include "decor/mode/DecorModeState.h"
#include "decor/screens/DecorRoomScreenPresenter.h"
#include "decor/screens/DecorRoomScreenView.h"
#include "decor/world/DecorController.h"
#include "engine/content/SceneDocuments.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "foundation/di/SceneScope.h"
#include "game/controllers/BaseGameplayController.h"
#include "game/popups/PopupGameplayScreenView.h"
#include "game/scopes/GameLifetimeScope.h"
#include "game/states/GameStateMachine.h"
#include "platform/LocalDeviceInstaller.h"
#include "platform/sdk/SdkJournal.h"
#include "screens/manager/IScreenManager.h"
#include "screens/views/RootUICanvas.h"
#include "template/statemachine/IStateMachine.h"
#include "testkit/ProjectScopeFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace decor {
namespace {

// Boots the real scope and both scene documents instead of the decor fixture's substitutes, so
// states change through the game's own machine. Tests follow its progress by the lines the states
// write to the log.
class DecorInMainSceneTests : public testkit::ProjectScopeFixture {
protected:
    ~DecorInMainSceneTests() override {
        // A boot that failed early leaves project null, and a scope already disposed must not be
        // disposed twice.
        if (project && !project->IsDisposed()) project->Dispose();
    }
    // The game booted into its first level, the HUD up.
    void Boot() {
        auto* object = engine::SceneObject::Create("ProjectLifetimeScope");
        // The scope's object has to outlive the change from the loading scene to the main scene.
        engine::Object::DontDestroyOnLoad(object);
        project = object->AddComponent<game::GameLifetimeScope>()->Build([this](engine::di::ContainerBuilder& builder) {
            platform::LocalDeviceInstaller::RegisterLocalDevice(builder, runtime.GetRuntime(), journal);
        });
        // Both documents are registered before the first load, because the loading scene moves on
        // to the main scene by itself.
        engine::content::RegisterSceneDocument(scenes, "0.LoadingScene", "Scenes/LoadingScene");
        engine::content::RegisterSceneDocument(scenes, "1.MainScene", "Scenes/MainScene");
        scenes.LoadScene("0.LoadingScene");
        // The log line tells that the boot has reached play. The HUD is waited for separately, as
        // it may appear some frames later.
        ASSERT_TRUE(runtime.RunUntil([&] { return runtime.Log().Contains("Enter PlayGameState State!!!"); }, 2400));
        ASSERT_TRUE(runtime.RunUntil([&] { return (hud = engine::Object::FindObjectOfType<game::PopupGameplayScreenView>()) != nullptr; }, 600));
        runtime.StepFrames(60);
        // Taken last, when the loaded scope is the main scene's and no longer the loading scene's.
        main = foundation::SceneScope::FindLoaded()->Container();
    }

    engine::SceneManager scenes{runtime.GetRuntime()};
    std::shared_ptr<platform::SdkJournal> journal = std::make_shared<platform::SdkJournal>();
    std::shared_ptr<engine::di::LifetimeScope> project;
    std::shared_ptr<engine::di::LifetimeScope> main;
    game::PopupGameplayScreenView* hud = nullptr;
};

// Follows one round trip: play, HUD button, decor state, back button, pre-play, play. At each end
// it checks both what has appeared and what has gone, so a level left behind under the decor world
// fails the test as surely as a missing screen.
TEST_F(DecorInMainSceneTests, TheHudEntersDecorModeAndItsBackButtonReturnsToANewLevelWithTheWorldAndScreenGone) {
    Boot();
    // The machine is registered under its interface; the cast reaches the game's own type, which
    // has StateCount.
    auto machine = std::dynamic_pointer_cast<game::GameStateMachine>(main->Resolve<game_template::IStateMachine>());
    ASSERT_NE(machine, nullptr);
    // Pins the number of states with the decor state among them; adding or removing a state means
    // changing this number.
    EXPECT_EQ(machine->StateCount(), 8);
    // Proves that a level exists before the switch, without which its absence afterwards would
    // show nothing.
    auto* level = engine::Object::FindObjectOfType<game::BaseGameplayController>();
    ASSERT_NE(level, nullptr);

    hud->BtnDecorMode->Press();
    ASSERT_TRUE(runtime.RunUntil([&] { return runtime.Log().Contains("Enter DecorModeState State!!!"); }, 600));
    DecorController* world = nullptr;
    // Entering the state only begins the work: the world, its screen and the buttons follow over
    // later frames, so all three are waited for.
    ASSERT_TRUE(runtime.RunUntil([&] {
        world = engine::Object::FindObjectOfType<DecorController>();
        return world != nullptr && world->DecorRoomScreen() != nullptr && !world->DecorRoomScreen()->ListBuildButton().empty();
    }, 600));
    // Waits until the game clock runs at normal speed again before looking at the finished switch.
    ASSERT_TRUE(runtime.RunUntil([&] { return engine::Time::TimeScale() == 1.0f; }, 600));
    EXPECT_EQ(engine::Object::FindObjectOfType<game::BaseGameplayController>(), nullptr) << "the level is gone";
    // Held from here on, so that its status can still be read after the world has been destroyed.
    const auto screen = world->DecorRoomScreen();
    // The manager and the world must refer to one and the same presenter.
    EXPECT_EQ(main->Resolve<DecorModeManager>()->DecorRoomScreen(), screen);
    auto* canvas = main->Resolve<screens::IScreenManager>()->GetRootUICanvas()->GetComponent<engine::ui::Canvas>();
    EXPECT_EQ(canvas->GetRenderMode(), engine::ui::RenderMode::ScreenSpaceOverlay);
    runtime.StepFrames(60);

    auto* view = engine::Object::FindObjectOfType<DecorRoomScreenView>();
    ASSERT_NE(view, nullptr);
    // The boot already logged a PlayGameState entry. Without clearing, the second wait below would
    // succeed at once on that old line.
    runtime.Log().Clear();
    view->BtnBack->Press();
    // The interstitial comes first (it may play); then pre-play behind the cover.
    ASSERT_TRUE(runtime.RunUntil([&] { return runtime.Log().Contains("Enter PrePlayGameState State!!!"); }, 1200));
    ASSERT_TRUE(runtime.RunUntil([&] { return runtime.Log().Contains("Enter PlayGameState State!!!"); }, 1200));
    runtime.StepFrames(60);
    EXPECT_EQ(engine::Object::FindObjectOfType<DecorController>(true), nullptr) << "the world is destroyed";
    EXPECT_EQ(screen->GetScreenStatus(), screens::ScreenStatus::Closed);
    EXPECT_NE(engine::Object::FindObjectOfType<game::BaseGameplayController>(), nullptr) << "the level is built again";
}

} // namespace
} // namespace decor
