#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/ILayoutController.h"

namespace engine {
class RectTransform;
}

namespace screens {

// The family of self controllers that size their own rectangle after a source size (a layout
// group's, a text's) per axis, within minValue and maxValue (x for the width, y for the height;
// a max of 0 or less is no upper bound). The axes fitted are driven by it in the tracker.
class LayoutSizeDriver : public engine::Component, public engine::ui::ILayoutSelfController {
public:
    bool fitWidth = false;
    bool fitHeight = false;
    engine::Vector2 maxValue;
    engine::Vector2 minValue;

    bool IsValid() const { return isValid; }
    const engine::ui::DrivenRectTransformTracker& Tracker() const { return m_Tracker; }

    // Queues its rectangle's layout: at once, or at the end of the frame while a rebuild runs
    // (which would ignore the mark). Nothing while inactive.
    void SetDirty();

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    // The rule for one axis: below the min gives the min, above the max the max.
    static float Clamp(float wanted, float min, float max);

protected:
    void OnEnable() override;
    void OnDisable() override;

    // The own rectangle, looked up once.
    engine::RectTransform* Rect();
    virtual bool ComputeValid() = 0;
    // The size the axis should have before clamping.
    virtual float SourceSize(int axis) = 0;
    // Whether the vertical step may leave a size that already matches alone.
    virtual bool SkipMatchingHeight() const = 0;

private:
    void FitAxis(int axis, bool skipWhenMatching);
    engine::Task<void> MarkAtEndOfFrame();

    bool isValid = false;
    engine::ui::DrivenRectTransformTracker m_Tracker;
    engine::RectTransform* m_Rect = nullptr;
    bool rectLookedUp_ = false;

    BOOST_DESCRIBE_CLASS(LayoutSizeDriver, (engine::Component), (fitWidth, fitHeight, maxValue, minValue), (), ())
};

} // namespace screens
