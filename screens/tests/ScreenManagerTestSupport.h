/*
 * Builds the world the screen manager tests run in: presenters that count what is asked of them,
 * their registration against fixture templates, and a fixture that assembles the project scope,
 * the root canvas and the manager. A test loads a scene, opens or closes screens through the
 * manager and steps the runtime until the returned tasks are done. Signals fired on the bus land
 * as text in one shared journal, which lets a test check their order. Content roots must be set
 * before the canvas is loaded, and the project built before anything is resolved from it.
 */
#pragma once

#include "engine/anim/PlayableDirector.h"
#include "engine/assets/AssetStore.h"
#include "engine/content/Document.h"
#include "engine/content/Instantiate.h"
#include "engine/content/RegisterComponent.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/EngineTypes.h"
#include "engine/scene/Transform.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/EventSystem.h"
#include "foundation/di/CorvaleInstaller.h"
#include "foundation/di/SceneScope.h"
#include "testkit/ProjectScopeFixture.h"
#include "testkit/TestSceneScope.h"
#include "screens/ScreenTypes.h"
#include "screens/manager/IScreenManager.h"
#include "screens/manager/ScreenManager.h"
#include "screens/manager/ScreenManagerInstaller.h"
#include "screens/presenters/BasePopupPresenter.h"
#include "screens/queue/GameQueueActionInstaller.h"
#include "screens/presenters/BaseScreenPresenter.h"
#include "screens/signals/PopupHiddenSignal.h"
#include "screens/signals/PopupShowedSignal.h"
#include "screens/signals/ScreenCloseSignal.h"
#include "screens/signals/ScreenShowSignal.h"
#include "screens/views/BaseView.h"
#include "screens/views/PopupInfoAttribute.h"
#include "screens/views/RootUICanvas.h"
#include "screens/views/ScreenInfoAttribute.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace screens::managertest {

inline std::filesystem::path Fixtures() {
    // Without the variable the path is relative to the working directory, so the tests then have
    // to be started from the source root.
    const char* source = std::getenv("GAME_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "screens/tests/fixtures/content";
}

// The view class of every fixture template.
class TestScreenView : public BaseView {
    BOOST_DESCRIBE_CLASS(TestScreenView, (BaseView), (), (), ())
};

// Counts what the manager asks of a presenter.
template <class TBase>
class Counted : public TBase {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::ILogService>;
    using TBase::TBase;

    engine::Task<void> BindData() override {
        ++binds;
        co_return;
    }
    // Only counts: the base class's Dispose() is not called from here, so a test compares the
    // counter and not the effects of a disposal.
    void Dispose() override { ++disposes; }
    // Null while there is no live view, so a test can ask a presenter that never got one. The
    // "this->" is required because the members come from a base that depends on TBase.
    TestScreenView* GetView() const { return this->HasLiveView() ? this->View() : nullptr; }

    int binds = 0;
    int disposes = 0;
};

struct ShopModel {
    std::string title;
};

class HomePresenter final : public Counted<BaseScreenPresenter<TestScreenView>> {
public:
    using Counted::Counted;
};
class SettingsPresenter final : public Counted<BaseScreenPresenter<TestScreenView>> {
public:
    using Counted::Counted;
};
class ShopPresenter final : public Counted<BaseScreenPresenter<TestScreenView, ShopModel>> {
public:
    using Counted::Counted;
    // Keeps each bound title in order, so binding "Gems" and then "Coins" leaves both and shows
    // that a second open bound again. The model is dereferenced and must not be null.
    engine::Task<void> BindData(std::shared_ptr<ShopModel> model) override {
        titles.push_back(model->title);
        co_return;
    }
    std::vector<std::string> titles;
};
class RewardPopupPresenter final : public Counted<BasePopupPresenter<TestScreenView>> {
public:
    using Counted::Counted;
};
class ToastPopupPresenter final : public Counted<BasePopupPresenter<TestScreenView>> {
public:
    using Counted::Counted;
};
class SecondToastPopupPresenter final : public Counted<BasePopupPresenter<TestScreenView>> {
public:
    using Counted::Counted;
};
class MissingPresenter final : public Counted<BaseScreenPresenter<TestScreenView>> {
public:
    using Counted::Counted;
};
class HandPlacedPresenter final : public Counted<BaseScreenPresenter<TestScreenView>> {
public:
    using Counted::Counted;
};
class NowherePresenter final : public Counted<BaseScreenPresenter<TestScreenView>> {
public:
    using Counted::Counted;
};

// Ties each presenter type to the path of its view. Home and Settings share one template, so
// ViewsNamed("HomeScreen") would count the views of both.
inline void RegisterTestTypes(engine::TypeRegistry& registry) {
    auto module = registry.Module("screens-tests");
    engine::content::RegisterComponent<TestScreenView>(module, "TestScreenView", "Tests.TestScreenView")
        .Base<BaseView>();
    module.Class<HomePresenter>("HomePresenter", "Tests.HomePresenter")
        .Attribute(ScreenInfoAttribute("Views/HomeScreen"));
    module.Class<SettingsPresenter>("SettingsPresenter", "Tests.SettingsPresenter")
        .Attribute(ScreenInfoAttribute("Views/HomeScreen"));
    module.Class<ShopPresenter>("ShopPresenter", "Tests.ShopPresenter")
        .Attribute(ScreenInfoAttribute("Views/ShopScreen"));
    module.Class<RewardPopupPresenter>("RewardPopupPresenter", "Tests.RewardPopupPresenter")
        .Attribute(PopupInfoAttribute("Views/RewardPopup"));
    // Registered with the trailing flag set, unlike RewardPopupPresenter; the tests expect this
    // popup to be an overlay and to sit under the overlay root.
    module.Class<ToastPopupPresenter>("ToastPopupPresenter", "Tests.ToastPopupPresenter")
        .Attribute(PopupInfoAttribute("Views/ToastPopup", false, false, true));
    module.Class<SecondToastPopupPresenter>("SecondToastPopupPresenter", "Tests.SecondToastPopupPresenter")
        .Attribute(PopupInfoAttribute("Views/ToastPopup", false, false, true));
    // The retry test relies on the fixtures having no template here and adds one to its own copy
    // halfway through.
    module.Class<MissingPresenter>("MissingPresenter", "Tests.MissingPresenter")
        .Attribute(ScreenInfoAttribute("Views/Missing"));
    // This path is looked up among the objects below the canvas's show root, where the view is
    // already placed.
    module.Class<HandPlacedPresenter>("HandPlacedPresenter", "Tests.HandPlacedPresenter")
        .Attribute(ScreenInfoAttribute("Placed/HandPlacedScreen"));
    // No object stands at this path, which drives the case of a manual init that finds no view.
    module.Class<NowherePresenter>("NowherePresenter", "Tests.NowherePresenter")
        .Attribute(ScreenInfoAttribute("Placed/Nowhere"));
}

// The real composition root with the screen installer handed in, a scene scope, the root canvas
// from its document, and the views' templates and timelines from the fixtures through the
// process's asset store.
class ScreenManagerFixture : public testkit::ProjectScopeFixture {
protected:
    using SceneConfigure = std::function<void(engine::di::ContainerBuilder&)>;

    // withQueue: the queued screen actions are built into the project scope too.
    explicit ScreenManagerFixture(const std::filesystem::path& contentRoot = Fixtures(), bool withQueue = false) {
        // The registry is process-wide while a fixture is built for each test, so the same names
        // are registered repeatedly in one run.
        RegisterTestTypes(engine::TypeRegistry::Global());
        UseContent(contentRoot);
        events = engine::SceneObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        // An optional because the document can only be loaded once the content root is set, which
        // happens in this body and not in the member initialisers.
        canvasPrototype.emplace(engine::content::LoadDocument("Canvas"));
        canvas = engine::content::Instantiate(*canvasPrototype->Root())->GetComponent<RootUICanvas>();

        // Has to be cleared before BuildProject(), which is where the scope is put together.
        if (!withQueue) upperLayers.RegisterGameQueueActionService = nullptr;
        project = BuildProject();
        bus = project->Resolve<foundation::SignalBus>();
        // The container knows the manager only by its interfaces, hence the cast from
        // IScreenManager.
        manager = std::dynamic_pointer_cast<ScreenManager>(project->Resolve<IScreenManager>());
        // Subscribed after the manager is resolved, so the manager handles a signal first. What it
        // fires while handling a close is therefore journalled ahead of that close.
        Record<ScreenShowSignal>("show");
        Record<PopupShowedSignal>("popup showed");
        Record<PopupHiddenSignal>("popup hidden");
        Record<ScreenCloseSignal>("close");
    }
    ~ScreenManagerFixture() override {
        // The scene scope goes before the project scope it was loaded under. It is empty if a test
        // never called LoadScene().
        if (scene) scene->Unload();
        project->Dispose();
    }

    static void UseContent(const std::filesystem::path& root) {
        // Both roots are process-wide, so each fixture sets them anew and a test with its own
        // content folder does not affect the next.
        engine::AssetStore::Default()->SetRoot(root);
        engine::content::Documents::SetRoot(root);
    }

    void LoadScene(SceneConfigure configure = {}) {
        scene = foundation::SceneScope::Load<testkit::TestSceneScope>(project, std::move(configure));
    }

    template <class TSignal>
    void Record(std::string name) {
        // The name is captured by value because the callback outlives this call. The entry uses
        // the runtime type of the presenter, as in "show HomePresenter", so the signal must carry
        // one.
        bus->Subscribe<TSignal>(foundation::SignalBus::Callback<TSignal>([this, name](const TSignal& signal) {
            journal.push_back(name + " " + engine::TypeKey::OfInstance(*signal.ScreenPresenter).Name());
        }));
    }

    // Runs frames until the task is done and gives its result.
    template <class T>
    T Finish(engine::Task<T>& task) {
        // EXPECT and not ASSERT, since a fatal assertion can't be used in a function that returns
        // a value.
        EXPECT_TRUE(runtime.RunUntil([&] { return task.IsCompleted(); }));
        return task.GetResult();
    }
    void Finish(engine::Task<void>& task) {
        EXPECT_TRUE(runtime.RunUntil([&] { return task.IsCompleted(); }));
        task.GetResult();
    }
    template <class T>
    std::shared_ptr<T> Open() {
        auto task = manager->OpenScreen<T>();
        return Finish(task);
    }
    template <class T>
    std::shared_ptr<T> Get() {
        auto task = manager->GetScreen<T>();
        return Finish(task);
    }
    void CloseTop() {
        auto task = manager->CloseCurrentScreen();
        Finish(task);
    }

    template <class T>
    static engine::Transform* ParentOf(const T& presenter) {
        return presenter.CurrentTransform() != nullptr ? presenter.CurrentTransform()->Parent() : nullptr;
    }
    template <class T>
    static engine::anim::PlayableDirector* IntroOf(const T& presenter) {
        // Needs a live view with a child called "Intro"; neither is checked here.
        return presenter.GetView()->GetTransform()->Find("Intro")->GetSceneObject()->template GetComponent<engine::anim::PlayableDirector>();
    }
    // Live view instances made from the template of that name.
    static int ViewsNamed(const std::string& name) {
        int count = 0;
        for (auto* view : engine::Object::FindObjectsOfType<TestScreenView>()) {
            // Searching backwards from position 0 can only match at the start, so this is a prefix
            // test: "HomeScreen" would also count an object named "HomeScreen2".
            if (view->GetSceneObject()->Name().rfind(name, 0) == 0) ++count;
        }
        return count;
    }
    // Bottom first, top last: a popup over Home gives {home, popup}.
    std::vector<std::shared_ptr<IScreenPresenter>> Stack() const { return manager->ActiveScreens(); }
    std::shared_ptr<IScreenPresenter> Active() const { return manager->CurrentActiveScreen().Value(); }

    engine::SceneManager scenes{runtime.GetRuntime()};
    engine::ui::EventSystem* events = nullptr;
    std::optional<engine::content::Prototype> canvasPrototype;
    RootUICanvas* canvas = nullptr;
    std::shared_ptr<engine::di::LifetimeScope> project;
    engine::Ref<testkit::TestSceneScope> scene;
    std::shared_ptr<foundation::SignalBus> bus;
    std::shared_ptr<ScreenManager> manager;
    std::vector<std::string> journal;
};

} // namespace screens::managertest
