// The virtualised scroll list and grid: cells only for what is in view, recycled and rebound.
#include "engine/EngineTypes.h"
#include "testkit/ScriptedTouches.h"
#include "testkit/UiTestSupport.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/VirtualizedScrollView.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

namespace engine::uitest {

using testkit::UiTest;

namespace {

using testkit::ScriptedTouches;

// Names each cell after the item it shows, and records every bind.
template <class TBase>
class Recording : public TBase {
public:
    // Item indexes in the order they were bound. Tests clear it before an action to see only the
    // binds which that action caused.
    std::vector<int> binds;
    // Runs at the end of a bind, after the index is recorded and the cell named. Tests use it to
    // call back into the view while it is still computing.
    std::function<void()> duringBind;

protected:
    std::unique_ptr<ui::CellViewsHolder> CreateViewsHolder(int itemIndex) override {
        return this->template InstantiateHolder<ui::CellViewsHolder>(*this->Parameters().itemPrefab, itemIndex);
    }
    void UpdateViewsHolder(ui::CellViewsHolder& holder) override {
        binds.push_back(holder.ItemIndex);
        holder.Root()->SetName("Item" + std::to_string(holder.ItemIndex));
        if (duringBind) duringBind();
    }
};

class TestList : public Recording<ui::VirtualizedScrollView> {
public:
    // Held by value and handed out by reference, so what a test sets here is what the view reads.
    ui::ScrollViewParams parameters;
    ui::ScrollViewParams& Parameters() override { return parameters; }
};

class TestGrid : public Recording<ui::VirtualizedGridView> {
public:
    ui::GridParams parameters;
    ui::GridParams& GridParameters() override { return parameters; }
};

// A 300 x 400 viewport at the screen's (540, 960) over a content panel, items 100 high.
class UiVirtualizedListTests : public UiTest {
protected:
    // The event system and the raycaster are what let scripted drags reach the scroll view.
    UiVirtualizedListTests() {
        engine::RegisterTypes(engine::TypeRegistry::Global());
        SceneObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
        canvas_ = MakeCanvas("Canvas", 0);
        ObjectOf(canvas_)->AddComponent<ui::GraphicRaycaster>();
    }

    template <class TView>
    TView* MakeView(Vector2 viewSize = {300, 400}) {
        // Both anchors sit in the canvas's lower-left corner, so the anchored position is a plain
        // screen point and a drag from centre_ starts in the middle of the view.
        RectTransform* view = MakeRect("List", ObjectOf(canvas_), {0, 0}, {0, 0}, viewSize, centre_);
        // The image gives the raycaster something to hit.
        ObjectOf(view)->AddComponent<ui::Image>();
        RectTransform* content = MakeRect("Content", ObjectOf(view));
        // The template hangs under the view and not under the content, so the content's children
        // are cells only. The test that counts inactive children relies on this.
        RectTransform* prefab = MakeRect("Template", ObjectOf(view), {0, 0}, {0, 0}, {300, 100});
        ObjectOf(prefab)->AddComponent<ui::Image>();
        auto* scroll = ObjectOf(view)->AddComponent<ui::ScrollRect>();
        scroll->SetContent(content);
        scroll->horizontal = false;
        // Without inertia the content stays where the drag left it, which makes exact positions
        // testable.
        scroll->inertia = false;
        scroll->movementType = ui::ScrollRect::MovementType::Clamped;
        auto* list = ObjectOf(view)->AddComponent<TView>();
        list->parameters.itemPrefab = ObjectOf(prefab);
        content_ = content;
        return list;
    }

    // Visible item indexes, and whether each cell's name matches its item.
    static std::vector<int> Shown(const ui::VirtualizedScrollView& list) {
        // A cell that was recycled but not bound again would still carry its former item's name
        // and fail the check below.
        std::vector<int> shown;
        for (const auto& holder : list.VisibleItems()) {
            EXPECT_EQ(holder->Root()->Name(), "Item" + std::to_string(holder->ItemIndex));
            EXPECT_TRUE(holder->Root()->ActiveSelf());
            shown.push_back(holder->ItemIndex);
        }
        return shown;
    }
    // Distance of a cell's top from the content's top. Positions grow upwards, so cells further
    // down have a negative y: item 6 of 100 high items lies at -600 and gives 600.
    float CellTop(const ui::CellViewsHolder* holder) const { return -holder->RootRect()->AnchoredPosition().y; }

    const Vector2 centre_{540, 960};
    ui::Canvas* canvas_ = nullptr;
    RectTransform* content_ = nullptr;
};

TEST_F(UiVirtualizedListTests, OnlyTheVisibleItemsHaveCellsAndScrolledOutCellsAreRebound) {
    auto* list = MakeView<TestList>();
    // Called before the view is initialised, the reset only takes effect with the first step; the
    // count of 100 is not lost.
    list->ResetItems(100);
    EXPECT_FALSE(list->IsInitialized());
    fixture_.rt.Step();
    ASSERT_TRUE(list->IsInitialized());
    EXPECT_EQ(Shown(*list), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FLOAT_EQ(list->ContentSize(), 10000.0f);

    // Half an item down: five partly visible, one cell more.
    ScriptedTouches(fixture_.rt).Drag(centre_, centre_ + Vector2(0, 100), 2);
    // The first step of a drag does not move the content: 100 in 2 steps scrolls by 50, and 500 in
    // 5 steps further down scrolls by 400, from 50 to 450.
    EXPECT_NEAR(content_->AnchoredPosition().y, 50.0f, 1e-3f);
    EXPECT_EQ(Shown(*list), (std::vector<int>{0, 1, 2, 3, 4}));
    list->binds.clear();
    ScriptedTouches(fixture_.rt).Drag(centre_, centre_ + Vector2(0, 500), 5);
    EXPECT_NEAR(content_->AnchoredPosition().y, 450.0f, 1e-3f);
    EXPECT_EQ(Shown(*list), (std::vector<int>{4, 5, 6, 7, 8}));
    // Item 4 was already visible and stays so, hence it is not bound again. Comparing sets leaves
    // the order of binds open.
    EXPECT_EQ(std::set<int>(list->binds.begin(), list->binds.end()), (std::set<int>{5, 6, 7, 8}));
    EXPECT_FLOAT_EQ(CellTop(list->GetItemViewsHolderIfVisible(6)), 600.0f);

    list->ScrollTo(90);
    EXPECT_EQ(Shown(*list), (std::vector<int>{90, 91, 92, 93}));
    // Item 99 starts at 9900, but the content can only scroll to 10000 - 400 = 9600, where item 96
    // is the first in view.
    list->ScrollTo(99);
    // As far as the content goes.
    EXPECT_NEAR(list->GetNormalizedPosition(), 0.0f, 1e-4f);
    EXPECT_EQ(Shown(*list), (std::vector<int>{96, 97, 98, 99}));
    // Normalised positions run from 1 at the top to 0 at the end.
    list->SetNormalizedPosition(1.0f);
    EXPECT_EQ(Shown(*list), (std::vector<int>{0, 1, 2, 3}));
    // Five were visible at once after the half-item drag, and the jumps since then reused those
    // cells.
    EXPECT_EQ(list->CreatedCellCount(), 5);
}

TEST_F(UiVirtualizedListTests, ItemSizesSpacingAndPaddingPlaceTheCells) {
    auto* list = MakeView<TestList>();
    list->parameters.defaultItemSize = 80;
    list->parameters.spacing = 10;
    list->parameters.padding = {5, 5, 20, 30};
    list->ResetItems(10);
    fixture_.rt.Step();
    EXPECT_FLOAT_EQ(list->ContentSize(), 20 + 10 * 80 + 9 * 10 + 30);
    // Each item takes 80 plus 10 of spacing, after the top padding of 20: item 2 starts at 200.
    // The width below is 300 less 5 on either side.
    EXPECT_FLOAT_EQ(CellTop(list->GetItemViewsHolderIfVisible(2)), 20 + 2 * 90);
    EXPECT_FLOAT_EQ(list->GetItemViewsHolderIfVisible(0)->RootRect()->Rect().width, 290.0f);

    list->binds.clear();
    EXPECT_FLOAT_EQ(list->RequestChangeItemSizeAndUpdateLayout(1, 250), 250.0f);
    EXPECT_FLOAT_EQ(list->ItemSize(1), 250.0f);
    EXPECT_FLOAT_EQ(list->GetItemViewsHolderIfVisible(1)->RootRect()->Rect().height, 250.0f);
    // Item 1 now takes 250 + 10, so item 2 moves from 200 to 370. Item 3 would start at 460, below
    // the 400 high viewport.
    EXPECT_FLOAT_EQ(CellTop(list->GetItemViewsHolderIfVisible(2)), 20 + 90 + 260);
    EXPECT_FLOAT_EQ(list->ContentSize(), 20 + 9 * 80 + 250 + 9 * 10 + 30);
    // Item 3 went out of view; nothing new came in.
    EXPECT_EQ(Shown(*list), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(list->binds.empty());
    // The ten items have indexes 0 to 9, so 10 is the first one refused.
    EXPECT_THROW(list->RequestChangeItemSizeAndUpdateLayout(10, 50), ArgumentOutOfRangeException);
}

TEST_F(UiVirtualizedListTests, AShorterResetRecyclesTheExtraCellsAndBindsOnlyTheNewCount) {
    auto* list = MakeView<TestList>();
    list->ResetItems(50);
    fixture_.rt.Step();
    list->ScrollTo(20);
    list->binds.clear();
    // Two items are 200 high, less than the viewport, so the content returns from 2000 to the top.
    list->ResetItems(2);
    EXPECT_EQ(Shown(*list), (std::vector<int>{0, 1}));
    EXPECT_EQ(list->binds, (std::vector<int>{0, 1}));
    EXPECT_FLOAT_EQ(content_->AnchoredPosition().y, 0.0f);
    int inactive = 0;
    for (int i = 0; i < content_->ChildCount(); ++i) inactive += content_->GetChild(i)->GetSceneObject()->ActiveSelf() ? 0 : 1;
    // Four cells exist; the two left over are switched off and kept under the content.
    EXPECT_EQ(inactive, 2);
    list->ResetItems(0);
    EXPECT_TRUE(list->VisibleItems().empty());
    // Recycled cells still count as created, even when no item is left.
    EXPECT_EQ(list->CreatedCellCount(), 4);
}

TEST_F(UiVirtualizedListTests, ForcedUpdatesRebindAVisibleCellButNotWhileComputing) {
    auto* list = MakeView<TestList>();
    list->ResetItems(10);
    fixture_.rt.Step();
    list->binds.clear();
    list->ForceUpdateViewsHolderIfVisible(2);
    // Items 0 to 3 are in view, so the call for item 8 does nothing.
    list->ForceUpdateViewsHolderIfVisible(8);
    EXPECT_EQ(list->binds, (std::vector<int>{2}));
    bool threw = false;
    list->duringBind = [&] {
        list->duringBind = nullptr;
        try {
            list->ForceUpdateViewsHolderIfVisible(0);
        } catch (const InvalidOperationException&) {
            threw = true;
        }
    };
    // Brings items 5 to 8 into view, so the hook runs in the middle of the view's own pass, where
    // a forced update is refused.
    list->ScrollTo(5);
    EXPECT_TRUE(threw);
    // The failed call left the view usable.
    list->ForceUpdateViewsHolderIfVisible(5);
    EXPECT_EQ(list->binds.back(), 5);
}

TEST_F(UiVirtualizedListTests, ARefreshRebindsEveryVisibleCellInItemOrderAndKeepsThePlace) {
    auto* list = MakeView<TestList>();
    list->ResetItems(10);
    fixture_.rt.Step();
    // Item 3 starts at 300, within the scroll limit of 1000 - 400 = 600, so it lands exactly at
    // the top.
    list->ScrollTo(3);
    const float top = content_->AnchoredPosition().y;
    list->binds.clear();
    list->Refresh(false, false);
    EXPECT_EQ(list->binds, Shown(*list));
    EXPECT_EQ(list->binds.front(), 3);
    EXPECT_FLOAT_EQ(content_->AnchoredPosition().y, top);
    bool threw = false;
    list->duringBind = [&] {
        list->duringBind = nullptr;
        try {
            list->Refresh();
        } catch (const InvalidOperationException&) {
            threw = true;
        }
    };
    // Items 7 to 9 are new to the view, so there is a bind for the hook to run in; a refresh from
    // there is refused too.
    list->ScrollTo(6);
    EXPECT_TRUE(threw);
}

TEST_F(UiVirtualizedListTests, ASmoothScrollReachesTheItemOverItsDuration) {
    auto* list = MakeView<TestList>();
    list->ResetItems(100);
    fixture_.rt.Step();
    // Index 100 is one past the last item: no scroll starts and null comes back instead of an
    // exception.
    EXPECT_EQ(list->SmoothScrollTo(100, 1.0f), nullptr);
    ASSERT_NE(list->SmoothScrollTo(40, 1.0f), nullptr);
    // Half of the second at an even pace: item 40 lies at 4000, so the content is near 2000.
    fixture_.rt.StepFrames(30, 1.0f / 60.0f);
    EXPECT_NEAR(content_->AnchoredPosition().y, 2000.0f, 1.0f);
    EXPECT_EQ(Shown(*list).front(), 20);
    // One frame more than the remaining half second needs, so that rounding in the sum of 1/60
    // steps cannot leave the scroll just short.
    fixture_.rt.StepFrames(31, 1.0f / 60.0f);
    EXPECT_NEAR(content_->AnchoredPosition().y, 4000.0f, 1e-3f);
    EXPECT_EQ(Shown(*list), (std::vector<int>{40, 41, 42, 43}));
    EXPECT_LE(list->CreatedCellCount(), 5);
}

TEST_F(UiVirtualizedListTests, StopScrollingLeavesTheContentWhereTheSmoothScrollHadBroughtIt) {
    auto* list = MakeView<TestList>();
    list->ResetItems(100);
    fixture_.rt.Step();
    auto scroll = list->SmoothScrollTo(40, 1.0f);
    ASSERT_NE(scroll, nullptr);
    fixture_.rt.StepFrames(30, 1.0f / 60.0f);
    list->StopScrolling();
    const float stopped = content_->AnchoredPosition().y;
    EXPECT_FALSE(scroll->IsActive());
    // Ten frames beyond what the scroll still needed; had it gone on, the content would have
    // reached 4000.
    fixture_.rt.StepFrames(40, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(content_->AnchoredPosition().y, stopped);
    EXPECT_LT(stopped, 4000.0f);
}

TEST_F(UiVirtualizedListTests, AGridLaysOutRowsOfCellsAndRecyclesByRow) {
    auto* grid = MakeView<TestGrid>({300, 250});
    grid->parameters.cellsPerLine = 3;
    grid->parameters.cellSize = {90, 100};
    grid->parameters.cellSpacing = 15;
    grid->parameters.padding.left = 5;
    grid->ResetItems(10);
    fixture_.rt.Step();
    // Three rows of 100 touch the 250 high viewport, the third only in part, and a row brings all
    // its cells.
    EXPECT_EQ(Shown(*grid), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    const auto* cell = grid->GetItemViewsHolderIfVisible(4);
    // Item 4 is in row 1, column 1: x is the padding of 5 plus one cell of 90 and its spacing of
    // 15. The cell spacing does not enter the rows: the top is 100, and four rows make 400.
    EXPECT_FLOAT_EQ(cell->RootRect()->AnchoredPosition().x, 5 + 105);
    EXPECT_FLOAT_EQ(CellTop(cell), 100.0f);
    EXPECT_FLOAT_EQ(grid->ContentSize(), 400.0f);
    // Row 3 starts at 300, but the content scrolls no further than 400 - 250 = 150, which leaves
    // rows 1 to 3 in view.
    grid->ScrollTo(9);
    // The last row and the one above it, as far as the content goes.
    EXPECT_EQ(Shown(*grid), (std::vector<int>{3, 4, 5, 6, 7, 8, 9}));
    // Item 9 took over a cell of the first row, so no tenth cell was made.
    EXPECT_EQ(grid->CreatedCellCount(), 9);
    // Index 0 is valid; the call is refused because a grid does not let single items change size.
    EXPECT_THROW(grid->RequestChangeItemSizeAndUpdateLayout(0, 10), InvalidOperationException);
}

} // namespace
} // namespace engine::uitest
