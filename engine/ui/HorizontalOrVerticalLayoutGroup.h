#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Children in a row or a column, `spacing` apart. With childControlWidth/Height the group sets
// the children's sizes from their min, preferred and flexible sizes (space beyond the preferred
// sizes goes to the flexible ones; childForceExpand makes every child at least 1 flexible);
// without, children keep their sizes and are only placed. childScale counts the children's local
// scale in their sizes.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childScaleWidth = false;
    bool childScaleHeight = false;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;

    BOOST_DESCRIBE_CLASS(HorizontalOrVerticalLayoutGroup, (LayoutGroup),
                         (spacing, childForceExpandWidth, childForceExpandHeight, childControlWidth, childControlHeight,
                          childScaleWidth, childScaleHeight),
                         (), ())
};

} // namespace engine::ui
