// The sort-apps phone game from its real level template and popup, played with a finger's drags.
#include "minigames/phone/MiniGameSortAppsUIPresenter.h"
#include "minigames/phone/MiniGameSortAppsUIView.h"
#include "minigames/phone/SortingAppGameController.h"
#include "minigames/tests/MinigameFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace minigames {
namespace {

// One-letter kinds keep the layout tables below readable: each inner list is one group, each entry
// one slot, and E marks a slot that holds no app.
constexpr IconApp E = IconApp::AddIcon;
constexpr IconApp Y = IconApp::Youtube;
constexpr IconApp T = IconApp::Twitter;
constexpr IconApp I = IconApp::Instagram;
using Layout = std::vector<std::vector<IconApp>>;

// Start loads a fresh level and overwrites both fields, so a test may call it once per case. The
// helpers read the live popup through `view`, so they work only after Start.
class SortAppsTests : public testing::MinigameFixture {
protected:
    void Start() {
        PlayLevel("Levels/Level7SortApps");
        ASSERT_NE(Level<SortingAppGameController>(), nullptr);
        auto get = manager->GetScreen<MiniGameSortAppsUIPresenter>();
        presenter = Await(get);
        view = canvas->GetComponentInChildren<MiniGameSortAppsUIView>();
        ASSERT_NE(view, nullptr);
        // The popup's opening.
        runtime.StepFrames(30);
    }

    // Refers to the live slot inside the view, so a later read through it sees later changes.
    // Neither index is checked here: groups run 0 to 3, slots 0 to 2.
    IconAppView& Slot(int group, int slot) const { return *view->groupAppView[group]->iconAppViews[slot]; }
    // Drops the depth, so the result can serve directly as a point for the scripted finger.
    static engine::Vector2 At(const engine::Component& component) {
        const engine::Vector3 position = component.GetTransform()->Position();
        return {position.x, position.y};
    }
    // Returns a copy, so a layout taken before a drag stays as it was and can be compared
    // afterwards.
    Layout Kinds() const {
        Layout kinds;
        for (const auto& group : view->groupAppView) {
            kinds.emplace_back();
            for (const auto& icon : group->iconAppViews) kinds.back().push_back(icon->iconApp);
        }
        return kinds;
    }
    // Sets slots through the presenter without any drag, so no drop takes place. The layout must
    // have four groups of three, or the indexing runs past its end.
    void Arrange(const Layout& kinds) {
        for (int g = 0; g < 4; ++g) {
            for (int s = 0; s < 3; ++s) presenter->ChangeIconAppView(Slot(g, s), kinds[g][s]);
        }
    }
    // False as soon as one slot refuses touches, so a false result does not prove that all of them
    // do. A true result does cover every slot.
    bool SlotsTakeTouches() const {
        for (const auto& group : view->groupAppView) {
            for (const auto& icon : group->iconAppViews) {
                if (!icon->image->RaycastTarget()) return false;
            }
        }
        return true;
    }
    // A finger's drag from the slot to the point, then the frame after the lift.
    void DragTo(const IconAppView& from, engine::Vector2 to) {
        testkit::ScriptedTouches(runtime).Drag(At(from), to, 6);
        runtime.Step();
    }

    std::shared_ptr<MiniGameSortAppsUIPresenter> presenter;
    // The popup's component in the canvas, not owned here. The reload test at the end searches the
    // canvas again instead of reading this pointer.
    MiniGameSortAppsUIView* view = nullptr;
};

TEST_F(SortAppsTests, ThePhoneMixesThreeOfEachAppWithThreeEmptySlotsAndTheFloatingIconTakesNoTouch) {
    Start();
    std::map<IconApp, int> counts;
    for (const auto& group : Kinds()) {
        for (IconApp kind : group) ++counts[kind];
    }
    // Comparing whole maps also rules out a fifth kind, whose extra key would make them differ.
    // Four kinds of three fill the twelve slots.
    EXPECT_EQ(counts, (std::map<IconApp, int>{{E, 3}, {Y, 3}, {T, 3}, {I, 3}}));
    EXPECT_EQ(Slot(0, 1).image->SpriteKey(), "Sprites/Apps/Twitter");
    EXPECT_FALSE(view->iconViewDrag->GetSceneObject()->ActiveSelf());
    // This icon sits under the finger for the whole drag, so it must not be what the touch hits.
    EXPECT_FALSE(view->iconViewDrag->image->RaycastTarget());
    EXPECT_TRUE(SlotsTakeTouches());
}

TEST_F(SortAppsTests, AnIconDraggedOntoAGroupLandsInItsEmptySlotAndTheFloatingIconFollowsTheFinger) {
    Start();
    const Layout before = Kinds();
    // The first group has just one empty slot, the last, so the landing place below does not
    // depend on distance.
    ASSERT_EQ(before[0], (std::vector<IconApp>{Y, T, E}));
    ASSERT_EQ(before[1][0], I);
    // The finger is driven step by step, because DragTo would lift it before the state in mid-drag
    // could be checked.
    testkit::ScriptedTouches touches(runtime);
    touches.Press(At(Slot(1, 0)));
    // 60 below the occupied middle slot: the drop is aimed at the group, not at the slot that will
    // take the icon.
    const engine::Vector2 over = At(Slot(0, 1)) + engine::Vector2(0, -60);
    touches.MoveTo(At(Slot(1, 0)) + engine::Vector2(0, 40));
    touches.MoveTo(over);
    EXPECT_TRUE(view->iconViewDrag->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(view->iconViewDrag->iconApp, I);
    EXPECT_EQ(At(*view->iconViewDrag), over);
    EXPECT_EQ(Slot(1, 0).iconApp, E) << "the slot is empty while its icon is carried";
    EXPECT_FALSE(SlotsTakeTouches());
    touches.Release(over);
    runtime.Step();

    // The expected layout is the old one with two entries changed, so a change in any other slot
    // fails too.
    Layout after = before;
    after[1][0] = E;
    after[0][2] = I;
    EXPECT_EQ(Kinds(), after);
    EXPECT_EQ(Slot(0, 2).image->SpriteKey(), "Sprites/Apps/Instagram");
    EXPECT_EQ(Slot(1, 0).image->SpriteKey(), "Sprites/Apps/AddIcon");
    EXPECT_FALSE(view->iconViewDrag->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(SlotsTakeTouches());
    // No slot stays picked once the drop is done, so the next drag starts clean.
    EXPECT_EQ(presenter->SelectIconApp(), nullptr);
}

TEST_F(SortAppsTests, OfTwoEmptySlotsTheNearerTakesTheIconAndATieGoesToTheFirstListed) {
    struct Case {
        const char* where;
        // Sideways offset of the drop from the middle slot; `slot` is the one expected to take the
        // icon.
        float dx;
        int slot;
    };
    // Slots 0 and 2 of the first group are empty, slot 1 sits between them.
    for (const Case& c : {Case{"at the middle slot", 0, 0}, Case{"towards the last", 40, 2}, Case{"towards the first", -40, 0}}) {
        SCOPED_TRACE(c.where);
        Start();
        // Still three of each kind. Only the first group's two empty slots compete for the icon.
        Arrange({{E, Y, E}, {I, Y, T}, {T, I, Y}, {T, I, E}});
        // With dx 0 both empty slots are equally far and slot 0 wins; with 40 the finger is nearer
        // to slot 2.
        DragTo(Slot(1, 2), At(Slot(0, 1)) + engine::Vector2(c.dx, 0));
        EXPECT_EQ(Slot(0, c.slot).iconApp, T);
        // 2 - slot names the other outer slot: 0 gives 2 and 2 gives 0.
        EXPECT_EQ(Slot(0, 2 - c.slot).iconApp, E);
        EXPECT_EQ(Slot(1, 2).iconApp, E);
    }
}

TEST_F(SortAppsTests, AnIconDroppedOnAFullGroupOrOutsideTheGroupsGoesBackAndTheNextDragWorks) {
    Start();
    const Layout before = Kinds();
    ASSERT_EQ(before[1], (std::vector<IconApp>{I, Y, T}));
    // Halfway between the second and third group, to hit the gap that belongs to neither.
    const auto between = (At(*view->groupAppView[1]) + At(*view->groupAppView[2])) * 0.5f;
    for (const engine::Vector2 to : {At(Slot(1, 1)), between, engine::Vector2(540, 1880)}) {
        // Each round drags the same icon again, which works only if the round before put it back.
        DragTo(Slot(0, 0), to);
        EXPECT_EQ(Kinds(), before);
        EXPECT_FALSE(view->iconViewDrag->GetSceneObject()->ActiveSelf());
        EXPECT_TRUE(SlotsTakeTouches());
        EXPECT_EQ(presenter->SelectIconApp(), nullptr);
    }
    // After three failed drops, a drop on a group with room must still move the icon.
    DragTo(Slot(0, 0), At(Slot(2, 0)));
    EXPECT_EQ(Slot(2, 0).iconApp, Y);
    EXPECT_EQ(Slot(0, 0).iconApp, E);
}

TEST_F(SortAppsTests, DraggingFromAnEmptySlotDoesNothing) {
    Start();
    const Layout before = Kinds();
    ASSERT_EQ(before[0][2], E);
    testkit::ScriptedTouches touches(runtime);
    touches.Press(At(Slot(0, 2)));
    touches.MoveTo(At(Slot(2, 0)));
    EXPECT_FALSE(view->iconViewDrag->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(SlotsTakeTouches());
    touches.Release(At(Slot(2, 0)));
    runtime.Step();
    EXPECT_EQ(Kinds(), before);
}

TEST_F(SortAppsTests, TheGameIsCompleteWhenEveryGroupShowsExactlyOneKindEmptyCountingAsOne) {
    struct Case {
        const char* name;
        Layout kinds;
        bool complete;
    };
    // Only the mix within a group counts. Six Youtube icons in two groups pass although Instagram
    // is missing, while {Y, Y, E} fails because the empty slot is a second kind.
    const Case cases[] = {
        {"sorted, the spare slots a group of their own", {{Y, Y, Y}, {E, E, E}, {T, T, T}, {I, I, I}}, true},
        {"one kind twice over", {{Y, Y, Y}, {Y, Y, Y}, {T, T, T}, {E, E, E}}, true},
        {"one kind and an empty slot", {{Y, Y, E}, {E, E, Y}, {T, T, T}, {I, I, I}}, false},
        {"two kinds", {{Y, T, Y}, {T, Y, T}, {E, E, E}, {I, I, I}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wins add up over the cases in this one test, so each case is judged by the difference
        // from this count.
        const std::size_t wins = Wins();
        Start();
        Arrange(c.kinds);
        // Arrange makes no drop, so the check is called by hand.
        presenter->CheckCompletedMiniGame();
        EXPECT_EQ(SlotsTakeTouches(), !c.complete) << "a complete phone takes no more drags";
        // Longer than the 300 milliseconds between completion and win.
        runtime.RunFor(0.5f);
        EXPECT_EQ(Wins() - wins, c.complete ? 1u : 0u);
    }
}

TEST_F(SortAppsTests, TheLastDropWinsOnce300MillisecondsLaterThroughTheLevel) {
    Start();
    Arrange({{Y, Y, E}, {T, T, T}, {I, I, I}, {E, E, Y}});
    // The one move left: the last Youtube icon goes to the first group's only empty slot, and the
    // group it leaves becomes all empty.
    DragTo(Slot(3, 2), At(*view->groupAppView[0]));
    EXPECT_EQ(Kinds(), (Layout{{Y, Y, Y}, {T, T, T}, {I, I, I}, {E, E, E}}));
    EXPECT_FALSE(SlotsTakeTouches());
    // 0.25 s is short of the delay and the next 0.1 s passes it, so the two checks bracket the 300
    // milliseconds.
    runtime.RunFor(0.25f);
    EXPECT_EQ(Wins(), 0u);
    runtime.RunFor(0.1f);
    EXPECT_EQ(Wins(), 1u);
    // Locked: a drag from a full slot carries nothing.
    DragTo(Slot(1, 0), At(*view->groupAppView[3]));
    EXPECT_EQ(Slot(1, 0).iconApp, T);
    // Time enough for a second win to show if the locked drag had started one.
    runtime.RunFor(2.0f);
    EXPECT_EQ(Wins(), 1u);
    EXPECT_EQ(Losses(), 0u);
    EXPECT_TRUE(runtime.Log().Contains("IconPos: (540.00, "));
}

TEST_F(SortAppsTests, ALevelDestroyedWithinThe300MillisecondsIsNotWonAndItsPopupGoes) {
    Start();
    Arrange({{Y, Y, E}, {T, T, T}, {I, I, I}, {E, E, Y}});
    DragTo(Slot(3, 2), At(*view->groupAppView[0]));
    runtime.RunFor(0.1f);
    // The next load destroys the level, which closes its popup.
    auto next = levels->LoadCurrentLevel();
    // About 0.2 s of the delay is still to run when the level goes.
    Await(next);
    runtime.RunFor(1.0f);
    EXPECT_EQ(Wins(), 0u);
    // The search includes inactive objects, so a popup that was merely hidden would still be found
    // and fail here.
    EXPECT_EQ(canvas->GetComponentInChildren<MiniGameSortAppsUIView>(true), nullptr);
}

} // namespace
} // namespace minigames
