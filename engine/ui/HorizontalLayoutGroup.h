/*
 * Binds the shared row-or-column code to a row by passing false for isVertical, so axis 0 runs
 * along the row and axis 1 across it.
 */
#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui {

// Children in a row, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override {
        // The base step runs first, before CalcAlongAxis reads the children.
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }

private:
    BOOST_DESCRIBE_CLASS(HorizontalLayoutGroup, (HorizontalOrVerticalLayoutGroup), (), (), ())
};

} // namespace engine::ui
