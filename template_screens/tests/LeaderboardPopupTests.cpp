// The leaderboard popup on the real screen manager with its shipped view template (a viewport of
// five rows), the level controller and the device's name generator.
#include "engine/core/Random.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "template/data/QentroUserLevelData.h"
#include "template_screens/leaderboard/QentroLeaderBoardPopupPresenter.h"
#include "template_screens/tests/TemplateScreensFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace template_screens {
namespace {

// Checks the leaderboard popup's rank curve, its list rows and the animation that carries a copy
// of the player's row from the old rank to the new one. The rank of the level before the current
// one is the old rank, and that of the current level the new one. Make creates the popup without
// opening it, for tests that call its calculations directly; OpenAt sets the level first and then
// opens it, which starts the animation. The copy exists only while the popup animates, so
// YourClone is null again after closing.
class LeaderboardPopupTests : public testing::TemplateScreensFixture {
protected:
    void SetUp() override { StartScene(); }

    void SetLevel(int level) { Get<game_template::QentroUserLevelData>()->CurrentLevel = level; }
    // Made with its view, not opened.
    std::shared_ptr<QentroLeaderBoardPopupPresenter> Make() {
        auto get = manager->GetScreen<QentroLeaderBoardPopupPresenter>();
        // EXPECT and not ASSERT, because an ASSERT returns without a value and so cannot be used
        // in a function that returns one.
        EXPECT_TRUE(runtime.RunUntil([&] { return get.IsCompleted(); }));
        return get.GetResult();
    }
    std::shared_ptr<QentroLeaderBoardPopupPresenter> OpenAt(int level) {
        SetLevel(level);
        auto popup = Open<QentroLeaderBoardPopupPresenter>();
        runtime.StepFrames(3);
        return popup;
    }
    static QentroLeaderboardPopupView& ViewOf(QentroLeaderBoardPopupPresenter& popup) {
        return *popup.CurrentTransform()->GetSceneObject()->GetComponent<QentroLeaderboardPopupView>();
    }
    // Needs a live copy: call it only once YourClone is known not to be null.
    static QentroLeaderboardItemView& CloneRow(QentroLeaderBoardPopupPresenter& popup) {
        return *popup.YourClone()->GetComponent<QentroLeaderboardItemView>();
    }
    // Must match the popup's text to the letter, including the spaces inside the closing tags.
    static std::string BetterThan(const std::string& percent) {
        return "you are better than <color=#2DF2FF><size=120%>" + percent + "%</size ></color > of people";
    }
};

TEST_F(LeaderboardPopupTests, TheRankCurveFallsFromTheLowestToTheHighestRankAndStaysThere) {
    auto popup = Make();
    struct Case {
        int level;
        int rank;
    };
    // Levels below 0 count as 0 and those above 200 as 200, so -5 gives 68365 and 5000 gives 156.
    for (const Case c : std::vector<Case>{{-5, 68365}, {0, 68365}, {1, 50227}, {10, 36110}, {100, 11008}, {199, 241},
                                          {200, 156}, {201, 156}, {202, 156}, {5000, 156}}) {
        EXPECT_EQ(popup->GetRankWithLevel(c.level), c.rank) << "level " << c.level;
    }
    int previous = popup->GetRankWithLevel(0);
    for (int level = 1; level <= 200; ++level) {
        const int rank = popup->GetRankWithLevel(level);
        // Strictly lower at each level up to 200, so passing a level always gains at least one
        // place there.
        EXPECT_LT(rank, previous) << "level " << level;
        EXPECT_GE(rank, 156) << "level " << level;
        previous = rank;
    }
    // The lower the rank number, the higher the percentage, written with two decimals.
    EXPECT_EQ(popup->GetBetterThanText(68365), BetterThan("33.33"));
    EXPECT_EQ(popup->GetBetterThanText(50227), BetterThan("51.02"));
    EXPECT_EQ(popup->GetBetterThanText(156), BetterThan("99.85"));
}

TEST_F(LeaderboardPopupTests, RowsRunFromFourAboveTheNewRankToFourBelowTheOldWithThePlayerAtBothEnds) {
    auto popup = Make();
    const int oldRank = popup->GetRankWithLevel(0);
    const int newRank = popup->GetRankWithLevel(1);
    const auto rows = popup->BuildRows(oldRank, newRank);
    // The rows run from 50227 - 4 = 50223 to 68365 + 3 = 68368, both included, which makes 18146.
    ASSERT_EQ(rows.size(), 18146u);
    EXPECT_EQ(rows.front().Rank, 50223);
    EXPECT_EQ(rows.back().Rank, 68368);
    // The list starts four ranks above the new one, so the old rank is at 68365 - 50227 + 4 =
    // 18142.
    const std::size_t oldIndex = static_cast<std::size_t>(oldRank - newRank + 4);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].IsYou, i == 4 || i == oldIndex) << i;
        EXPECT_NE(rows[i].CountryFlag, nullptr) << i;
        // Both ends are marked IsYou, but only the old rank's row is named "You"; the row at index
        // 4 must carry another name.
        if (i != oldIndex) {
            EXPECT_FALSE(rows[i].Name.empty() || rows[i].Name == "You") << i;
            continue;
        }
        EXPECT_EQ(rows[i].Name, "You");
        EXPECT_EQ(rows[i].Rank, oldRank);
    }

    // Equal ranks: one row is both ends.
    const auto same = popup->BuildRows(156, 156);
    ASSERT_EQ(same.size(), 8u);
    EXPECT_EQ(same[4].Name, "You");
    EXPECT_EQ(same[4].Rank, 156);
    int players = 0;
    for (const auto& row : same) players += row.IsYou ? 1 : 0;
    EXPECT_EQ(players, 1);
}

TEST_F(LeaderboardPopupTests, ThePlayersCopyClimbsFromTheOldRankToTheNewOneThenThePopupClosesAndTheCopyGoes) {
    // At level 200 the old rank is that of level 199, 241, and the new one is 156.
    auto popup = OpenAt(200);
    QentroLeaderboardPopupView& view = ViewOf(*popup);
    ASSERT_NE(popup->YourClone(), nullptr);
    EXPECT_EQ(popup->YourClone()->GetTransform()->Parent(), view.YourRankerParentTransform.Get());
    QentroLeaderboardItemView& row = CloneRow(*popup);
    EXPECT_EQ(row.RankText.Get()->GetText(), "#241");
    EXPECT_EQ(row.NameText.Get()->GetText(), "You");
    EXPECT_FLOAT_EQ(popup->YourClone()->GetComponent<engine::ui::CanvasGroup>()->alpha, 1.0f);
    EXPECT_EQ(view.BetterThanText.Get()->GetText(), popup->GetBetterThanText(241));
    // The placeholder in the list stays invisible; the old row is the fifth visible one.
    QentroLeaderboardAdapter& list = *view.Adapter.Get();
    const int oldIndex = 241 - 156 + 4;
    auto placeholder = list.GetPresenterAtIndex(oldIndex);
    EXPECT_FLOAT_EQ(placeholder->View()->GetSceneObject()->GetComponent<engine::ui::CanvasGroup>()->alpha, 0.0f);
    EXPECT_NE(list.GetItemViewsHolderIfVisible(oldIndex - 4), nullptr);
    // The rank-up mark may be inactive or scaled to zero at the start; either way it is not
    // visible.
    EXPECT_FALSE(row.RankUpObject.Get()->ActiveInHierarchy() && row.RankUpObject.Get()->GetTransform()->LocalScale().x > 0);

    // After the first second the copy has grown to 1.1 times its size.
    runtime.RunFor(1.0f);
    EXPECT_NEAR(popup->YourClone()->GetTransform()->LocalScale().x, 1.1f, 1e-3f);
    runtime.RunFor(3.05f);
    EXPECT_EQ(row.RankText.Get()->GetText(), "#156");
    // The number of places gained: 241 - 156 = 85.
    EXPECT_EQ(row.RankUpText.Get()->GetText(), "85");
    EXPECT_EQ(view.BetterThanText.Get()->GetText(), popup->GetBetterThanText(156));
    EXPECT_NE(list.GetItemViewsHolderIfVisible(0), nullptr) << "scrolled to the top row";
    EXPECT_EQ(popup->GetScreenStatus(), screens::ScreenStatus::Opened);
    // Nobody presses close here: the popup must close by itself within these three seconds.
    runtime.RunFor(3.0f);
    EXPECT_EQ(popup->GetScreenStatus(), screens::ScreenStatus::Closed);
    runtime.StepFrames(2);
    EXPECT_EQ(popup->YourClone(), nullptr);
    EXPECT_FALSE(popup->IsAnimating());
}

TEST_F(LeaderboardPopupTests, ClosingMidAnimationLeavesNoCopyTweenOrWait) {
    // Closes at two different stages: before the copy has had its full second to grow, and later,
    // while it has yet to reach the new rank. The second round also shows that the popup can be
    // opened again after being cut short.
    for (const float closeAfter : {0.5f, 2.0f}) {
        auto popup = OpenAt(150);
        ASSERT_TRUE(popup->IsAnimating());
        runtime.RunFor(closeAfter);
        // A copy of the list, taken before closing, because the popup's own list is empty
        // afterwards and the old tweens could no longer be checked.
        const auto tweens = popup->AnimationTweens();
        // An empty list would let the loop below pass without checking anything.
        ASSERT_FALSE(tweens.empty());
        ViewOf(*popup).CloseButton.Get()->Press();
        runtime.StepFrames(30);
        EXPECT_EQ(popup->GetScreenStatus(), screens::ScreenStatus::Closed);
        EXPECT_EQ(popup->YourClone(), nullptr) << closeAfter;
        EXPECT_FALSE(popup->IsAnimating()) << closeAfter;
        for (const auto& tween : tweens) {
            EXPECT_FALSE(tween->IsActive()) << closeAfter;
        }
        EXPECT_TRUE(popup->AnimationTweens().empty());
    }
}

TEST_F(LeaderboardPopupTests, AViewportWithoutAFifthRowSkipsTheAnimationAndCloses) {
    auto popup = Make();
    auto* list = dynamic_cast<engine::RectTransform*>(ViewOf(*popup).Adapter.Get()->GetTransform());
    // The list is made too short before the popup opens, since the animation starts from the fifth
    // visible row. The popup from Make is the one the manager opens later, so the change is still
    // in place.
    list->SetSizeDelta({list->SizeDelta().x, 300.0f});
    SetLevel(100);
    auto open = manager->OpenScreen<QentroLeaderBoardPopupPresenter>();
    // Opening must complete normally even though the popup then closes without an animation.
    ASSERT_TRUE(runtime.RunUntil([&] { return open.IsCompleted(); }));
    runtime.StepFrames(10);
    EXPECT_EQ(popup->GetScreenStatus(), screens::ScreenStatus::Closed);
    EXPECT_EQ(popup->YourClone(), nullptr);
    EXPECT_TRUE(runtime.Log().Contains("no fifth row"));
}

} // namespace
} // namespace template_screens
