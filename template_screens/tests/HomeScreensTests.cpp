// The home screens and the level select on the real screen manager, with their shipped view
// templates, the template's level controller and the shipped level table (33 levels).
#include "engine/di/InjectableRegistry.h"
#include "engine/events/Delegate.h"
#include "engine/scene/RectTransform.h"
#include "engine/types/TypeRegistry.h"
#include "screens/presenters/NotificationPopupPresenter.h"
#include "screens/signals/ScreenShowSignal.h"
#include "template/config/GameFeaturesSetting.h"
#include "template/controllers/QentroLevelDataController.h"
#include "template/data/QentroUserLevelData.h"
#include "template/utilities/PresenterTypes.h"
#include "template_screens/home/QentroHomeSimpleScreenPresenter.h"
#include "template_screens/home/QentroHomeTapToPlayScreenPresenter.h"
#include "template_screens/home/QentroLevelItemWithStarView.h"
#include "template_screens/home/QentroLevelSelectScreenPresenter.h"
#include "testkit/TemplateSceneFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace template_screens {
namespace {

using game_template::LevelData;
using Status = LevelData::Status;

// Opens the two home screens and the level select through the screen manager, presses their
// buttons and checks which screens appear and what the level cells show. Begin starts the scene
// and then records the name of each presenter announced by a ScreenShowSignal, so Shown can look
// it up later. Level data come from the shared level controller and user data, which the tests set
// before opening the level select. Presses act at once, but the screens they open need a few
// frames, so the tests step the runtime before looking.
class HomeScreensTests : public testkit::TemplateSceneFixture {
protected:
    void Begin() {
        Start();
        // Subscribing after Start means that shows holds only what is announced from here on.
        shown = bus->SubscribeScoped<screens::ScreenShowSignal>(
            foundation::SignalBus::Callback<screens::ScreenShowSignal>([this](const screens::ScreenShowSignal& signal) {
                shows.push_back(game_template::PresenterTypes::NameOf(*signal.ScreenPresenter));
            }));
    }
    // The view is a component on the object the presenter's transform belongs to, so the presenter
    // must already have its view, and TView must match it.
    template <class TView>
    static TView& ViewOf(screens::IScreenPresenter& presenter) {
        return *presenter.CurrentTransform()->GetSceneObject()->GetComponent<TView>();
    }
    // Writes the user data directly. Call it before the level select opens, so that the cells and
    // the scroll position are built from the new value.
    void SetCurrentLevel(int level) { Get<game_template::QentroUserLevelData>()->CurrentLevel = level; }
    std::shared_ptr<QentroLevelSelectScreenPresenter> OpenLevelSelect() {
        auto select = Open<QentroLevelSelectScreenPresenter>();
        runtime.StepFrames(2);
        return select;
    }
    static QentroLevelGridAdapter& Grid(screens::IScreenPresenter& select) {
        return *ViewOf<QentroLevelSelectScreenView>(select).LevelGridAdapter.Get();
    }
    // Searches the whole history: a name stays found after its screen has closed, so this tells
    // that a screen was shown at some time, not that it is open now.
    bool Shown(const std::string& name) const { return std::find(shows.begin(), shows.end(), name) != shows.end(); }

    std::vector<std::string> shows;
    // Declared after shows, so it is destroyed first and the callback cannot push into a list that
    // is already gone.
    engine::Subscription shown;
};

TEST_F(HomeScreensTests, ALevelCellShowsItsStatusTheCurrentLevelAndItsStars) {
    Begin();
    SetCurrentLevel(5);
    auto select = OpenLevelSelect();
    // The search includes inactive objects, and the plain cell is the last one found. The check
    // below guards this choice, since the order depends on the template.
    QentroLevelItemView& plain =
        *ViewOf<QentroLevelSelectScreenView>(*select).GetSceneObject()->GetComponentsInChildren<QentroLevelItemView>(true).back();
    ASSERT_EQ(dynamic_cast<QentroLevelItemWithStarView*>(&plain), nullptr) << "the plain cell template";
    QentroLevelItemView& starred = *Grid(*select).GetPresenterAtIndex(0)->View();
    ASSERT_NE(dynamic_cast<QentroLevelItemWithStarView*>(&starred), nullptr);
    auto levels = Get<game_template::QentroLevelDataController>();

    struct Case {
        Status status;
        bool current;
        bool stars;
        int starCount;
        const char* sprite;
        bool clickable;
        // The star count the data should hold after InitView, which may change it: a starred cell
        // clears the count of a skipped or locked level (2 to 0, 1 to 0), while a plain cell
        // leaves a skipped level's 2 alone.
        int starsAfter;
    };
    // Being current decides the sprite whatever the status, but the status alone decides whether
    // the cell can be clicked: a current Locked level shows player-play and stays disabled.
    const Case cases[] = {
        {Status::Locked, false, false, 0, "Sprites/Icons/lock", false, 0},
        {Status::Locked, true, false, 0, "Sprites/Icons/player-play", false, 0},
        {Status::Passed, false, false, 2, "Sprites/Icons/check", true, 2},
        {Status::Skipped, false, false, 2, "Sprites/Icons/refresh", true, 2},
        {Status::Passed, false, true, 2, "Sprites/Icons/check", true, 2},
        {Status::Skipped, false, true, 2, "Sprites/Icons/refresh", true, 0},
        {Status::Passed, true, true, 3, "Sprites/Icons/player-play", true, 3},
        {Status::Locked, true, true, 1, "Sprites/Icons/player-play", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "status " << static_cast<int>(c.status) << (c.current ? " current" : "")
                                          << (c.stars ? " stars" : ""));
        // Level 5 matches the current level set above and level 2 does not. The data are made anew
        // for each row because InitView may write to them.
        LevelData data(c.current ? 5 : 2, c.status, c.starCount, 0, 0);
        // The same two views serve all the rows, so InitView must also undo what an earlier row
        // left behind.
        QentroLevelItemView& view = c.stars ? starred : plain;
        view.InitView(data, *levels);
        EXPECT_EQ(view.BackgroundImage.Get()->SpriteKey(), c.sprite);
        EXPECT_EQ(view.LevelButton.Get()->Interactable(), c.clickable);
        EXPECT_EQ(view.LevelText.Get()->GetText(), c.current ? "5" : "2");
        EXPECT_EQ(data.StarCount, c.starsAfter);
        if (!c.stars) continue;
        const auto& stars = static_cast<QentroLevelItemWithStarView&>(view).StarList;
        // Stars light up from the left: a count of 2 leaves stars 0 and 1 active and star 2 off.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(stars[i].Get()->ActiveSelf(), i < c.starsAfter) << "star " << i;
        EXPECT_EQ(view.LevelText.Get()->Alignment(),
                  c.starsAfter != 0 ? engine::TextAnchor::UpperCenter : engine::TextAnchor::MiddleCenter);
    }
    // A status without a background of its own must throw and not fall back to some sprite.
    EXPECT_THROW(plain.GetStatusBackground(static_cast<Status>(5)), engine::ArgumentOutOfRangeException);
}

TEST_F(HomeScreensTests, TheGridHoldsEveryLevelAndScrollsToTheCellAfterTheCurrentLevel) {
    Begin();
    SetCurrentLevel(5);
    auto select = OpenLevelSelect();
    QentroLevelGridAdapter& grid = Grid(*select);
    ASSERT_EQ(grid.Models().Count(), 33);
    // Indices start at 0 and levels at 1, so index 4 is level 5, the current one.
    EXPECT_EQ(grid.GetPresenterAtIndex(4)->View()->BackgroundImage.Get()->SpriteKey(), "Sprites/Icons/player-play");
    // The scroll is animated, so the position is read only after it has had time to finish.
    runtime.RunFor(1.2f);
    // Rows of three 300 high under a padding of 25: index 5 is on the second row.
    EXPECT_FLOAT_EQ(grid.Content()->AnchoredPosition().y, 25.0f + 300.0f);
    EXPECT_NE(grid.GetItemViewsHolderIfVisible(5), nullptr);
    // 21 cells are seven rows of three, against 33 models.
    EXPECT_LE(grid.CreatedCellCount(), 21) << "only the rows in view have cells";
}

TEST_F(HomeScreensTests, TheScrollIndexIsKeptInsideTheGrid) {
    struct Case {
        int current, count, index;
    };
    // The level number is used unchanged as a zero-based index, which points at the level after
    // it: 5 gives 5, the cell of level 6. It is then held between 0 and count - 1, so 33 and 40 of
    // 33 both give 32, and -3 gives 0. An empty grid gives -1, meaning there is no cell to scroll
    // to.
    for (const Case c : {Case{5, 33, 5}, Case{32, 33, 32}, Case{33, 33, 32}, Case{40, 33, 32}, Case{0, 33, 0},
                         Case{-3, 33, 0}, Case{1, 0, -1}}) {
        EXPECT_EQ(QentroLevelSelectScreenPresenter::ScrollIndex(c.current, c.count), c.index)
            << c.current << " of " << c.count;
    }
    Begin();
    SetCurrentLevel(33);
    auto select = OpenLevelSelect();
    runtime.RunFor(1.2f);
    QentroLevelGridAdapter& grid = Grid(*select);
    // Index 32 is on the last row, so the target is the furthest scroll position: content height
    // less viewport height.
    EXPECT_FLOAT_EQ(grid.Content()->AnchoredPosition().y, grid.ContentSize() - grid.Viewport()->Rect().height)
        << "the last level scrolls the grid to its end";
}

TEST_F(HomeScreensTests, ACellTapPassesTheCurrentLevelWithOneToThreeStarsAndChangesNoCell) {
    Begin();
    SetCurrentLevel(7);
    auto levels = Get<game_template::QentroLevelDataController>();
    // A Locked cell cannot be clicked, so level 2 is marked as passed before the cells are built.
    levels->GetLevelData(2)->LevelStatus = Status::Passed;
    auto select = OpenLevelSelect();
    QentroLevelItemView& cell = *Grid(*select).GetPresenterAtIndex(1)->View();
    // A copy of the key, taken before the press, to compare with the cell's sprite afterwards.
    const std::string before = cell.BackgroundImage.Get()->SpriteKey();
    cell.LevelButton.Get()->Press();
    // The tap was on the cell of level 2, but it is the current level, 7, that gets passed. Only
    // the range of its stars is fixed.
    EXPECT_EQ(levels->GetLevelData(7)->LevelStatus, Status::Passed);
    EXPECT_GE(levels->GetLevelData(7)->StarCount, 1);
    EXPECT_LE(levels->GetLevelData(7)->StarCount, 3);
    EXPECT_EQ(levels->GetLevelData(2)->LevelStatus, Status::Passed);
    EXPECT_EQ(levels->GetLevelData(2)->StarCount, 0);
    EXPECT_EQ(cell.BackgroundImage.Get()->SpriteKey(), before);
}

TEST_F(HomeScreensTests, TheSimpleHomeOpensItselfWhenSetSoAndItsButtonsAnswer) {
    Begin();
    ASSERT_TRUE(Get<game_template::GameFeaturesSetting>()->enableInitHomeScreenManually);
    // GetScreen only makes the presenter; the test never asks for it to be opened, so the Opened
    // status below must come from the screen itself.
    auto get = manager->GetScreen<QentroHomeSimpleScreenPresenter>();
    ASSERT_TRUE(runtime.RunUntil([&] { return get.IsCompleted(); }));
    auto home = get.GetResult();
    runtime.StepFrames(2);
    EXPECT_EQ(home->GetScreenStatus(), screens::ScreenStatus::Opened) << "opened by itself";
    auto& view = ViewOf<QentroHomeSimpleScreenView>(*home);
    // The template's own hooks change nothing; the settings button opens the settings popup.
    view.PlayButton.Get()->Press();
    view.LevelButton.Get()->Press();
    view.ShopButton.Get()->Press();
    runtime.StepFrames(3);
    // Compares the whole list, so a screen opened by one of the three presses would fail here.
    EXPECT_EQ(shows, (std::vector<std::string>{"QentroHomeSimpleScreenPresenter"}));
    view.SettingButtonView.Get()->Press();
    runtime.StepFrames(3);
    EXPECT_TRUE(Shown("QentroSettingPopupPresenter"));
}

TEST_F(HomeScreensTests, TheSimpleHomeWaitsForItsOpenerWhenNotSetToOpenItself) {
    Begin();
    // Must be cleared before the presenter is made, since the screen opens itself soon after that.
    Get<game_template::GameFeaturesSetting>()->enableInitHomeScreenManually = false;
    auto get = manager->GetScreen<QentroHomeSimpleScreenPresenter>();
    ASSERT_TRUE(runtime.RunUntil([&] { return get.IsCompleted(); }));
    // The same two frames in which the screen opened itself in the test above, so Closed here does
    // not come from looking too early.
    runtime.StepFrames(2);
    EXPECT_EQ(get.GetResult()->GetScreenStatus(), screens::ScreenStatus::Closed);
    EXPECT_EQ(Open<QentroHomeSimpleScreenPresenter>()->GetScreenStatus(), screens::ScreenStatus::Opened);
}

TEST_F(HomeScreensTests, TapToPlayOpensTheInLevelScreenAndTheShopTheCollection) {
    Begin();
    auto home = Open<QentroHomeTapToPlayScreenPresenter>();
    runtime.StepFrames(2);
    auto& view = ViewOf<QentroHomeTapToPlayScreenView>(*home);
    view.TaptoplayButton.Get()->Press();
    runtime.StepFrames(3);
    EXPECT_TRUE(Shown("QentroGameplayScreenPresenter"));
    view.ShopButton.Get()->Press();
    // Polled with a limit, not checked after a fixed three frames, as the collection may take
    // longer to appear.
    EXPECT_TRUE(runtime.RunUntil([&] { return Shown("QentroNewCollectionScreenPresenter"); }, 300));
    view.SettingButtonView.Get()->Press();
    runtime.StepFrames(3);
    EXPECT_TRUE(Shown("QentroSettingPopupPresenter"));
}

TEST_F(HomeScreensTests, TheLevelSelectsHomeButtonOpensTheSimpleHome) {
    Begin();
    auto select = OpenLevelSelect();
    ViewOf<QentroLevelSelectScreenView>(*select).HomeButton.Get()->Press();
    runtime.StepFrames(3);
    EXPECT_TRUE(Shown("QentroHomeSimpleScreenPresenter"));
}

} // namespace
} // namespace template_screens
