/*
 * Checks automatic UI layout by building small rect hierarchies, attaching layout components and
 * comparing the resulting rectangles with hand-computed ones. Some tests force the rebuild with
 * ForceRebuildLayoutImmediate, which needs the setup finished first; others let the setters queue
 * it and step a frame. MakePanel and AddChildren supply the input, and Placement reads back the
 * result. Since y grows upwards while groups stack from the top, expected y values are counted
 * down from the panel's height.
 */
#include "testkit/UiTestSupport.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::uitest {

using testkit::UiTest;

namespace {

using ui::LayoutRebuilder;

class UiLayoutTests : public UiTest {
protected:
    // A 300 x 200 panel with its lower-left corner at the origin of a root.
    RectTransform* MakePanel() {
        // The {0, 0} pivot puts the panel's origin at its lower-left corner, so a later resize
        // also leaves that corner where it is.
        return MakeRect("Panel", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 200}, {0, 0}, {0, 0});
    }
    // Children are returned in creation order, the order in which the groups place them, so
    // expectations can index them directly.
    static std::vector<RectTransform*> AddChildren(RectTransform* parent, std::vector<Vector2> preferred) {
        std::vector<RectTransform*> children;
        for (std::size_t i = 0; i < preferred.size(); ++i) {
            RectTransform* child = MakeRect("Child" + std::to_string(i), ObjectOf(parent));
            auto* element = ObjectOf(child)->AddComponent<ui::LayoutElement>();
            element->SetPreferredWidth(preferred[i].x);
            element->SetPreferredHeight(preferred[i].y);
            children.push_back(child);
        }
        return children;
    }
    // Lower-left corner and size in the panel's space.
    static Rect Placement(const RectTransform* child) {
        // Two opposite corners describe the rect fully only while it is unrotated. World
        // coordinates serve as panel coordinates because MakePanel sits at the origin.
        const auto corners = child->GetWorldCorners();
        return Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    }
};

// The padded area spans x 10..280 and y 15..195. The children need 50 + 10 + 70 = 130 of its 270
// width, leaving 140. Centring shifts the row by half of that, to x = 80, and right alignment by
// all of it, to 150. Vertically each child is aligned on its own: around the middle, y = 105, the
// 40 tall one starts at 85 and the 60 tall one at 75.
TEST_F(UiLayoutTests, HorizontalGroupPlacesChildrenWithPaddingSpacingAndAlignment) {
    struct Case {
        const char* name;
        TextAnchor alignment;
        bool forceExpand;
        Rect first, second;
    };
    // Padding left 10, right 20, top 5, bottom 15; spacing 10; children preferring 50x40 and 70x60.
    const Case cases[] = {
        {"upper left, sized", TextAnchor::UpperLeft, false, {10, 155, 50, 40}, {70, 135, 70, 60}},
        {"middle centre", TextAnchor::MiddleCenter, false, {80, 85, 50, 40}, {140, 75, 70, 60}},
        {"lower right", TextAnchor::LowerRight, false, {150, 15, 50, 40}, {210, 15, 70, 60}},
        // The surplus (140) shared by the two flexible children; heights fill the padded height.
        {"expanded", TextAnchor::UpperLeft, true, {10, 15, 120, 180}, {140, 15, 140, 180}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh panel per case keeps the previous case's group and children out of the sums.
        RectTransform* panel = MakePanel();
        auto* group = ObjectOf(panel)->AddComponent<ui::HorizontalLayoutGroup>();
        group->SetPadding({10, 20, 5, 15});
        group->spacing = 10;
        group->SetChildAlignment(c.alignment);
        group->childForceExpandWidth = c.forceExpand;
        group->childForceExpandHeight = c.forceExpand;
        const auto children = AddChildren(panel, {{50, 40}, {70, 60}});
        LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
        EXPECT_EQ(Placement(children[0]), c.first);
        EXPECT_EQ(Placement(children[1]), c.second);
        // Preferred size counts children, spacing and padding: 10 + 50 + 10 + 70 + 20 = 160 wide,
        // and the tallest child plus vertical padding, 60 + 5 + 15 = 80. Alignment and forced
        // expansion leave it alone, so one pair of numbers serves every case.
        EXPECT_FLOAT_EQ(group->PreferredWidth(), 160.0f);
        EXPECT_FLOAT_EQ(group->PreferredHeight(), 80.0f);
    }
}

TEST_F(UiLayoutTests, VerticalGroupStacksDownwardsAndSkipsIgnoredAndInactiveChildren) {
    RectTransform* panel = MakePanel();
    auto* group = ObjectOf(panel)->AddComponent<ui::VerticalLayoutGroup>();
    group->SetPadding({5, 5, 10, 10});
    group->spacing = 4;
    group->childForceExpandWidth = true;
    group->childForceExpandHeight = false;
    const auto children = AddChildren(panel, {{10, 30}, {10, 30}, {10, 30}, {10, 30}});
    // Two separate ways out of the layout: an inactive object, and an active one whose element
    // opts out. Neither may take up height or a spacing gap.
    ObjectOf(children[1])->SetActive(false);
    ObjectOf(children[2])->GetComponent<ui::LayoutElement>()->SetIgnoreLayout(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    // The first child hangs below the top padding, 200 - 10 - 30 = 160, and child 3 follows after
    // a single gap, 160 - 4 - 30 = 126. Expansion replaces the preferred width of 10 with 300 - 5
    // - 5 = 290.
    EXPECT_EQ(Placement(children[0]), Rect(5, 160, 290, 30));
    EXPECT_EQ(Placement(children[3]), Rect(5, 126, 290, 30));
    // Two children, one gap and the padding: 60 + 4 + 20 = 84. Counting all four would give 152.
    EXPECT_FLOAT_EQ(group->PreferredHeight(), 84.0f);
}

// Columns are 50 apart from x = 10, and rows 35 apart downwards from 200 - 10 - 30 = 160. With
// three cells per row, child 4 is the middle of the second row, (60, 125). Counted from the lower
// right of the same 3 x 2 block, it is the middle of the top row, (60, 160).
TEST_F(UiLayoutTests, GridFillsCellsFromTheStartCornerAlongTheStartAxis) {
    struct Case {
        const char* name;
        ui::GridCorner corner;
        ui::GridAxis axis;
        ui::GridConstraint constraint;
        // Cell origins of children 0, 1 and 4, in the panel's space.
        Vector2 child0, child1, child4;
    };
    // Cells 40x30, spacing 10x5, padding 10 on every side: three columns fit in 300.
    const Case cases[] = {
        {"rows from upper left", ui::GridCorner::UpperLeft, ui::GridAxis::Horizontal, ui::GridConstraint::FixedColumnCount,
         {10, 160}, {60, 160}, {60, 125}},
        // The corner orders the cells; childAlignment (upper left) still places the block.
        {"rows from lower right", ui::GridCorner::LowerRight, ui::GridAxis::Horizontal,
         ui::GridConstraint::FixedColumnCount, {110, 125}, {60, 125}, {60, 160}},
        {"columns from upper left", ui::GridCorner::UpperLeft, ui::GridAxis::Vertical, ui::GridConstraint::FixedRowCount,
         {10, 160}, {10, 125}, {60, 125}},
        {"flexible", ui::GridCorner::UpperLeft, ui::GridAxis::Horizontal, ui::GridConstraint::Flexible, {10, 160},
         {60, 160}, {210, 160}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* panel = MakePanel();
        auto* grid = ObjectOf(panel)->AddComponent<ui::GridLayoutGroup>();
        grid->SetPadding({10, 10, 10, 10});
        grid->cellSize = {40, 30};
        grid->spacing = {10, 5};
        grid->startCorner = c.corner;
        grid->startAxis = c.axis;
        grid->constraint = c.constraint;
        // Flexible does not use this count: five columns need 5 x 40 + 4 x 10 = 240 of the 280
        // padded width and six would need 290, so child 4 stays in the first row at 10 + 4 x 50 =
        // 210.
        grid->constraintCount = 3;
        std::vector<RectTransform*> cells;
        for (int i = 0; i < 6; ++i) cells.push_back(MakeRect("Cell" + std::to_string(i), ObjectOf(panel)));
        LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
        EXPECT_EQ(Placement(cells[0]), Rect(c.child0, {40, 30}));
        EXPECT_EQ(Placement(cells[1]).Position(), c.child1);
        EXPECT_EQ(Placement(cells[4]).Position(), c.child4);
    }
}

TEST_F(UiLayoutTests, GridWithAZeroConstraintCountDoesNotDivideByZero) {
    RectTransform* panel = MakePanel();
    auto* grid = ObjectOf(panel)->AddComponent<ui::GridLayoutGroup>();
    grid->constraint = ui::GridConstraint::FixedColumnCount;
    grid->constraintCount = 0;
    for (int i = 0; i < 3; ++i) MakeRect("Cell" + std::to_string(i), ObjectOf(panel));
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    // Three rows of the default cell, 100 tall without spacing or padding: a count of 0 acts as a
    // single column.
    EXPECT_FLOAT_EQ(grid->PreferredHeight(), 300.0f);
}

TEST_F(UiLayoutTests, ContentSizeFitterTakesTheTextsPreferredSize) {
    RectTransform* label = MakeRect("Label", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
    auto* text = ObjectOf(label)->AddComponent<ui::Text>();
    text->SetFontSize(20);
    text->SetHorizontalOverflow(ui::HorizontalWrapMode::Overflow);
    auto* fitter = ObjectOf(label)->AddComponent<ui::ContentSizeFitter>();
    fitter->SetHorizontalFit(ui::FitMode::PreferredSize);
    fitter->SetVerticalFit(ui::FitMode::PreferredSize);
    text->SetText("Level 12\nDone");
    // Several setters have run on the same label, yet one rebuild is pending: repeated requests
    // for a rect are merged.
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 1);
    // Rebuilt in the frame's late pass, not before.
    fixture_.rt.Step();
    // The longest line sets the width: 8 characters at 10 each, half the font size. Two lines of
    // 20 give the height.
    EXPECT_EQ(label->Rect().Size(), Vector2(80, 40));
    EXPECT_TRUE(ui::HasAny(fitter->Tracker().PropertiesOf(label), ui::DrivenTransformProperties::SizeDeltaY));
    // The size it set is laid out once more, which changes nothing: settled.
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 1);
    fixture_.rt.Step();
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 0);
    EXPECT_EQ(label->Rect().Size(), Vector2(80, 40));
}

TEST_F(UiLayoutTests, AddingAChildOrResizingTheGroupRebuildsInTheNextFrame) {
    RectTransform* panel = MakePanel();
    auto* group = ObjectOf(panel)->AddComponent<ui::VerticalLayoutGroup>();
    group->childForceExpandHeight = false;
    const auto children = AddChildren(panel, {{10, 30}});
    fixture_.rt.Step();
    EXPECT_EQ(Placement(children[0]), Rect(0, 170, 300, 30));

    RectTransform* plain = MakeRect("Plain", ObjectOf(panel), {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
    fixture_.rt.Step();
    // A child without layout elements asks for nothing: height 0, below the first.
    EXPECT_EQ(Placement(plain), Rect(0, 170, 300, 0));

    // No child is touched here; the group's own size change has to queue the rebuild. The child
    // then hangs from the new top, 100 - 30 = 70.
    panel->SetSizeDelta({200, 100});
    fixture_.rt.Step();
    EXPECT_EQ(Placement(children[0]), Rect(0, 70, 200, 30));
    EXPECT_FALSE(LayoutRebuilder::IsRebuildingLayout());
}

TEST_F(UiLayoutTests, HigherPriorityElementsWinAndPreferredIsAtLeastMin) {
    RectTransform* rect = MakeRect("Item", nullptr);
    auto* text = ObjectOf(rect)->AddComponent<ui::Text>();
    text->SetHorizontalOverflow(ui::HorizontalWrapMode::Overflow);
    text->SetFontSize(10);
    text->SetText("abcd");
    EXPECT_FLOAT_EQ(ui::LayoutUtility::GetPreferredWidth(*rect), 20.0f);
    auto* element = ObjectOf(rect)->AddComponent<ui::LayoutElement>();
    element->SetPreferredWidth(5);
    // The element outranks the text even though it asks for less, so priority decides, not the
    // larger value.
    EXPECT_FLOAT_EQ(ui::LayoutUtility::GetPreferredWidth(*rect), 5.0f);
    element->SetMinWidth(12);
    // The minimum lifts the result: max(5, 12) = 12.
    EXPECT_FLOAT_EQ(ui::LayoutUtility::GetPreferredWidth(*rect), 12.0f);
    element->SetLayoutPriority(-1);
    // Ranked below the text, the element no longer supplies the preferred width, and the text's 4
    // x 5 = 20 returns.
    EXPECT_FLOAT_EQ(ui::LayoutUtility::GetPreferredWidth(*rect), 20.0f);
}

} // namespace
} // namespace engine::uitest
