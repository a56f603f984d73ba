#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/ILayoutController.h"

namespace engine::ui {

enum class FitMode { Unconstrained, MinSize, PreferredSize };
BOOST_DESCRIBE_ENUM(FitMode, Unconstrained, MinSize, PreferredSize)

// Sizes its own rectangle to what its layout elements ask for (a Text's preferred size, a group's
// total), per axis, keeping its anchors.
class ContentSizeFitter : public Component, public ILayoutSelfController {
public:
    FitMode HorizontalFit() const { return horizontalFit; }
    void SetHorizontalFit(FitMode value);
    FitMode VerticalFit() const { return verticalFit; }
    void SetVerticalFit(FitMode value);

    void SetLayoutHorizontal() override { HandleSelfFittingAlongAxis(0); }
    void SetLayoutVertical() override { HandleSelfFittingAlongAxis(1); }
    const DrivenRectTransformTracker& Tracker() const { return tracker_; }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;

private:
    void HandleSelfFittingAlongAxis(int axis);
    void SetDirty();

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    DrivenRectTransformTracker tracker_;

    BOOST_DESCRIBE_CLASS(ContentSizeFitter, (Component), (), (), (horizontalFit, verticalFit))
};

} // namespace engine::ui
