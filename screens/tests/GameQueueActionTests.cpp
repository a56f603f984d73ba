/*
 * Exercises a queue that holds actions per screen location and runs them one at a time while their
 * screen is active. A test queues actions through the services, or popups through the context,
 * then changes the manager's active screen and steps frames to see what starts. Manual actions
 * record their start and run until the test completes them; popups are closed with their cancel
 * button. After a change of screen the first start comes a frame later, whereas completing an
 * action can start the next within the same call.
 */
#include "engine/core/Exceptions.h"
#include "screens/queue/BaseQueueAction.h"
#include "screens/queue/GameQueueActionContext.h"
#include "screens/queue/GameQueueActionServices.h"
#include "screens/tests/NotificationPopupFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace screens {
namespace {

using Ids = std::vector<std::string>;

// An action that records its start under its label (its id unless given); the test completes it.
class ManualAction : public BaseQueueAction {
public:
    // The id is copied into the base, which is built first, because the label may still need it;
    // moving it there could leave the label empty. Inside the initialiser, label means the
    // parameter, which hides the member.
    ManualAction(std::string id, std::string location, Ids* started, Ids depends = {}, float wait = -1.0f,
                 std::string label = {})
        : BaseQueueAction(id, std::move(location)),
          label(label.empty() ? std::move(id) : std::move(label)),
          started_(started),
          wait_(wait) {
        // Set in the body because an inherited member cannot be named in the initialiser list.
        dependActions = std::move(depends);
    }
    // The default of -1 starts the action without a hold; a positive value postpones Action.
    float Delay() const override { return wait_; }

    const std::string label;

protected:
    // Nothing completes the action here, so it stays executing and holds back the next one at its
    // screen until the test calls Complete.
    void Action() override {
        BaseQueueAction::Action();
        started_->push_back(label);
    }

private:
    Ids* started_;
    float wait_;
};

class GameQueueActionTest : public testing::NotificationPopupFixture {
protected:
    GameQueueActionTest() {
        services = scope->Resolve<GameQueueActionServices>();
        context = scope->Resolve<GameQueueActionContext>();
        // One presenter is reused for all popups of a test, so they are told apart by title and
        // not by pointer.
        manager->make = [this](engine::TypeKey type) -> std::shared_ptr<IScreenPresenter> {
            if (type != engine::TypeKey::Of<NotificationPopupPresenter>()) return nullptr;
            if (popup == nullptr) popup = MakePopup();
            return popup;
        };
    }

    // Keeps each action so that CompleteLatest can find it. Indexes follow the order of creation:
    // actions[0] is the first one a test makes.
    std::shared_ptr<ManualAction> Manual(const std::string& id, const std::string& location, Ids depends = {},
                                         float wait = -1.0f, const std::string& label = {}) {
        auto action = std::make_shared<ManualAction>(id, location, &started, std::move(depends), wait, label);
        actions.push_back(action);
        return action;
    }
    std::shared_ptr<NotificationPopupModel> Notice(const std::string& title) {
        auto model = std::make_shared<NotificationPopupModel>();
        model->Title = title;
        return model;
    }
    // Gives an empty text unless the popup is the active screen. Without the null check, no popup
    // and no active screen would compare equal.
    std::string ShownTitle() const {
        return manager->active.Value() == popup && popup != nullptr ? view->TxtTitle()->GetText() : "";
    }
    // Completes the action started last.
    void CompleteLatest() {
        // Labels can repeat, since completed and replaced actions stay in the list, so the match
        // must also be executing. At least one action must have started, as back() needs a
        // nonempty list.
        for (const auto& action : actions) {
            if (action->label == started.back() && action->IsExecuting()) {
                action->Complete();
                // Complete may have started the next action already, which changes started.back();
                // going on with the loop could complete that one too.
                return;
            }
        }
        FAIL() << "no running action " << started.back();
    }

    const std::shared_ptr<IScreenPresenter> home = std::make_shared<testing::FakeScreen>("Main/Home");
    const std::shared_ptr<IScreenPresenter> shop = std::make_shared<testing::FakeScreen>("Main/Shop");
    std::shared_ptr<GameQueueActionServices> services;
    std::shared_ptr<GameQueueActionContext> context;
    std::shared_ptr<NotificationPopupPresenter> popup;
    std::vector<std::shared_ptr<ManualAction>> actions;
    Ids started;
};

TEST_F(GameQueueActionTest, AnActionWaitsForItsScreenAndStartsOneFrameAfterItBecomesActive) {
    manager->Show(home);
    services->Append(Manual("shop offer", "Main/Shop"));
    runtime.StepFrames(3);
    EXPECT_TRUE(started.empty());
    manager->Show(shop);
    EXPECT_TRUE(started.empty());
    runtime.Step();
    EXPECT_EQ(started, Ids{"shop offer"});
}

TEST_F(GameQueueActionTest, QueuedPopupsOpenOneAfterAnotherAsTheirScreenBecomesActiveAgain) {
    manager->Show(home);
    context->AddScreenToQueueAction<NotificationPopupPresenter>(Notice("first"), "first");
    context->AddScreenToQueueAction<NotificationPopupPresenter>(Notice("second"), "second");
    EXPECT_EQ(manager->modelOpens, 0);
    runtime.Step();
    ASSERT_EQ(manager->modelOpens, 1);
    runtime.Step();
    EXPECT_EQ(ShownTitle(), "first");
    // The second popup stays queued because the first popup, not home, is now the active screen.
    runtime.StepFrames(3);
    EXPECT_EQ(manager->modelOpens, 1);

    view->BtnCancel()->Press();
    EXPECT_EQ(manager->active.Value(), home);
    runtime.StepFrames(2);
    EXPECT_EQ(manager->modelOpens, 2);
    EXPECT_EQ(ShownTitle(), "second");
    view->BtnCancel()->Press();
    runtime.StepFrames(3);
    EXPECT_EQ(manager->modelOpens, 2);
    EXPECT_EQ(manager->active.Value(), home);
}

TEST_F(GameQueueActionTest, OnlyOnePopupPerScreenRunsWhileTheNextIsStillLoading) {
    manager->Show(home);
    for (const char* title : {"a", "b", "c"}) {
        context->AddScreenToQueueAction<NotificationPopupPresenter>(Notice(title), title);
    }
    runtime.StepFrames(2);
    ASSERT_EQ(ShownTitle(), "a");
    // The next popup takes frames to come: its screen stays active meanwhile.
    manager->loadFrames = 3;
    view->BtnCancel()->Press();
    // While "b" loads, home is still active, so "c" would open as well if the active screen were
    // the only condition.
    runtime.StepFrames(2);
    EXPECT_EQ(manager->modelOpens, 2);
    EXPECT_EQ(manager->active.Value(), home);
    runtime.StepFrames(4);
    EXPECT_EQ(ShownTitle(), "b");
    EXPECT_EQ(manager->modelOpens, 2);

    view->BtnCancel()->Press();
    runtime.StepFrames(6);
    EXPECT_EQ(manager->modelOpens, 3);
    EXPECT_EQ(ShownTitle(), "c");
}

TEST_F(GameQueueActionTest, WithoutAnActiveScreenNothingReadsItAndALocationIsNeeded) {
    manager->Show(home);
    manager->active.SetValue(nullptr);
    // With no location given, the active screen would have to supply one, and there is none.
    EXPECT_THROW(context->AddScreenToQueueAction<NotificationPopupPresenter>(Notice("lost")),
                 engine::InvalidOperationException);
    // A given location is enough to queue the popup, which then waits for that screen to become
    // active.
    context->AddScreenToQueueAction<NotificationPopupPresenter>(Notice("kept"), "", "Main/Home");
    runtime.StepFrames(2);
    EXPECT_EQ(manager->modelOpens, 0);
    manager->Show(home);
    runtime.StepFrames(2);
    EXPECT_EQ(manager->modelOpens, 1);
    EXPECT_EQ(ShownTitle(), "kept");
}

TEST_F(GameQueueActionTest, TheDefaultIdNamesThePresenterAndTheActiveScreenIsTheDefaultLocation) {
    manager->Show(home);
    auto action = context->AddScreenToQueueAction<NotificationPopupPresenter>(Notice("n"));
    EXPECT_EQ(action->ActionId(), "ShowScreen_NotificationPopupPresenter");
    EXPECT_EQ(action->Location(), "Main/Home");
    // A location passed in wins over the active screen, which is home here.
    EXPECT_EQ(context->GetCurrentLocation("Main/Shop"), "Main/Shop");
}

// An index of -1 means none is given. A known id is replaced, so Insert returns false, and the
// index counts places after the old entry is taken out: moving a to 1 in a, b, c first leaves b, c
// and then gives b, a*, c. The star marks the inserted action.
TEST_F(GameQueueActionTest, InsertingPlacesReplacesAndMovesByIdAndIndex) {
    struct Case {
        const char* name;
        const char* id;
        int index;
        bool added;
        Ids order;
    };
    const std::vector<Case> cases = {
        {"new at the end", "d", -1, true, {"a", "b", "c", "d*"}},
        {"new at the front", "d", 0, true, {"d*", "a", "b", "c"}},
        {"past the end appends", "d", 3, true, {"a", "b", "c", "d*"}},
        {"same id, no index: in place", "b", -1, false, {"a", "b*", "c"}},
        {"same id at its own index: in place", "b", 1, false, {"a", "b*", "c"}},
        {"same id, other index: moved", "a", 1, false, {"b", "a*", "c"}},
        {"same id, index past the end: moved to the end", "a", 2, false, {"b", "c", "a*"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A location of its own gives each case an empty queue, and showing home first keeps its
        // actions from starting while the queue fills.
        const std::string location = std::string("Main/") + c.name;
        manager->Show(home);
        for (const char* id : {"a", "b", "c"}) services->Append(Manual(id, location));
        EXPECT_EQ(services->Insert(location, Manual(c.id, location, {}, -1.0f, std::string(c.id) + "*"), c.index), c.added);
        started.clear();
        manager->Show(std::make_shared<testing::FakeScreen>(location));
        // This frame starts the first action; each completion below then starts the next, so the
        // recorded labels spell out the queue's order.
        runtime.Step();
        while (started.size() < c.order.size() && !started.empty()) CompleteLatest();
        EXPECT_EQ(started, c.order);
    }
}

TEST_F(GameQueueActionTest, AReplacementTakesTheQueuedOnesPlace) {
    manager->Show(home);
    auto old = Manual("offer", "Main/Shop");
    services->Append(old);
    auto replacement = Manual("offer", "Main/Shop", {}, -1.0f, "new offer");
    // False says that an action with this id was already queued here and has been replaced, not
    // added to.
    EXPECT_FALSE(services->Append(replacement));
    manager->Show(shop);
    runtime.Step();
    EXPECT_EQ(started, Ids{"new offer"});
    EXPECT_TRUE(replacement->IsExecuting());
    EXPECT_FALSE(old->IsExecuting());
}

TEST_F(GameQueueActionTest, AnActionWaitingForADependencyIsPassedOverUntilItCompletes) {
    manager->Show(home);
    // One id queued at two places is tracked once: either completing clears it.
    services->Append(Manual("tutorial", "Main/Shop"));
    // Main/Settings is never shown, so this tutorial stays queued, yet reward starts after the one
    // at the shop completes.
    services->Append(Manual("tutorial", "Main/Settings"));
    services->Append(Manual("reward", "Main/Home", {"tutorial"}));
    // A dependency that was never queued holds nothing back, so news starts ahead of reward.
    services->Append(Manual("news", "Main/Home", {"never queued"}));
    runtime.Step();
    EXPECT_EQ(started, Ids{"news"});
    CompleteLatest();
    EXPECT_EQ(started, Ids{"news"});

    manager->Show(shop);
    runtime.Step();
    EXPECT_EQ(started, (Ids{"news", "tutorial"}));
    CompleteLatest();
    manager->Show(home);
    runtime.Step();
    EXPECT_EQ(started, (Ids{"news", "tutorial", "reward"}));
}

TEST_F(GameQueueActionTest, AfterAPassThatFoundNothingANewActionWaitsForTheNextChangeOfScreen) {
    manager->Show(home);
    services->Append(Manual("blocked", "Main/Home", {"pending"}));
    // Queued after the action that depends on it and still blocking it: dependencies are looked up
    // when the pass runs, not when an action is appended.
    services->Append(Manual("pending", "Main/Shop"));
    runtime.Step();
    services->Append(Manual("late", "Main/Home"));
    runtime.StepFrames(3);
    EXPECT_TRUE(started.empty());
    // Both changes fall between two frames. By the next step home is active again, so pending does
    // not start and blocked still waits for it, while late is found.
    manager->Show(shop);
    manager->Show(home);
    runtime.Step();
    EXPECT_EQ(started, Ids{"late"});
}

TEST_F(GameQueueActionTest, APositiveDelayHoldsTheStartAndTheNextAction) {
    manager->Show(home);
    services->Append(Manual("slow", "Main/Home", {}, 0.5f));
    services->Append(Manual("next", "Main/Home"));
    runtime.Step();
    EXPECT_TRUE(started.empty());
    // The action counts as executing during its delay, which keeps next waiting behind it.
    EXPECT_TRUE(actions[0]->IsExecuting());
    runtime.RunFor(0.3f);
    EXPECT_TRUE(started.empty());
    // Together the two runs make 0.6 s, past the delay of 0.5 s.
    runtime.RunFor(0.3f);
    EXPECT_EQ(started, Ids{"slow"});
    CompleteLatest();
    EXPECT_EQ(started, (Ids{"slow", "next"}));
    EXPECT_FALSE(actions[0]->IsExecuting());
}

TEST_F(GameQueueActionTest, APopupThatCannotOpenIsReportedAndDoesNotBlockItsScreen) {
    manager->Show(home);
    // A copy of the working hook, put back once the failed opening has been logged.
    auto make = manager->make;
    manager->make = [](engine::TypeKey) { return nullptr; };
    context->AddScreenToQueueAction<NotificationPopupPresenter>(Notice("missing"), "missing");
    runtime.Step();
    EXPECT_TRUE(runtime.Log().Contains("was not opened"));
    manager->make = make;
    context->AddScreenToQueueAction<NotificationPopupPresenter>(Notice("after"), "after", "Main/Home");
    // Leaving and returning gives the queue a change of screen to act on. That "after" then opens
    // shows the failed action no longer counts as running at home.
    manager->Show(shop);
    manager->Show(home);
    runtime.StepFrames(2);
    EXPECT_EQ(ShownTitle(), "after");
}

} // namespace
} // namespace screens
