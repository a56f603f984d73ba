// The click-tracking presenter bases: which buttons are tracked, under which names, in which order.
#include "template_screens/base/QentroBasePopupPresenter.h"
#include "template_screens/base/QentroBaseScreenPresenter.h"
#include "template_screens/base/QentroBaseScreenUtils.h"

#include "engine/content/RegisterComponent.h"
#include "engine/di/Lifetime.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/TypeRegistry.h"
#include "foundation/di/SceneScope.h"
#include "screens/manager/SceneDirector.h"
#include "screens/views/BaseView.h"
#include "template/analytics/PellixEvents.h"
#include "testkit/RecordingAnalytics.h"
#include "testkit/ProjectScopeFixture.h"
#include "testkit/TestSceneScope.h"

#include <gtest/gtest.h>

namespace template_screens {
namespace {

using game_template::Pellix::ButtonClick;

// The presenters below are typed on this view. Giving them a subclass shows whether tracking uses
// the presenter's view type or the class of the actual view.
class ResultScreenView : public screens::BaseView {
    BOOST_DESCRIBE_CLASS(ResultScreenView, (screens::BaseView), (), (), ())
};
// A view subclass with a class of its own.
class PopupWinScreenView : public ResultScreenView {
    BOOST_DESCRIBE_CLASS(PopupWinScreenView, (ResultScreenView), (), (), ())
};
// Empty, as it is there just to select the presenter base that takes a model.
struct WinModel {};

// Its own click handler closes the popup, after noting the click.
class WinPopupPresenter : public QentroBasePopupPresenter<ResultScreenView> {
public:
    using QentroBasePopupPresenter::QentroBasePopupPresenter;
    engine::Task<void> BindData() override { co_return; }
    // The base call comes first so that the tracking listener is in place before this handler is
    // added. In the other order the popup would begin closing before its click was tracked.
    void OnViewReady() override {
        QentroBasePopupPresenter::OnViewReady();
        View()->GetTransform()->Find("Next")->GetSceneObject()->GetComponent<engine::ui::Button>()->OnClick().Add([this] {
            journal->push_back("handler");
            CloseView();
        });
    }
    // Not owned, and null until a test sets it. It must be set before Next is pressed, because the
    // handler writes through it unchecked.
    std::vector<std::string>* journal = nullptr;
};
// Covers the screen base with a model, and adds no click handlers of its own.
class ModelScreenPresenter : public QentroBaseScreenPresenter<ResultScreenView, WinModel> {
public:
    using QentroBaseScreenPresenter::QentroBaseScreenPresenter;
    engine::Task<void> BindData(std::shared_ptr<WinModel>) override { co_return; }
};

class ClickTrackingTests : public testkit::ProjectScopeFixture {
protected:
    ClickTrackingTests() {
        auto module = engine::TypeRegistry::Global().Module("clicktest");
        engine::content::RegisterComponent<ResultScreenView>(module, "ResultScreenView", "Test.ResultScreenView")
            .Base<screens::BaseView>();
        engine::content::RegisterComponent<PopupWinScreenView>(module, "PopupWinScreenView", "Test.PopupWinScreenView")
            .Base<ResultScreenView>();
        // The recorder and the popup's handler write to one journal, which makes the order between
        // them visible.
        analytics->journal = &journal;
        project = BuildProject([this](engine::di::ContainerBuilder& builder) {
            builder.RegisterInstance<services::IAnalyticServices>(analytics);
        });
        // The scene scope is loaded on top of the project, so what the project registers, the
        // analytics service included, can be found from it.
        scene = foundation::SceneScope::Load<testkit::TestSceneScope>(project);
    }
    ~ClickTrackingTests() override { project->Dispose(); }

    // PopupWin: Next, Skip (its component disabled), Later under an inactive panel.
    template <class TView>
    TView* MakeView() {
        // The object's name differs from both view class names, so a tracked "PopupWinScreenView"
        // can only come from the class.
        auto* root = engine::SceneObject::Create("PopupWin");
        root->AddComponent<engine::RectTransform>();
        auto* view = root->AddComponent<TView>();
        for (const char* name : {"Next", "Skip"}) {
            engine::SceneObject::Create(name, root)->AddComponent<engine::ui::Button>();
        }
        // This switches off the component while its object stays active. Later is the opposite
        // case: its component is enabled, but the panel above it is inactive.
        root->GetTransform()->Find("Skip")->GetSceneObject()->GetComponent<engine::ui::Button>()->SetEnabled(false);
        auto* panel = engine::SceneObject::Create("Panel", root);
        panel->SetActive(false);
        engine::SceneObject::Create("Later", panel)->AddComponent<engine::ui::Button>();
        return view;
    }
    static engine::ui::Button* ButtonAt(engine::SceneObject* root, const char* path) {
        return root->GetTransform()->Find(path)->GetSceneObject()->GetComponent<engine::ui::Button>();
    }
    template <class TPresenter>
    std::shared_ptr<TPresenter> MakePresenter() {
        // Built directly rather than resolved, so the test presenters need no registration in the
        // container.
        return std::make_shared<TPresenter>(project->Resolve<foundation::SignalBus>(),
                                            project->Resolve<foundation::ILogService>());
    }
    // Gives screen name and button name in the order recorded, leaving out events of other types.
    std::vector<std::pair<std::string, std::string>> Clicks() const {
        std::vector<std::pair<std::string, std::string>> clicks;
        for (const auto* click : analytics->Events<ButtonClick>()) clicks.emplace_back(click->screen_name, click->name);
        return clicks;
    }

    engine::SceneManager scenes{runtime.GetRuntime()};
    std::shared_ptr<testkit::RecordingAnalytics> analytics = std::make_shared<testkit::RecordingAnalytics>();
    std::vector<std::string> journal;
    std::shared_ptr<engine::di::LifetimeScope> project;
    engine::Ref<testkit::TestSceneScope> scene;
};

TEST_F(ClickTrackingTests, ThePresentersShareOneTrackerMadeByTheFirst) {
    EXPECT_EQ(QentroBaseScreenUtils::Instance(), nullptr);
    auto first = MakePresenter<WinPopupPresenter>();
    const auto tracker = QentroBaseScreenUtils::Instance();
    ASSERT_NE(tracker, nullptr);
    // A popup presenter and a screen presenter come from different bases, yet they must end up
    // with the same tracker.
    auto second = MakePresenter<ModelScreenPresenter>();
    EXPECT_EQ(QentroBaseScreenUtils::Instance(), tracker);
}

TEST_F(ClickTrackingTests, AClickIsTrackedUnderTheSceneAtClickTimeAndTheViewsOwnClassBeforeTheHandler) {
    auto presenter = MakePresenter<WinPopupPresenter>();
    presenter->journal = &journal;
    auto* view = MakeView<PopupWinScreenView>();
    presenter->SetView(view);
    runtime.StepFrames(1);

    // Set after the view is ready and before the press, so the expected name proves that the scene
    // is read at click time.
    screens::SceneDirector::CurrentSceneName = "1.MainScene";
    auto* root = view->GetSceneObject();
    ButtonAt(root, "Next")->Press();
    EXPECT_EQ(journal, (std::vector<std::string>{"tracked", "handler"}));
    EXPECT_EQ(Clicks(), (std::vector<std::pair<std::string, std::string>>{{"1.MainScene/PopupWinScreenView", "Next"}}));
}

TEST_F(ClickTrackingTests, OnlyButtonsActiveWhenTheViewIsReadyAreTrackedWhateverTheirOwnEnabledFlag) {
    auto presenter = MakePresenter<ModelScreenPresenter>();
    auto* view = MakeView<ResultScreenView>();
    presenter->SetView(view);
    runtime.StepFrames(1);
    auto* root = view->GetSceneObject();
    // The panel becomes active too late: the listeners were attached when the view became ready,
    // so the press on Later leaves no event.
    root->GetTransform()->Find("Panel")->GetSceneObject()->SetActive(true);
    ButtonAt(root, "Panel/Later")->Press();
    // A disabled button does not click, but it carries the listener: enabling it is enough.
    ButtonAt(root, "Skip")->SetEnabled(true);
    ButtonAt(root, "Skip")->Press();

    // Loading-scene views have no scene name yet.
    EXPECT_EQ(Clicks(), (std::vector<std::pair<std::string, std::string>>{{"/ResultScreenView", "Skip"}}));
}

TEST_F(ClickTrackingTests, WithoutAnAnalyticsServiceThePresenterIsNotMadeAndNoTrackerIsLeft) {
    // The scope that knows the analytics service has to go before the bare one is loaded.
    scene->Unload();
    auto bare = BuildProject();
    auto other = foundation::SceneScope::Load<testkit::TestSceneScope>(bare);
    // The bus and the logger still resolve from the fixture's project, so the throw comes from
    // making the presenter. The null check after it shows that the failed attempt leaves no
    // half-made tracker for the next presenter to pick up.
    EXPECT_ANY_THROW(MakePresenter<WinPopupPresenter>());
    EXPECT_EQ(QentroBaseScreenUtils::Instance(), nullptr);
}

} // namespace
} // namespace template_screens
