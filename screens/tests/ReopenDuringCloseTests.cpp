/*
 * Covers a screen opened again while its closing animation is still running: the newer open has to
 * win. The helper starts a close, reopens through the manager halfway and finishes both tasks; the
 * tests then check status, stack, parent and journal for traces of the abandoned close. A normal
 * close at the end shows that the screen still works.
 */
#include "engine/ui/CanvasGroup.h"
#include "screens/tests/ScreenManagerTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace screens::managertest {
namespace {

class ReopenDuringCloseTest : public ScreenManagerFixture {
protected:
    ReopenDuringCloseTest() { LoadScene(); }

    // Starts the close, opens the screen again while its outro runs, and lets both end.
    template <class T>
    void ReopenDuringTheOutro(const std::shared_ptr<T>& presenter) {
        journal.clear();
        auto close = presenter->CloseViewAsync();
        // Long enough to be inside the outro, short enough not to finish it; the assertion below
        // guards that.
        runtime.RunFor(0.05f);
        ASSERT_FALSE(close.IsCompleted()) << "the outro must still be running";
        auto reopen = manager->OpenScreen<T>();
        Finish(reopen);
        Finish(close);
        runtime.StepFrames(2);
    }
};

TEST_F(ReopenDuringCloseTest, TheLatestOpenWinsOverACloseStillInItsOutro) {
    auto home = Open<HomePresenter>();
    ReopenDuringTheOutro(home);
    // A failed assertion in the helper returns only from the helper, so the test has to stop
    // itself.
    if (HasFatalFailure()) return;

    EXPECT_EQ(home->GetScreenStatus(), ScreenStatus::Opened);
    EXPECT_EQ(Stack(), std::vector<std::shared_ptr<IScreenPresenter>>{home});
    EXPECT_EQ(Active(), home);
    EXPECT_EQ(ParentOf(*home), canvas->RootUIShowTransform());
    EXPECT_EQ(home->GetView()->GetComponent<engine::ui::CanvasGroup>()->alpha, 1.0f);
    // The newer open's subscriptions were made by its BindData and must stay.
    EXPECT_EQ(home->disposes, 0);
    // The abandoned close must not send its signal, or the manager would drop the reopened screen.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "close HomePresenter"), 0);

    // It is usable: the next close closes it.
    CloseTop();
    EXPECT_EQ(home->GetScreenStatus(), ScreenStatus::Closed);
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(home->disposes, 1);
}

TEST_F(ReopenDuringCloseTest, ThePopupsCloseStopsAfterItsOutroWhenItWasOpenedAgain) {
    auto home = Open<HomePresenter>();
    auto popup = Open<RewardPopupPresenter>();
    ReopenDuringTheOutro(popup);
    if (HasFatalFailure()) return;

    EXPECT_EQ(popup->GetScreenStatus(), ScreenStatus::Opened);
    EXPECT_EQ(Stack(), (std::vector<std::shared_ptr<IScreenPresenter>>{home, popup}));
    EXPECT_EQ(Active(), popup);
    EXPECT_EQ(ParentOf(*popup), canvas->RootUIShowTransform());
    EXPECT_EQ(popup->disposes, 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "close RewardPopupPresenter"), 0);
    // A popup has a second signal to hold back, the hidden one.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "popup hidden RewardPopupPresenter"), 0);

    CloseTop();
    EXPECT_EQ(popup->GetScreenStatus(), ScreenStatus::Closed);
    // Only the popup leaves, and the screen beneath becomes active again.
    EXPECT_EQ(Stack(), std::vector<std::shared_ptr<IScreenPresenter>>{home});
    EXPECT_EQ(Active(), home);
}

} // namespace
} // namespace screens::managertest
