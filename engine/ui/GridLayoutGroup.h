#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
BOOST_DESCRIBE_ENUM(GridCorner, UpperLeft, UpperRight, LowerLeft, LowerRight)
enum class GridAxis { Horizontal, Vertical };
BOOST_DESCRIBE_ENUM(GridAxis, Horizontal, Vertical)
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
BOOST_DESCRIBE_ENUM(GridConstraint, Flexible, FixedColumnCount, FixedRowCount)

// Children in cells of cellSize, `spacing` apart, filled from startCorner along startAxis. The
// number of columns (or rows) is fixed by the constraint, or as many as fit the rectangle. A
// constraintCount below 1 counts as 1.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);
    int Count() const { return constraintCount < 1 ? 1 : constraintCount; }
    // Cells that fit along the axis in the rectangle.
    int FittingCells(int axis) const;

    BOOST_DESCRIBE_CLASS(GridLayoutGroup, (LayoutGroup),
                         (cellSize, spacing, startCorner, startAxis, constraint, constraintCount), (), ())
};

} // namespace engine::ui
