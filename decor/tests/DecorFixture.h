/*
 * Builds the surroundings in which decor mode can be tested without the whole game. The
 * constructor sets up the canvas, the toast, the project container and a scene scope below it, in
 * that order, since each later step uses the earlier ones. Tests set progress and coins first,
 * then call Enter, which plays the part of both the HUD and the state machine. What the code under
 * test did is read from the recorded sounds, ads and requested states, and from the exit counter.
 */
#pragma once

// Decor mode in a main scene: the real screen manager over a root canvas, the decor world and
// views of content/, the decor module in the scene's scope, the toast of content/, a recording
// ad facade, recorded sounds and a recorded state machine.
#include "decor/data/RoomDecorLocalData.h"
#include "decor/data/RoomDecorLocalDataController.h"
#include "decor/mode/DecorModeManager.h"
#include "decor/mode/DecorModeState.h"
#include "decor/mode/DecorScreenHelper.h"
#include "decor/mode/RoomDecorScope.h"
#include "decor/screens/DecorRoomScreenPresenter.h"
#include "decor/world/DecorController.h"
#include "decor/world/DecorRoomController.h"
#include "engine/assets/AssetStore.h"
#include "engine/content/Document.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Prototype.h"
#include "engine/di/Lifetime.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "foundation/audio/IAudioService.h"
#include "foundation/assets/IGameAssets.h"
#include "foundation/di/IDependencyContainer.h"
#include "foundation/di/SceneScope.h"
#include "screens/manager/IScreenManager.h"
#include "screens/views/RootUICanvas.h"
#include "services/analytics/IAnalyticServices.h"
#include "template/connectivity/InternetService.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/tables/QentroCurrencyBlueprint.h"
#include "template/toast/ToastController.h"
#include "testkit/GameFlowFixture.h"
#include "testkit/MainSceneCanvas.h"
#include "testkit/RecordingAnalytics.h"
#include "testkit/TestSceneScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace decor::fixtures {

// Keeps the names of the sounds played, in order, and ignores the other audio calls.
class Sounds final : public foundation::IAudioService {
public:
    void PlaySound(const std::string& name, bool, float, float, bool) override { played.push_back(name); }
    void StopAllSound() override {}
    void PlayPlayList(const std::string&, bool, float, float, bool) override {}
    void PauseEverything() override {}
    void ResumeEverything() override {}
    std::vector<std::string> played;
};

class DecorFixture : public testkit::GameFlowFixture {
protected:
    DecorFixture() {
        // The world, the views and the effects are the game's content.
        engine::AssetStore::Default()->ResetRoot();
        // The root also has to be reset because a test may have pointed the shared store at
        // another directory.
        canvas = testkit::MakeMainSceneCanvas();
        engine::SceneObject* toastObject = engine::content::Instantiate(*engine::content::LoadDocument("UIToast").Root(), nullptr);
        auto* toast = toastObject->GetComponent<game_template::ToastController>();
        // Shares ownership with the toast object's existing pointer but has the concrete type, so
        // the container can register it as ToastController.
        const std::shared_ptr<game_template::ToastController> toastShared(toast->shared_from_this(), toast);
        Build([this, toastShared](engine::di::ContainerBuilder& builder) {
            builder.RegisterInstance<foundation::IAudioService>(sounds);
            builder.RegisterInstance<services::IAnalyticServices>(analytics);
            builder.RegisterInstance(toastShared).AsSelf();
            // The daily reward's controller, made at the profile's load, asks for it.
            builder.RegisterInstance<game_template::IInternetService>(std::make_shared<game_template::InternetService>(nullptr, nullptr));
        });
        project->Resolve<game_template::QentroCurrencyBlueprint>()->Add("Coin", {"Coin", "Coin", "", 1000000, ""});
        // A child of the project container: decor services are found in the scene, the shared ones
        // in the project. DecorModeState is a singleton so that a test's Enter and Exit act on the
        // same object.
        scene = foundation::SceneScope::Load<testkit::TestSceneScope>(project, [](engine::di::ContainerBuilder& builder) {
            RoomDecorScope::RegisterModule(builder);
            builder.Register<DecorModeState>(engine::di::Lifetime::Singleton).AsSelf();
        });
        manager = project->Resolve<screens::IScreenManager>();
        inventory = project->Resolve<game_template::QentroInventoryDataController>();
        progress = project->Resolve<RoomDecorLocalData>();
    }
    // The scene's container goes first, since it was built on top of the project's. The check
    // covers a scene that was never loaded.
    ~DecorFixture() override {
        if (scene) scene->Unload();
        project->Dispose();
    }

    template <class T>
    std::shared_ptr<T> Scene() {
        return scene->Container()->Resolve<T>();
    }
    void SetCoins(int coins) {
        // Coins are set through the controller as a difference: from 100 to 30 it adds -70.
        const int now = inventory->GetCurrencyValue("Coin");
        auto change = inventory->AddCurrency(coins - now, "Coin");
        Await(change);
    }
    int Coins() { return inventory->GetCurrencyValue("Coin"); }

    // Decor mode entered as the HUD enters it, the state's entry run as the machine would, until
    // the decor room screen has laid out its buttons.
    DecorController* Enter() {
        // The exit action has to be handed over before the state is entered. The recorded machine
        // does not run states, so the entry is called here.
        Scene<DecorModeManager>()->EnterDecorMode([this] { ++exits; });
        Scene<DecorModeState>()->Enter();
        DecorController* world = nullptr;
        // EXPECT rather than ASSERT, because GoogleTest's fatal assertions need a function
        // returning void. After a timeout the result may be null, or a world whose buttons are
        // incomplete.
        EXPECT_TRUE(runtime.RunUntil([&] {
            world = engine::Object::FindObjectOfType<DecorController>();
            return world != nullptr && world->DecorRoomScreen() != nullptr &&
                   world->DecorRoomScreen()->ListBuildButton().size() == world->ListDecorRoom.size();
        }));
        runtime.StepFrames(30);
        return world;
    }
    // Gives null for a name no room has.
    static DecorRoomController* Room(DecorController* world, const std::string& name) {
        for (const auto& room : world->ListDecorRoom) {
            if (room->RoomName == name) return room.Get();
        }
        return nullptr;
    }

    // The two recorders are created by their initialisers, before the constructor's body registers
    // them in the container.
    std::shared_ptr<Sounds> sounds = std::make_shared<Sounds>();
    std::shared_ptr<testkit::RecordingAnalytics> analytics = std::make_shared<testkit::RecordingAnalytics>();
    screens::RootUICanvas* canvas = nullptr;
    engine::Ref<testkit::TestSceneScope> scene;
    std::shared_ptr<screens::IScreenManager> manager;
    std::shared_ptr<game_template::QentroInventoryDataController> inventory;
    std::shared_ptr<RoomDecorLocalData> progress;
    // Counts the runs of the exit action that Enter passes on.
    int exits = 0;
};

} // namespace decor::fixtures
