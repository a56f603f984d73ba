/*
 * Checks that highlighting a row of a virtualized list scrolls that row into the list's mask.
 * MakeList adds a masked list to the fixture's canvas, and RowList names each row after its item
 * so that a highlight path can address it. The tests then call Highlight and compare the row's
 * corners and the normalized scroll position, where 1 is the start of the list and 0 its end.
 */
#include "engine/ui/CellViewsHolder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VirtualizedScrollView.h"
#include "template/tests/HighlightFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game_template {
namespace {

// Cells named after their items.
class RowList : public engine::ui::VirtualizedScrollView {
public:
    engine::ui::ScrollViewParams parameters;
    engine::ui::ScrollViewParams& Parameters() override { return parameters; }

protected:
    std::unique_ptr<engine::ui::CellViewsHolder> CreateViewsHolder(int itemIndex) override {
        // Rows are copies of the template, so they carry the HighlightElement that MakeElement put
        // on it.
        return InstantiateHolder<engine::ui::CellViewsHolder>(*parameters.itemPrefab, itemIndex);
    }
    void UpdateViewsHolder(engine::ui::CellViewsHolder& holder) override {
        // Named on update instead of on creation: a holder reused for another item takes that
        // item's name, so "Row4" keeps meaning item 4.
        holder.Root()->SetName("Row" + std::to_string(holder.ItemIndex));
    }
};

// A masked list 300 x 450 at the screen's (540, 960); its rows fill its width, so their right edge is
// the mask's.
class HighlightScrollTests : public testing::HighlightFixture {
protected:
    RowList* MakeList(int rows, float rowHeight) {
        engine::SceneObject* canvas = screens_->root->GetSceneObject();
        engine::SceneObject* view = engine::SceneObject::Create("List", canvas);
        auto* rect = view->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetSizeDelta({300, 450});
        rect->SetAnchoredPosition({540, 960});
        view->AddComponent<engine::ui::Image>();
        view->AddComponent<engine::ui::Mask>();
        auto* content = engine::SceneObject::Create("Content", view)->AddComponent<engine::RectTransform>();
        engine::RectTransform* row = MakeElement("Template", view, {0, 0}, true);
        // Replaces the 200 x 100 size from MakeElement; the width matches the list's 300.
        row->SetSizeDelta({300, rowHeight});
        auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
        scroll->SetContent(content);
        scroll->horizontal = false;
        // Without inertia, and with clamped movement below, the list stays where a scroll puts it,
        // so the position can be checked exactly.
        scroll->inertia = false;
        scroll->movementType = engine::ui::ScrollRect::MovementType::Clamped;
        auto* list = view->AddComponent<RowList>();
        // Has to be set before ResetItems, because CreateViewsHolder dereferences the prefab.
        list->parameters.itemPrefab = row->GetSceneObject();
        list->ResetItems(rows);
        runtime.Step();
        // Switched off only after the rows have been made, so they are copied from an active
        // template; left on, the template would remain visible as an extra row.
        row->GetSceneObject()->SetActive(false);
        return list;
    }
    // Equal edges count as inside. This matters because rows are as wide as the mask, and a strict
    // comparison would reject each of them.
    static bool FullyInMask(const engine::RectTransform& object, const engine::RectTransform& mask) {
        const auto area = mask.GetWorldCorners();
        const auto corners = object.GetWorldCorners();
        return corners[0].x >= area[0].x && corners[0].y >= area[0].y && corners[2].x <= area[2].x &&
               corners[2].y <= area[2].y;
    }
};

TEST_F(HighlightScrollTests, AHalfShownRowIsScrolledFullyIntoTheMask) {
    // Rows of 100: row 4 shows by half.
    RowList* list = MakeList(20, 100);
    engine::RectTransform* row = list->GetItemViewsHolderIfVisible(4)->RootRect();
    const auto* mask = engine::RectTransform::Cast(list->GetTransform());
    // Makes sure there is something to scroll; otherwise the later check could pass without the
    // highlight doing anything.
    ASSERT_FALSE(FullyInMask(*row, *mask));
    Highlight("RootUICanvas|Row4", false);
    ASSERT_EQ(overlay->GetHighlightedObject(), row->GetSceneObject());
    EXPECT_TRUE(FullyInMask(*row, *mask));
    // Rows 0 to 3 take 400 of the mask's 450, so row 4 lacks 50. The scroll range is 20 * 100 -
    // 450 = 1550, and moving by 50 gives about 1 - 50 / 1550 = 0.97. The bounds thus demand a
    // small scroll, not a jump.
    EXPECT_LT(list->GetNormalizedPosition(), 1.0f);
    EXPECT_GT(list->GetNormalizedPosition(), 0.9f);
}

// A row of 500 can never fit into 450, so "fully inside" is no usable stop condition here. The
// scroll must end at the list's limit, with the element still highlighted and no exception logged.
TEST_F(HighlightScrollTests, ARowTallerThanTheMaskStopsTheScrollAtTheListsEnd) {
    RowList* list = MakeList(3, 500);
    Highlight("RootUICanvas|Row0", false);
    ASSERT_NE(overlay->GetHighlightedObject(), nullptr);
    EXPECT_FLOAT_EQ(list->GetNormalizedPosition(), 0.0f);
    EXPECT_TRUE(runtime.Log().Entries(engine::LogSeverity::Exception).empty());
}

} // namespace
} // namespace game_template
