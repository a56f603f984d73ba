/*
 * Lays children out in equal cells. The two Calculate methods turn a column or row count into the
 * size the grid asks for, and SetCellsAlongAxis then sizes the children in the horizontal pass and
 * positions them in the vertical one. The order matters: with a flexible constraint the row count
 * comes from the rectangle's current width, so the width must be settled before the vertical steps
 * run.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/content/RegisterComponent.h"
#include "engine/scene/RectTransform.h"
#include "engine/types/RegisterType.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine::ui {

namespace {

// Rounds up: 7 children in 3 columns give (7 + 3 - 1) / 3 = 3 rows.
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }

} // namespace

int GridLayoutGroup::FittingCells(int axis) const {
    const float step = cellSize[axis] + spacing[axis];
    // Cells that take up no room fit without limit, and this also keeps the division below from
    // dividing by zero.
    if (step <= 0.0f) return INT_MAX;
    const float space = GetRectTransform()->Rect().Size()[axis] -
                        static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    // n cells have only n - 1 gaps, so one extra spacing makes the space a whole number of steps:
    // 320 wide with cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps a rounding
    // error from losing a cell that fits exactly.
    const float cells = std::floor((space + spacing[axis] + 0.001f) / step);
    // Written as a negation so that NaN also ends up as one cell.
    if (!(cells >= 1.0f)) return 1;
    return cells >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(cells);
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(RectChildren().size());
    int minColumns = 0;
    int preferredColumns = 0;
    if (constraint == GridConstraint::FixedColumnCount) {
        minColumns = preferredColumns = Count();
    } else if (constraint == GridConstraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, Count());
    } else {
        minColumns = 1;
        // Aims for a roughly square grid: 7 children prefer ceil(2.65) = 3 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float padding = static_cast<float>(Padding().Horizontal());
    const float step = cellSize.x + spacing.x;
    // Each step includes a gap, so the last one is taken off: 3 columns of 100 with spacing 10 ask
    // for 330 - 10 = 320 plus padding. The -1 means no opinion on flexible size.
    SetLayoutInputForAxis(padding + step * static_cast<float>(minColumns) - spacing.x,
                          padding + step * static_cast<float>(preferredColumns) - spacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(RectChildren().size());
    int minRows = 0;
    if (constraint == GridConstraint::FixedColumnCount) {
        minRows = CeilDiv(count, Count());
    } else if (constraint == GridConstraint::FixedRowCount) {
        minRows = Count();
    } else {
        minRows = CeilDiv(count, FittingCells(0));
    }
    const float space = static_cast<float>(Padding().Vertical()) + (cellSize.y + spacing.y) * static_cast<float>(minRows) -
                        spacing.y;
    // Minimum and preferred height are the same, since the row count is already decided.
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = RectChildren();
    const int count = static_cast<int>(children.size());
    // The horizontal pass only sizes the cells; the vertical one places them, once widths are known.
    if (axis == 0) {
        for (RectTransform* child : children) {
            tracker_.Add(this, child,
                         DrivenTransformProperties::AnchorMinX | DrivenTransformProperties::AnchorMinY |
                             DrivenTransformProperties::AnchorMaxX | DrivenTransformProperties::AnchorMaxY |
                             DrivenTransformProperties::SizeDeltaX | DrivenTransformProperties::SizeDeltaY);
            child->SetAnchorMin(Vector2::Up());
            child->SetAnchorMax(Vector2::Up());
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    // The clamps below use count as their upper bound, which must not be under 1.
    if (count == 0) return;

    int cellCountX = 1;
    int cellCountY = 1;
    if (constraint == GridConstraint::FixedColumnCount) {
        cellCountX = Count();
        if (count > cellCountX) cellCountY = CeilDiv(count, cellCountX);
    } else if (constraint == GridConstraint::FixedRowCount) {
        cellCountY = Count();
        if (count > cellCountY) cellCountX = CeilDiv(count, cellCountY);
    } else {
        cellCountX = FittingCells(0);
        cellCountY = FittingCells(1);
    }
    // Relies on the order of GridCorner: the remainder tells left from right and the quotient
    // upper from lower, so UpperRight (1) gives 1 and 0.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;

    int cellsPerMainAxis = 0;
    int actualX = 0;
    int actualY = 0;
    if (startAxis == GridAxis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts only the columns in use, so 2 children in a 3-column grid are aligned as a block
        // of 2.
        actualX = std::clamp(cellCountX, 1, count);
        actualY = std::clamp(cellCountY, 1, CeilDiv(count, cellsPerMainAxis));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, count);
        actualX = std::clamp(cellCountX, 1, CeilDiv(count, cellsPerMainAxis));
    }
    const Vector2 required(static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                           static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));

    for (int i = 0; i < count; ++i) {
        int x = startAxis == GridAxis::Horizontal ? i % cellsPerMainAxis : i / cellsPerMainAxis;
        int y = startAxis == GridAxis::Horizontal ? i / cellsPerMainAxis : i % cellsPerMainAxis;
        // Mirrors the index within the used block: in a row-first grid of 3 columns, child 3 is at
        // x 0, y 1, and a right-hand corner moves it to x 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

ENGINE_REGISTER_TYPE(GridLayoutGroup, "Engine.UI.") {
    content::RegisterComponent<GridLayoutGroup>(module, names).Base<LayoutGroup>();
}

} // namespace engine::ui
