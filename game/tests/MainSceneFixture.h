#pragma once

// The main scene as the game's popups and states see it: the real screen manager over a root
// canvas, the view templates of content/, the level table, and stand-ins for sound, connectivity
// and analytics.
#include "engine/assets/AssetStore.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Exceptions.h"
#include "engine/content/Prototype.h"
#include "engine/runtime/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "foundation/audio/IAudioService.h"
#include "foundation/di/SceneScope.h"
#include "foundation/userdata/IHandleUserDataServices.h"
#include "game/data/UserLocalData.h"
#include "game/helpers/AdsHelper.h"
#include "game/level/LevelManager.h"
#include "template/ads/QentroAdServiceWrapper.h"
#include "template/controllers/QentroLevelDataController.h"
#include "template/statemachine/IStateMachine.h"
#include "game/connectivity/NoInternetService.h"
#include "game/popups/PopupGameplayScreenPresenter.h"
#include "game/popups/PopupLoseScreenPresenter.h"
#include "game/popups/PopupNoInternetScreenPresenter.h"
#include "game/popups/PopupWinScreenPresenter.h"
#include "game/popups/TransitionPopupPresenter.h"
#include "game/states/IDecorModeManager.h"
#include "game/states/PrePlayGameState.h"
#include "screens/manager/IScreenManager.h"
#include "screens/manager/SceneDirector.h"
#include "screens/views/RootUICanvas.h"
#include "template/connectivity/IInternetService.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/data/QentroUserLevelData.h"
#include "template/tables/QentroCurrencyBlueprint.h"
#include "template/analytics/PellixEvents.h"
#include "template/signals/LevelEndedSignal.h"
#include "testkit/GameFlowFixture.h"
#include "testkit/MainSceneCanvas.h"
#include "testkit/RecordingAnalytics.h"
#include "testkit/ScriptedTouches.h"
#include "testkit/TestSceneScope.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game::fixtures {

using ECharacterGender = StaticEnum::ECharacterGender;

// Notes the names of sounds and playlists in the order they are asked for. Stopping or pausing
// does not clear the lists.
class Sounds final : public foundation::IAudioService {
public:
    void PlaySound(const std::string& name, bool, float, float, bool) override { played.push_back(name); }
    void StopAllSound() override {}
    void PlayPlayList(const std::string& name, bool, float, float, bool) override { playLists.push_back(name); }
    void PauseEverything() override {}
    void ResumeEverything() override {}
    std::vector<std::string> played;
    std::vector<std::string> playLists;
};

// The connectivity flag as the template's service keeps it, set by the test.
class Connection final : public game_template::IInternetService {
public:
    bool IsInternetAvailable() const override { return online.load(); }
    // Any two dates count as the same day, so nothing that depends on a change of day is triggered
    // in these tests.
    bool IsDifferentDay(engine::DateTime, engine::DateTime) const override { return false; }
    std::atomic<bool> online{true};
};

// Decor mode as the HUD and pre-play reach it: each call noted; the exit action kept.
class RecordedDecorMode final : public IDecorModeManager {
public:
    // The call is noted and the exit action kept before the failure is thrown, so a test can wait
    // for "enter" even when the entry fails.
    void EnterDecorMode(std::function<void()> exit) override {
        calls.push_back("enter");
        exitDecorState = std::move(exit);
        if (fails) throw engine::InvalidOperationException("no decor mode");
    }
    void CloseDecorScreen() override { calls.push_back("close"); }
    std::vector<std::string> calls;
    // Empty until EnterDecorMode has run, and calling an empty std::function throws.
    std::function<void()> exitDecorState;
    bool fails = false;
};

class MainSceneFixture : public testkit::GameFlowFixture {
protected:
    MainSceneFixture() {
        // The views are the game's content; the level templates are not needed here.
        engine::AssetStore::Default()->ResetRoot();
        canvas = testkit::MakeMainSceneCanvas();
        Build([this](engine::di::ContainerBuilder& builder) {
            builder.RegisterInstance<foundation::IAudioService>(sounds);
            builder.RegisterInstance<game_template::IInternetService>(connection);
            builder.RegisterInstance<services::IAnalyticServices>(analytics);
            builder.RegisterInstance<IDecorModeManager>(decorMode);
            // The factory runs at the first resolve and its result is kept as a singleton, so the
            // presenter holds whatever cover was at that moment. A test that needs the cover must
            // set the pointer before it resolves the presenter.
            builder.Register<TransitionPopupPresenter>(
                       [this](engine::di::IObjectResolver&) { return std::make_shared<TransitionPopupPresenter>(cover); },
                       engine::di::Lifetime::Singleton)
                .AsSelf();
        });
        // Sixty rows keep the highest level these popup tests set, 52, from folding back onto an
        // earlier one.
        FillLevelTable(60, {"Levels/PlainLevel"});
        project->Resolve<game_template::QentroCurrencyBlueprint>()->Add("Coin", {"Coin", "Coin", "", 1000000, ""});
        scene = foundation::SceneScope::Load<testkit::TestSceneScope>(project);
        manager = project->Resolve<screens::IScreenManager>();
        userLevels = project->Resolve<game_template::QentroUserLevelData>();
    }
    // The scene scope was loaded from the project container, so it is unloaded first, while that
    // container still works. The check covers a scope that is already gone.
    ~MainSceneFixture() override {
        if (scene) scene->Unload();
        project->Dispose();
    }

    // Runs frames until the screen has opened, then two more so that work started by the opening
    // gets its turn. It returns a value, which rules out the ASSERT macros, so a timeout is
    // recorded and the code goes on. GetResult throws if the opening failed.
    template <class T>
    std::shared_ptr<T> Open() {
        auto open = manager->OpenScreen<T>();
        EXPECT_TRUE(runtime.RunUntil([&] { return open.IsCompleted(); }));
        auto presenter = open.GetResult();
        runtime.StepFrames(2);
        return presenter;
    }
    // The path is relative to the view and must exist, since the result of Find is used without a
    // check.
    static engine::SceneObject* At(engine::Component* view, const std::string& path) {
        return view->GetTransform()->Find(path)->GetSceneObject();
    }
    int Coins() { return project->Resolve<game_template::QentroInventoryDataController>()->GetCurrencyValue("Coin"); }
    // Looks at the latest request alone and is false when there is none. Clear the list first to
    // tell a new request from an earlier one.
    bool AskedForPrePlay() const {
        return !states->requested.empty() && states->requested.back() == engine::TypeKey::Of<PrePlayGameState>();
    }

    std::shared_ptr<Sounds> sounds = std::make_shared<Sounds>();
    std::shared_ptr<Connection> connection = std::make_shared<Connection>();
    std::shared_ptr<RecordedDecorMode> decorMode = std::make_shared<RecordedDecorMode>();
    std::shared_ptr<testkit::RecordingAnalytics> analytics = std::make_shared<testkit::RecordingAnalytics>();
    // Null unless a test places a cover. The objects in the scene own the view, so this and the
    // canvas are plain pointers.
    TransitionPopupView* cover = nullptr;
    screens::RootUICanvas* canvas = nullptr;
    engine::Ref<testkit::TestSceneScope> scene;
    std::shared_ptr<screens::IScreenManager> manager;
    std::shared_ptr<game_template::QentroUserLevelData> userLevels;
};

} // namespace game::fixtures
