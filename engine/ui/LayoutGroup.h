#pragma once

#include "engine/text/TextAnchor.h"
#include "engine/scene/Component.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectOffset.h"

#include <vector>

namespace engine {
class RectTransform;
class SceneObject;
} // namespace engine

namespace engine::ui {

// The base of the groups that place their children: the active child rectangles that do not ask
// to be ignored, inside the padding, aligned by childAlignment where they do not fill the space.
// Children are anchored to the group's upper-left corner (their anchors and the driven axes of
// their size and position are recorded in the tracker).
class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
public:
    const RectOffset& Padding() const { return padding; }
    void SetPadding(const RectOffset& value);
    TextAnchor ChildAlignment() const { return childAlignment; }
    void SetChildAlignment(TextAnchor value);

    RectTransform* GetRectTransform() const;
    const std::vector<RectTransform*>& RectChildren() const { return rectChildren_; }
    const DrivenRectTransformTracker& Tracker() const { return tracker_; }

    // Collects the children; derived groups then compute their horizontal input.
    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return totalMinSize_[0]; }
    float PreferredWidth() const override { return totalPreferredSize_[0]; }
    float FlexibleWidth() const override { return totalFlexibleSize_[0]; }
    float MinHeight() const override { return totalMinSize_[1]; }
    float PreferredHeight() const override { return totalPreferredSize_[1]; }
    float FlexibleHeight() const override { return totalFlexibleSize_[1]; }
    int LayoutPriority() const override { return 0; }

    // Whether the active children changed since the last call (the rebuild pass asks).
    bool ChildrenChanged();
    void SetDirty();

protected:
    void OnEnable() override;
    void OnDisable() override;

    float GetTotalMinSize(int axis) const { return totalMinSize_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferredSize_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexibleSize_[axis]; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    // 0 at the start (left, top) .. 1 at the end of the axis.
    float GetAlignmentOnAxis(int axis) const;
    // Where content of this size (without padding) starts on the axis.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Places a child `position` from the group's left (axis 0) or top (axis 1) edge, with a size.
    void SetChildAlongAxis(RectTransform& rect, int axis, float position, float size, float scaleFactor = 1.0f);
    // The same keeping its size.
    void PlaceChildAlongAxis(RectTransform& rect, int axis, float position, float scaleFactor = 1.0f);

    DrivenRectTransformTracker tracker_;

private:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    std::vector<RectTransform*> rectChildren_;
    float totalMinSize_[2] = {0.0f, 0.0f};
    float totalPreferredSize_[2] = {0.0f, 0.0f};
    float totalFlexibleSize_[2] = {0.0f, 0.0f};
    std::vector<std::pair<const SceneObject*, bool>> watched_;

    BOOST_DESCRIBE_CLASS(LayoutGroup, (Component), (), (), (padding, childAlignment))
};

} // namespace engine::ui
