#pragma once

// A level mini-game as the main scene plays it: the real screen manager over a raycast root canvas
// at the phone's resolution, the view and level templates of content/, the game's sound helper,
// the chat and vocative tables as the test writes them, and recorded sounds and state requests.
#include "engine/assets/AssetStore.h"
#include "engine/scene/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "foundation/audio/IAudioService.h"
#include "foundation/di/IDependencyContainer.h"
#include "foundation/di/SceneScope.h"
#include "game/data/CharacterVocativeBlueprint.h"
#include "game/data/PhoneTextingDataBlueprint.h"
#include "game/data/SFXDataBlueprint.h"
#include "game/data/UserLocalData.h"
#include "foundation/assets/IGameAssets.h"
#include "game/helpers/AudioHelper.h"
#include "game/helpers/CharacterVocativeHelper.h"
#include "game/states/LoseGameState.h"
#include "game/states/PlayGameState.h"
#include "game/states/WinGameState.h"
#include "minigames/tests/FixtureServices.h"
#include "screens/manager/IScreenManager.h"
#include "screens/views/RootUICanvas.h"
#include "template/connectivity/IInternetService.h"
#include "testkit/GameFlowFixture.h"
#include "testkit/MainSceneCanvas.h"
#include "testkit/RecordingAnalytics.h"
#include "testkit/ScriptedTouches.h"
#include "testkit/TestSceneScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace minigames::testing {

class MinigameFixture : public testkit::GameFlowFixture {
protected:
    MinigameFixture() {
        engine::AssetStore::Default()->ResetRoot();
        engine::Screen::SetResolution(1080, 1920);
        canvas = testkit::MakeMainSceneCanvas();
        canvas->GetSceneObject()->AddComponent<engine::ui::GraphicRaycaster>();
        // The main scene's camera, which releases and drops are read through.
        auto* eye = engine::SceneObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->GetTransform()->SetLocalPosition({0, 0, -10});
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5);
        Build([this](engine::di::ContainerBuilder& builder) {
            builder.RegisterInstance<foundation::IAudioService>(sounds);
            builder.RegisterInstance<game_template::IInternetService>(std::make_shared<Online>());
            builder.RegisterInstance<services::IAnalyticServices>(std::make_shared<testkit::RecordingAnalytics>());
            builder.Register<game::AudioHelper>(engine::di::Lifetime::Singleton).AsSelf();
        });
        Vocatives("Type,Gender,Value\n{darling},,\n,Male,darling\n,Female,honey\n");
        scene = foundation::SceneScope::Load<testkit::TestSceneScope>(project);
        manager = project->Resolve<screens::IScreenManager>();
        game::CharacterVocativeHelper::Init(*project->Resolve<foundation::IDependencyContainer>());
    }
    ~MinigameFixture() override {
        if (scene) scene->Unload();
        project->Dispose();
    }

    void Chat(const std::string& csv) { Fill(*project->Resolve<game::PhoneTextingDataBlueprint>(), csv); }
    void Vocatives(const std::string& csv) { Fill(*project->Resolve<game::CharacterVocativeBlueprint>(), csv); }
    template <class Table>
    void Fill(Table& table, const std::string& csv) {
        auto read = table.DeserializeFromCsv(csv);
        Await(read);
    }

    // The level of `key` as the level manager loads and starts it, in the play state.
    void PlayLevel(const std::string& key) {
        states->current = std::make_shared<game::PlayGameState>(nullptr, nullptr, nullptr, nullptr);
        FillLevelTable(3, {key});
        auto load = levels->LoadCurrentLevel();
        Await(load);
        auto init = levels->CurrentLevelController->InitLevel();
        Await(init);
        auto start = levels->CurrentLevelController->StartLevel();
        Await(start);
    }

    // The live level's controller.
    template <class T>
    T* Level() const {
        return dynamic_cast<T*>(levels->CurrentLevelController.TryGet());
    }

    // A finger's tap on the element's centre, then the frame after the lift.
    void Tap(const engine::Component* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->GetSceneObject()->ActiveInHierarchy()) << button->Name() << " is hidden";
        const auto corners = button->GetComponent<engine::RectTransform>()->GetWorldCorners();
        testkit::ScriptedTouches(runtime).TapAt({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
        runtime.Step();
    }

    std::size_t Requested(engine::TypeKey state) const {
        return static_cast<std::size_t>(std::count(states->requested.begin(), states->requested.end(), state));
    }
    std::size_t Wins() const { return Requested(engine::TypeKey::Of<game::WinGameState>()); }
    std::size_t Losses() const { return Requested(engine::TypeKey::Of<game::LoseGameState>()); }

    std::shared_ptr<Sounds> sounds = std::make_shared<Sounds>();
    screens::RootUICanvas* canvas = nullptr;
    engine::Ref<testkit::TestSceneScope> scene;
    std::shared_ptr<screens::IScreenManager> manager;
};

} // namespace minigames::testing
