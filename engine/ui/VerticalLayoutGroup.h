#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui {

// Children in a column, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }

private:
    BOOST_DESCRIBE_CLASS(VerticalLayoutGroup, (HorizontalOrVerticalLayoutGroup), (), (), ())
};

} // namespace engine::ui
