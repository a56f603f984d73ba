/*
 * Gives popup tests a working screen layer without the real manager. The constructor declares the
 * signals, registers the two fakes, builds the scope and only then lets the fake manager follow
 * the resolved bus, so a popup made later finds its signals answered. A test calls MakePopup, then
 * Open, presses buttons through `view`, and reads the result from the popup, the manager's stack
 * or the recorded sounds.
 */
#pragma once

// What the stock popup and the queue tests share: the project scope with the screen signals, a
// click-counting audio service, a small screen manager that follows the screen signals as the
// real one does, and the stock popup bound to a view made from content/UIPopupNotice.json.

#include "engine/content/Document.h"
#include "engine/content/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/EngineTypes.h"
#include "engine/tasks/Awaitables.h"
#include "engine/ui/EventSystem.h"
#include "foundation/audio/IAudioService.h"
#include "foundation/signals/SignalBusInstaller.h"
#include "testkit/ProjectScopeFixture.h"
#include "screens/ScreenTypes.h"
#include "screens/manager/IScreenManager.h"
#include "screens/tests/FakeScreen.h"
#include "screens/manager/SceneDirector.h"
#include "screens/presenters/NotificationPopupPresenter.h"
#include "screens/queue/GameQueueActionInstaller.h"
#include "screens/signals/PopupHiddenSignal.h"
#include "screens/signals/PopupShowedSignal.h"
#include "screens/signals/ScreenCloseSignal.h"
#include "screens/signals/ScreenSelfDestroyedSignal.h"
#include "screens/signals/ScreenShowSignal.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace screens::testing {

class RecordingAudio : public foundation::IAudioService {
public:
    // Only the exact settings of a plain click (no loop, volume 1, fade 1, not averaged) record
    // the bare name. A click at volume 0.5 is stored as "button_click (other settings)", which
    // Clicks() does not count, so a wrong argument shows up as a missing click.
    void PlaySound(const std::string& name, bool isLoop, float volumeScale, float fadeSeconds, bool isAverage) override {
        const bool standardClick = !isLoop && volumeScale == 1.0f && fadeSeconds == 1.0f && !isAverage;
        sounds.push_back(standardClick ? name : name + " (other settings)");
    }
    void StopAllSound() override {}
    void PlayPlayList(const std::string&, bool, float, float, bool) override {}
    void PauseEverything() override {}
    void ResumeEverything() override {}

    std::vector<std::string> sounds;
};

// Keeps the stack and the active screen from the show and close signals, as the real manager
// does; presenters come from `make`, after `loadFrames` frames (a template still loading).
class FakeScreenManager : public IScreenManager {
public:
    foundation::ObservableValue<std::shared_ptr<IScreenPresenter>>& CurrentActiveScreen() override { return active; }
    RootUICanvas* GetRootUICanvas() override { return nullptr; }
    engine::Transform* CurrentRootScreen() override { return nullptr; }
    engine::Transform* CurrentHiddenRoot() override { return nullptr; }
    engine::Transform* CurrentOverlayRoot() override { return nullptr; }
    // Answers at once: `loadFrames` delays only PrepareModelOpen, and only that method adds to
    // `modelOpens`.
    engine::Task<std::shared_ptr<IScreenPresenter>> GetScreen(engine::TypeKey type) override { co_return make(type); }
    engine::Task<std::shared_ptr<IScreenPresenter>> OpenScreen(engine::TypeKey type) override { co_return make(type); }
    engine::Task<void> CloseCurrentScreen() override { co_return; }
    engine::Task<void> CloseAllLastOverlayScreenAsync() override { co_return; }
    void CloseAllScreen() override {}
    engine::Task<void> CloseAllScreenAsync() override { co_return; }
    void CleanUpAllScreen() override {}

    // The callbacks capture `this`, so the manager has to outlive the bus. Call it once per bus,
    // since each call subscribes again.
    void Follow(foundation::SignalBus& bus) {
        bus.Subscribe<ScreenShowSignal>(foundation::SignalBus::Callback<ScreenShowSignal>(
            [this](const ScreenShowSignal& signal) { Show(signal.ScreenPresenter); }));
        bus.Subscribe<ScreenCloseSignal>(foundation::SignalBus::Callback<ScreenCloseSignal>(
            [this](const ScreenCloseSignal& signal) { OnClose(signal.ScreenPresenter); }));
    }

    // Erasing before pushing keeps a screen in the stack at most once. With [A, B], showing A
    // again gives [B, A] and makes A active.
    void Show(const std::shared_ptr<IScreenPresenter>& screen) {
        std::erase(stack, screen);
        stack.push_back(screen);
        active.SetValue(screen);
    }

    foundation::ObservableValue<std::shared_ptr<IScreenPresenter>> active;
    std::vector<std::shared_ptr<IScreenPresenter>> stack;
    // Until a test replaces it, `make` yields a null presenter for every type.
    std::function<std::shared_ptr<IScreenPresenter>(engine::TypeKey)> make = [](engine::TypeKey) { return nullptr; };
    int loadFrames = 0;
    int modelOpens = 0;

protected:
    // The count goes up before the wait, so a test can see that an open has started while its
    // template is still loading. With `loadFrames` at 0 the coroutine runs through without
    // suspending here.
    engine::Task<std::shared_ptr<IScreenPresenter>> PrepareModelOpen(engine::TypeKey type) override {
        ++modelOpens;
        if (loadFrames > 0) {
            auto loading = engine::DelayFrame(loadFrames);
            co_await loading;
        }
        co_return make(type);
    }

private:
    // Whether the screen was on top must be read before the erase changes the stack. With [A, B],
    // closing A leaves [B] and B stays active; closing B sets the active screen to null and then
    // to A. Closing the last screen leaves it null, and closing one that is not in the stack
    // changes nothing.
    void OnClose(const std::shared_ptr<IScreenPresenter>& screen) {
        const bool wasTop = !stack.empty() && stack.back() == screen;
        std::erase(stack, screen);
        if (!wasTop) return;
        active.SetValue(nullptr);
        if (!stack.empty()) active.SetValue(stack.back());
    }
};

class NotificationPopupFixture : public testkit::ProjectScopeFixture {
protected:
    NotificationPopupFixture() {
        // Screen ids start with the scene name, so it is set before any presenter gets its view.
        SceneDirector::CurrentSceneName = "Main";
        engine::SceneObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        scope = BuildProject([this](engine::di::ContainerBuilder& builder) {
            foundation::SignalBusInstaller::DeclareSignal<ScreenShowSignal>(builder);
            foundation::SignalBusInstaller::DeclareSignal<ScreenCloseSignal>(builder);
            foundation::SignalBusInstaller::DeclareSignal<PopupShowedSignal>(builder);
            foundation::SignalBusInstaller::DeclareSignal<PopupHiddenSignal>(builder);
            foundation::SignalBusInstaller::DeclareSignal<ScreenSelfDestroyedSignal>(builder);
            builder.RegisterInstance(audio).As<foundation::IAudioService>();
            builder.RegisterInstance(manager).As<IScreenManager>();
            GameQueueActionInstaller::RegisterGameQueueActionService(builder);
        });
        bus = scope->Resolve<foundation::SignalBus>();
        // The bus comes out of the built scope, so following it cannot happen earlier.
        manager->Follow(*bus);
    }

    // The popup as the manager makes it: one presenter, its view instantiated from the template.
    std::shared_ptr<NotificationPopupPresenter> MakePopup() {
        auto presenter = scope->Instantiate<NotificationPopupPresenter>();
        // The prototype stays in a member after the call. A second MakePopup replaces it and
        // points `view` at the newer popup's view, so a test with two popups must save the first
        // pointer itself.
        prototype.emplace(engine::content::LoadDocument("UIPopupNotice"));
        view = engine::content::Instantiate(*prototype->Root())->GetComponent<NotificationPopupUIView>();
        presenter->SetView(view);
        return presenter;
    }

    // Opens with the model and lets the frame end, when the popup's view opens.
    void Open(NotificationPopupPresenter& presenter, std::shared_ptr<NotificationPopupModel> model) {
        // One step is enough because the popup opens its view at the end of the frame. The
        // assertion ends only this helper; the calling test goes on unless it checks for a fatal
        // failure.
        auto opening = presenter.OpenView(std::move(model));
        runtime.Step();
        ASSERT_TRUE(opening.IsCompleted());
    }

    int Clicks() const { return static_cast<int>(std::count(audio->sounds.begin(), audio->sounds.end(), "button_click")); }

    // Declared first: what the scope's bus calls outlives it.
    std::shared_ptr<FakeScreenManager> manager = std::make_shared<FakeScreenManager>();
    // Like the manager, it is declared before the scope that holds it, so it is destroyed after
    // the scope member.
    std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
    // Member initializers run before the constructor body, so the scene manager exists when the
    // body creates the event system's object.
    engine::SceneManager scenes{runtime.GetRuntime()};
    std::shared_ptr<engine::di::LifetimeScope> scope;
    std::shared_ptr<foundation::SignalBus> bus;
    std::optional<engine::content::Prototype> prototype;
    // Not owned here; null until MakePopup has run.
    NotificationPopupUIView* view = nullptr;
};

} // namespace screens::testing
