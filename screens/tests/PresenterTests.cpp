/*
 * Pins down the order in which screen and popup presenters bind, signal, animate and dispose.
 * Scripted views, recording presenters and bus subscriptions all write to one journal, so a test
 * compares a single list across the three. Make links a presenter, its view and the journal; the
 * test then opens, hides, closes or destroys and checks the entries. Animations finish at once
 * unless `holdAnimations` is set, in which case the test completes them through FinishAnimation.
 */
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "foundation/signals/SignalBusInstaller.h"
#include "testkit/ProjectScopeFixture.h"
#include "screens/manager/SceneDirector.h"
#include "screens/presenters/BasePopupPresenter.h"
#include "screens/presenters/BaseScreenPresenter.h"
#include "screens/signals/PopupHiddenSignal.h"
#include "screens/signals/PopupShowedSignal.h"
#include "screens/signals/ScreenCloseSignal.h"
#include "screens/signals/ScreenSelfDestroyedSignal.h"
#include "screens/signals/ScreenShowSignal.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace screens {
namespace {

using Journal = std::vector<std::string>;

// A view whose open and close animations the test finishes by hand (or at once).
class ScriptedView : public engine::Component, public IScreenView {
public:
    engine::RectTransform* GetRectTransform() const override { return nullptr; }
    bool IsReadyToUse() const override { return ready; }
    // Without `holdAnimations` the coroutine ends after its first entry. With it, a fresh
    // completion source is stored and the second entry waits for FinishAnimation, so a test can
    // look at the state in between. Close works the same way.
    engine::Task<void> Open() override {
        journal->push_back("view open");
        if (!holdAnimations) co_return;
        animation.emplace();
        co_await animation->Task();
        journal->push_back("view opened");
    }
    engine::Task<void> Close() override {
        journal->push_back("view close");
        if (!holdAnimations) co_return;
        animation.emplace();
        co_await animation->Task();
        journal->push_back("view closed");
    }
    void Hide() override { journal->push_back("view hide"); }
    void DestroySelf() override { engine::Object::Destroy(GetSceneObject()); }
    engine::Action<>& ViewDidDestroy() override { return viewDidDestroy; }

    // Call it only while an animation is held. Completing the source resumes the waiting coroutine
    // at once, so the member is emptied first and an animation started from there would not be
    // wiped. The reset is needed because a moved-from optional still counts as holding a value.
    void FinishAnimation() {
        auto finished = std::move(animation);
        animation.reset();
        finished->TrySetResult();
    }

    // Must be set before the view is opened, closed or hidden, since those write to it unchecked.
    Journal* journal = nullptr;
    bool ready = true;
    bool holdAnimations = false;
    std::optional<engine::TaskCompletionSource<void>> animation;
    engine::Action<> viewDidDestroy;

protected:
    // Tells the presenter that its view is gone, whoever destroyed it.
    void OnDestroy() override { viewDidDestroy.Invoke(); }

    BOOST_DESCRIBE_CLASS(ScriptedView, (engine::Component), (), (), ())
};

struct TitleModel {
    std::string title;
};

// Wraps a presenter base so that its hooks report to the journal. The same template serves plain
// screens and popups, which lets the tests compare their sequences entry by entry.
template <class TBase>
class Recording : public TBase {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::ILogService>;
    using TBase::TBase;
    Journal* journal = nullptr;
    int disposes = 0;

    engine::Task<void> BindData() override {
        journal->push_back("bind");
        co_return;
    }
    // The base runs first, so "ready" is written only after its own work is done.
    void OnViewReady() override {
        TBase::OnViewReady();
        journal->push_back("ready");
    }
    // The base version is not called, yet subscriptions still end after this hook, as the close
    // test shows; ending them does not depend on an override remembering to do it.
    void Dispose() override {
        ++disposes;
        journal->push_back("dispose");
    }
    // For the subscription test.
    void SubscribeForTheOpen() {
        // Adds a callback that runs when the presenter's subscriptions are ended, which makes that
        // moment visible in the journal.
        this->subscriptions.Add([this] { journal->push_back("subscription ended"); });
    }
};

using ScreenPresenter = Recording<BaseScreenPresenter<ScriptedView>>;
using PopupPresenter = Recording<BasePopupPresenter<ScriptedView>>;

class ModelPresenter : public BaseScreenPresenter<ScriptedView, TitleModel> {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::ILogService>;
    using BaseScreenPresenter::BaseScreenPresenter;
    // Reads the model unchecked, so it relies on OpenView not binding when there is no model at
    // all.
    engine::Task<void> BindData(std::shared_ptr<TitleModel> model) override {
        bound.push_back(model->title);
        co_return;
    }
    std::vector<std::string> bound;
};

// Builds a scope with the signals but nothing that reacts to them except the recorders. Every
// signal is written down by name, and the presenter it carried is kept in `carried`.
class PresenterTest : public testkit::ProjectScopeFixture {
protected:
    PresenterTest() {
        auto module = engine::TypeRegistry::Global().Module("tests");
        module.Class<ScriptedView>("ScriptedView", "Tests.ScriptedView").Base<engine::Component>();
        module.Class<ModelPresenter>("ModelPresenter", "Tests.ModelPresenter");
        SceneDirector::CurrentSceneName = "Main";
        upperLayers = {}; // the presenters alone: no screen manager answers their signals
        scope = BuildProject([](engine::di::ContainerBuilder& builder) {
            foundation::SignalBusInstaller::DeclareSignal<ScreenShowSignal>(builder);
            foundation::SignalBusInstaller::DeclareSignal<ScreenCloseSignal>(builder);
            foundation::SignalBusInstaller::DeclareSignal<PopupShowedSignal>(builder);
            foundation::SignalBusInstaller::DeclareSignal<PopupHiddenSignal>(builder);
            foundation::SignalBusInstaller::DeclareSignal<ScreenSelfDestroyedSignal>(builder);
        });
        bus = scope->Resolve<foundation::SignalBus>();
        Record<ScreenShowSignal>("show");
        Record<ScreenCloseSignal>("close");
        Record<PopupShowedSignal>("popup showed");
        Record<PopupHiddenSignal>("popup hidden");
        Record<ScreenSelfDestroyedSignal>("self destroyed");
    }

    template <class TSignal>
    void Record(std::string name) {
        // Tests clear `journal` but not `carried`, so the two do not share indexes: `front()` is
        // the first signal since the fixture was built and `back()` the latest.
        bus->Subscribe<TSignal>(foundation::SignalBus::Callback<TSignal>([this, name](const TSignal& signal) {
            journal.push_back(name);
            carried.push_back(signal.ScreenPresenter);
        }));
    }

    // Both journals are set before SetView because a ready view triggers OnViewReady at once, and
    // that writes to the journal. ModelPresenter has no `journal` member, so the `requires` test
    // skips it. Each call moves `view` to the newest view.
    template <class TPresenter>
    std::shared_ptr<TPresenter> Make() {
        auto presenter = scope->Instantiate<TPresenter>();
        if constexpr (requires { presenter->journal; }) presenter->journal = &journal;
        view = engine::SceneObject::Create("View")->AddComponent<ScriptedView>();
        view->journal = &journal;
        presenter->SetView(view);
        return presenter;
    }

    engine::SceneManager scenes{runtime.GetRuntime()};
    std::shared_ptr<engine::di::LifetimeScope> scope;
    std::shared_ptr<foundation::SignalBus> bus;
    ScriptedView* view = nullptr;
    Journal journal;
    std::vector<std::shared_ptr<IScreenPresenter>> carried;
};

TEST_F(PresenterTest, BindingAReadyViewSetsTheIdAndCallsOnViewReadyAtOnce) {
    auto presenter = Make<ScreenPresenter>();
    EXPECT_EQ(presenter->ScreenId(), "Main/ScriptedView");
    EXPECT_EQ(journal, Journal{"ready"});
    EXPECT_EQ(presenter->GetScreenStatus(), ScreenStatus::Closed);
}

TEST_F(PresenterTest, AViewThatIsNotReadyYetIsWaitedFor) {
    // Make is not used because the view must be marked as not ready before it is bound.
    auto presenter = scope->Instantiate<ScreenPresenter>();
    presenter->journal = &journal;
    auto* late = engine::SceneObject::Create("Late")->AddComponent<ScriptedView>();
    late->ready = false;
    presenter->SetView(late);
    runtime.StepFrames(2);
    EXPECT_TRUE(journal.empty());
    late->ready = true;
    // One frame after the flag turns true is enough for the presenter to notice.
    runtime.Step();
    EXPECT_EQ(journal, Journal{"ready"});
}

TEST_F(PresenterTest, TheStatusAndSignalComeBeforeTheOpenAnimationAndAfterTheCloseOne) {
    auto presenter = Make<ScreenPresenter>();
    // Holding the animation lets the second open arrive while the first is still running. The
    // journal then shows a second "bind" but no second "show" or "view open".
    view->holdAnimations = true;
    journal.clear();
    auto open = presenter->OpenViewAsync();
    // A second open while the animation runs finds the screen open: it only binds.
    auto again = presenter->OpenViewAsync();
    EXPECT_EQ(presenter->GetScreenStatus(), ScreenStatus::Opened);
    view->FinishAnimation();
    EXPECT_EQ(journal, (Journal{"bind", "show", "view open", "bind", "view opened"}));
    EXPECT_EQ(carried.front(), presenter);

    journal.clear();
    auto close = presenter->CloseViewAsync();
    // The status is already Closed while the closing animation runs; the close signal and the
    // disposal wait for its end.
    EXPECT_EQ(presenter->GetScreenStatus(), ScreenStatus::Closed);
    // Added in the middle of the close, the subscription still ends with it, after "dispose".
    presenter->SubscribeForTheOpen();
    view->FinishAnimation();
    EXPECT_EQ(journal, (Journal{"view close", "view closed", "close", "dispose", "subscription ended"}));
    // Closing a closed screen does nothing.
    journal.clear();
    auto closeAgain = presenter->CloseViewAsync();
    EXPECT_TRUE(journal.empty());
}

TEST_F(PresenterTest, HideDisposesWithoutASignalAndAnOpenAfterItShowsAgain) {
    auto presenter = Make<ScreenPresenter>();
    presenter->OpenViewAsync().GetResult();
    journal.clear();
    presenter->HideView();
    // The second hide adds no entries, so the presenter is disposed only once.
    presenter->HideView();
    EXPECT_EQ(journal, (Journal{"view hide", "dispose"}));
    journal.clear();
    // After a hide, an open goes through the full sequence again, including the show signal.
    presenter->OpenViewAsync().GetResult();
    EXPECT_EQ(journal, (Journal{"bind", "show", "view open"}));
}

TEST_F(PresenterTest, DestroyingTheViewFromOutsideAnnouncesThePresenterOnce) {
    auto presenter = Make<ScreenPresenter>();
    journal.clear();
    engine::Object::Destroy(view->GetSceneObject());
    // The destruction asked for with Destroy is carried out by the frame, so the signal is
    // expected only after this step.
    runtime.Step();
    EXPECT_EQ(journal, Journal{"self destroyed"});
    EXPECT_EQ(carried.back(), presenter);
    // Its view is gone: destroying it now only records the status.
    presenter->DestroyView();
    EXPECT_EQ(presenter->GetScreenStatus(), ScreenStatus::Destroyed);
    EXPECT_EQ(journal, Journal{"self destroyed"});
}

TEST_F(PresenterTest, DestroyViewDisposesThenDestroysTheView) {
    auto presenter = Make<ScreenPresenter>();
    journal.clear();
    presenter->DestroyView();
    runtime.Step();
    // Disposal comes first, while the view still exists; the view's own end is then announced in
    // the next frame.
    EXPECT_EQ(journal, (Journal{"dispose", "self destroyed"}));
}

TEST_F(PresenterTest, APopupAnnouncesItselfAndOpensItsViewAtTheEndOfTheFrame) {
    auto presenter = Make<PopupPresenter>();
    journal.clear();
    std::optional<engine::Task<void>> open;
    // The handler runs in every Update phase, so the empty optional makes it open only once.
    // "update ends" is written right after the open call returns; "view open" coming after it
    // shows that the popup announces itself at once but leaves its view for later in the frame.
    auto probe = runtime.GetRuntime().AddPhaseHandler(engine::FramePhase::Update, [&] {
        if (!open) {
            open = presenter->OpenViewAsync();
            journal.push_back("update ends");
        }
    });
    runtime.Step();
    EXPECT_EQ(journal, (Journal{"bind", "show", "popup showed", "update ends", "view open"}));
    journal.clear();
    presenter->CloseViewAsync().GetResult();
    EXPECT_EQ(journal, (Journal{"view close", "popup hidden", "close", "dispose"}));
}

TEST_F(PresenterTest, APopupHidesOnceAndNotAtAllOnceItsViewIsGone) {
    auto presenter = Make<PopupPresenter>();
    journal.clear();
    presenter->HideView();
    presenter->HideView();
    EXPECT_EQ(journal, (Journal{"view hide", "popup hidden", "dispose"}));
    // The popup has to be open again, or the last hide would do nothing merely because it was
    // already hidden.
    presenter->OpenViewAsync().Forget();
    runtime.Step();
    engine::Object::Destroy(view->GetSceneObject());
    runtime.Step();
    // Drops the entries of the open and of the destruction, so the check covers the hide alone.
    journal.clear();
    presenter->HideView();
    EXPECT_TRUE(journal.empty());
}

TEST_F(PresenterTest, ClosingAnOpenScreenWhoseViewIsGoneRecordsTheStatusAndDisposesWithoutASignal) {
    auto screen = Make<ScreenPresenter>();
    screen->OpenViewAsync().GetResult();
    // The next Make overwrites `view`, so the screen's view is remembered here.
    auto* screenView = view;
    auto popup = Make<PopupPresenter>();
    popup->OpenViewAsync().Forget();
    runtime.Step();
    // DestroyImmediate takes effect without a frame, so both presenters are still open when they
    // lose their views.
    engine::Object::DestroyImmediate(screenView->GetSceneObject());
    engine::Object::DestroyImmediate(view->GetSceneObject());
    journal.clear();
    for (const std::shared_ptr<IScreenPresenter>& presenter : std::vector<std::shared_ptr<IScreenPresenter>>{screen, popup}) {
        auto close = presenter->CloseViewAsync();
        // The close must be complete at once, as there is no animation left to wait for. GetResult
        // then brings out any exception it ended with.
        ASSERT_TRUE(close.IsCompleted());
        close.GetResult();
        EXPECT_EQ(presenter->GetScreenStatus(), ScreenStatus::Closed);
    }
    // One disposal each, with no "close" or "popup hidden" entry.
    EXPECT_EQ(journal, (Journal{"dispose", "dispose"}));
}

TEST_F(PresenterTest, AModelIsKeptAcrossOpensAndAMissingOneIsAWarning) {
    auto presenter = Make<ModelPresenter>();
    // With no model given and none kept, the open still succeeds: it logs a warning and skips the
    // binding. That is why `bound` holds only the two later opens, the last of which reuses
    // "first".
    presenter->OpenView(nullptr).GetResult();
    EXPECT_TRUE(runtime.Log().Contains("ModelPresenter don't have Model!!!"));
    EXPECT_EQ(presenter->GetScreenStatus(), ScreenStatus::Opened);
    presenter->OpenView(std::make_shared<TitleModel>(TitleModel{"first"})).GetResult();
    presenter->OpenView(nullptr).GetResult();
    EXPECT_EQ(presenter->bound, (std::vector<std::string>{"first", "first"}));
}

TEST_F(PresenterTest, AViewOfAnotherTypeIsRefused) {
    auto presenter = scope->Instantiate<ScreenPresenter>();
    // It is a component and an IUIView, so SetView accepts it as an argument; only the cast to the
    // presenter's own view type fails.
    struct Unrelated : engine::Component, IUIView {};
    auto* wrong = engine::SceneObject::Create("Wrong")->AddComponent<Unrelated>();
    EXPECT_THROW(presenter->SetView(wrong), engine::InvalidCastException);
}

} // namespace
} // namespace screens
