/*
 * Sizes its own rectangle, one axis at a time, to the size a subclass supplies through SourceSize,
 * held between minValue and maxValue. OnEnable stores the subclass's ComputeValid answer and
 * SetDirty asks for a layout. In the layout pass SetLayoutHorizontal and then SetLayoutVertical
 * hand their axis to FitAxis, and m_Tracker records which size properties are driven.
 */
#include "screens/widgets/LayoutSizeDriver.h"

#include "engine/math/Mathf.h"
#include "engine/scene/RectTransform.h"
#include "engine/tasks/Awaitables.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/LayoutRebuilder.h"

namespace screens {

using engine::ui::DrivenTransformProperties;
using engine::ui::LayoutRebuilder;

float LayoutSizeDriver::Clamp(float wanted, float min, float max) {
    // A maximum of zero or less means no maximum. With minimum 80 and maximum 0, a wanted 50 gives
    // 80 and a wanted 300 stays 300.
    if (max <= 0.0f) max = wanted;
    if (wanted < min) return min;
    if (wanted > max) return max;
    return wanted;
}

engine::RectTransform* LayoutSizeDriver::Rect() {
    // The flag remembers a failed cast too, so an object without a RectTransform is not looked up
    // again.
    if (!rectLookedUp_) {
        m_Rect = dynamic_cast<engine::RectTransform*>(GetTransform());
        rectLookedUp_ = true;
    }
    return m_Rect;
}

void LayoutSizeDriver::OnEnable() {
    isValid = ComputeValid();
    SetDirty();
}

void LayoutSizeDriver::OnDisable() {
    m_Tracker.Clear();
    // Marks directly, since SetDirty ignores a component that is not active and enabled.
    if (auto* rect = Rect()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LayoutSizeDriver::SetDirty() {
    if (!IsActiveAndEnabled() || Rect() == nullptr) return;
    // A mark requested during a rebuild is put off to the end of the frame.
    if (LayoutRebuilder::IsRebuildingLayout()) {
        MarkAtEndOfFrame().Forget();
        return;
    }
    LayoutRebuilder::MarkLayoutForRebuild(*Rect());
}

engine::Task<void> LayoutSizeDriver::MarkAtEndOfFrame() {
    // Ends with the component: the destroy token cancels the wait.
    co_await engine::DelayFrame(0, engine::LoopTiming::EndOfFrame, GetCancellationTokenOnDestroy());
    if (auto* rect = Rect()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LayoutSizeDriver::SetLayoutHorizontal() {
    // Cleared before the checks, so an axis that is no longer fitted stops being listed as driven.
    m_Tracker.Clear();
    if (!isValid || !fitWidth) return;
    FitAxis(0, true);
}

void LayoutSizeDriver::SetLayoutVertical() {
    // The tracker is not cleared here, as that would drop the width entry just added by the
    // horizontal step.
    if (!isValid || !fitHeight) return;
    FitAxis(1, SkipMatchingHeight());
}

void LayoutSizeDriver::FitAxis(int axis, bool skipWhenMatching) {
    engine::RectTransform* rect = Rect();
    // The rectangle is used without a null check, so ComputeValid must be false for an object that
    // has none.
    const float size = Clamp(SourceSize(axis), minValue[axis], maxValue[axis]);
    // Added before the early return, so the axis counts as driven even when its size already
    // matches.
    m_Tracker.Add(this, rect,
                  axis == 0 ? DrivenTransformProperties::SizeDeltaX : DrivenTransformProperties::SizeDeltaY);
    // Compared with the clamped size: a rectangle that happens to sit at the unclamped size
    // still gets its min and max.
    if (skipWhenMatching && engine::Mathf::Approximately(rect->SizeDelta()[axis], size)) return;
    rect->SetSizeWithCurrentAnchors(axis == 0 ? engine::RectTransform::Axis::Horizontal
                                              : engine::RectTransform::Axis::Vertical,
                                    size);
}

ENGINE_REGISTER_TYPE(LayoutSizeDriver, "Corvale.") {
    module.Class<LayoutSizeDriver>(names).Base<engine::Component>().Interface<engine::ui::ILayoutSelfController>();
}

} // namespace screens
