/*
 * Scrolls a content rectangle by changing its anchored position, driven by drags, by motion after
 * release in LateUpdate, and by normalized positions that callers set. Each of these first runs
 * UpdateBounds, which measures view and content in the view's local space into shared fields that
 * CalculateOffset then reads. OnBeginDrag stores the cursor and content positions that OnDrag
 * measures from. LateUpdate also derives the velocity during a drag, and raises the change event
 * when position or bounds differ from those last stored.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/content/RegisterComponent.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::ui {
namespace {

// How far the content moves for a pull of `overStretching` past the edge: less and less, never
// more than the view's size.
float RubberDelta(float overStretching, float viewSize) {
    // With a view of 100, a pull of 100 gives (1 - 1 / 1.55) * 100, about 35.5, and a pull of 1000
    // about 84.6. The sign of the pull is kept.
    return (1.0f - 1.0f / ((std::abs(overStretching) * 0.55f / viewSize) + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards target, reaching it in about smoothTime.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime) {
    // Keeps omega finite when the smoothing time is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e^-x. For x >= 0 it stays between 0 and 1, so a long frame settles the spring
    // instead of throwing it outwards.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // No overshoot past the target.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        // Comes out as 0, since output was just set to target. deltaTime must be positive here,
        // which LateUpdate checks before calling.
        currentVelocity = (output - target) / deltaTime;
    }
    return output;
}

} // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* rect = viewport.TryGet()) return rect;
    return dynamic_cast<RectTransform*>(GetTransform());
}

void ScrollRect::UpdateBounds() const {
    RectTransform* view = ViewRect();
    RectTransform* target = content.TryGet();
    if (view == nullptr || target == nullptr) {
        // Zeroed so that nothing measured from an earlier view or content is read again.
        viewBounds_ = contentBounds_ = Bounds{};
        return;
    }
    const engine::Rect rect = view->Rect();
    viewBounds_ = Bounds{rect.Min(), rect.Max()};
    Vector2 min(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    Vector2 max(std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest());
    // The content may be rotated or scaled against the view, so its bounds are taken over all the
    // corners.
    for (const Vector3& corner : target->GetWorldCorners()) {
        const Vector3 local = view->InverseTransformPoint(corner);
        min = Vector2(std::min(min.x, local.x), std::min(min.y, local.y));
        max = Vector2(std::max(max.x, local.x), std::max(max.y, local.y));
    }
    // Content smaller than the view counts as the view's size, placed by the content's pivot.
    Vector2 size = max - min;
    Vector2 centre = (min + max) * 0.5f;
    const Vector2 excess = viewBounds_.Size() - size;
    const Vector2 pivot = target->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] > 0.0f) {
            // Example with pivot 1, a view from 0 to 100 and content from 60 to 100: the excess is
            // 60, the centre moves from 80 to 50, and the bounds become 0 to 100. The top edge
            // stays where it was, as the pivot asks.
            centre[axis] -= excess[axis] * (pivot[axis] - 0.5f);
            size[axis] = viewBounds_.Size()[axis];
        }
    }
    contentBounds_ = Bounds{centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the correction that would bring the content back over the view if it were first moved by
// delta; an axis that is disabled or still covered gives zero. It does not refresh the bounds, so
// callers run UpdateBounds beforehand.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const bool axes[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        const float min = contentBounds_.min[axis] + delta[axis];
        const float max = contentBounds_.max[axis] + delta[axis];
        const float maxOffset = viewBounds_.max[axis] - max;
        const float minOffset = viewBounds_.min[axis] - min;
        // View 0 to 100, content 0 to 300: a delta of 20 leaves a gap at the low edge and gives
        // -20, a delta of -250 puts the high edge at 50 and gives 50. UpdateBounds has widened
        // smaller content to the view's size, so both edges cannot show a gap at once.
        if (minOffset < -0.001f) {
            offset[axis] = minOffset;
        } else if (maxOffset > 0.001f) {
            offset[axis] = maxOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* target = content.TryGet();
    if (target == nullptr) return;
    const Vector2 current = target->AnchoredPosition();
    // A disabled axis keeps its present coordinate, so callers can pass both axes without
    // checking.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) {
        target->SetAnchoredPosition(position);
        // LateUpdate compares the bounds after calling this, so they have to match the new
        // position.
        UpdateBounds();
    }
}

// Measures in the view's space and not the content's: the content moves during the drag and would
// shift its own reference.
bool ScrollRect::LocalCursor(const PointerEventData& eventData, Vector2& local) const {
    RectTransform* view = ViewRect();
    if (view == nullptr) return false;
    const Canvas* canvas = GetComponentInParent<Canvas>();
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *view, eventData.position, canvas != nullptr ? canvas->EventCamera() : nullptr, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    // Cuts any coasting left from an earlier release, before a drag has begun.
    velocity_ = Vector2::Zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsActiveAndEnabled() || content.TryGet() == nullptr) return;
    UpdateBounds();
    // Returning before dragging_ is set means the OnDrag calls that follow are ignored.
    if (!LocalCursor(eventData, pointerStartLocalCursor_)) return;
    contentStartPosition_ = content->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != InputButton::Left || !IsActiveAndEnabled()) return;
    Vector2 localCursor;
    if (!LocalCursor(eventData, localCursor)) return;
    UpdateBounds();
    // Measured from the start of the drag, not from the previous event, so corrections made for
    // one event do not add up in the next.
    Vector2 position = contentStartPosition_ + (localCursor - pointerStartLocalCursor_);
    const Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    // This puts the content exactly at the edge, which is final for Clamped. Elastic then gives
    // part of the pull back: in a view of 100, an offset of -50 subtracts about -21.6, so the
    // content rests 21.6 past the edge instead of 50.
    position += offset;
    if (movementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], viewBounds_.Size()[axis]);
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    // The velocity is left as the drag built it up, and LateUpdate coasts on from there.
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    // Otherwise the component could be enabled again still marked as dragged, or still coasting.
    dragging_ = false;
    velocity_ = Vector2::Zero();
}

void ScrollRect::LateUpdate() {
    RectTransform* target = content.TryGet();
    if (target == nullptr) return;
    UpdateBounds();
    const float deltaTime = Time::UnscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2::Zero());
    // A drag places the content by itself, so spring and inertia wait until it ends. The step must
    // be positive because SmoothDamp can divide by it.
    if (deltaTime > 0.0f && !dragging_ && (offset != Vector2::Zero() || velocity_ != Vector2::Zero())) {
        Vector2 position = target->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Chosen per axis: one axis can spring back from an edge while the other still coasts.
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity_[axis];
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, deltaTime);
                // The spring only approaches its target, so a remaining speed under 1 unit per
                // second is dropped to let the motion end.
                if (std::abs(speed) < 1.0f) speed = 0.0f;
                velocity_[axis] = speed;
            } else if (inertia) {
                // The power makes the decay independent of frame rate: at 0.135, half a second
                // leaves about 0.367 of the speed, and two such halves leave 0.135, the same as
                // one full second.
                velocity_[axis] *= std::pow(decelerationRate, deltaTime);
                if (std::abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
                position[axis] += velocity_[axis] * deltaTime;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            // The bounds still describe the place before this step, so the planned move is passed
            // as delta and corrected before it is applied.
            position += CalculateOffset(position - target->AnchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && deltaTime > 0.0f) {
        // Has to run before UpdatePrevData, which overwrites prevPosition_ and would make the
        // difference zero. The Lerp takes in about 17% of the new speed per frame at 60 frames a
        // second, so one jerky frame does not decide the release speed.
        const Vector2 newVelocity = (target->AnchoredPosition() - prevPosition_) / deltaTime;
        velocity_ = Vector2::Lerp(velocity_, newVelocity, deltaTime * 10.0f);
    }
    // hasPrev_ is false until the first pass, so the first LateUpdate with a content raises the
    // event even if nothing moved.
    if (!hasPrev_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
        target->AnchoredPosition() != prevPosition_) {
        // Stored before the event is raised: if a handler moves the content, the next LateUpdate
        // still sees a difference and reports it.
        UpdatePrevData();
        onValueChanged_.Invoke(NormalizedPosition());
    }
}

void ScrollRect::UpdatePrevData() {
    RectTransform* target = content.TryGet();
    prevPosition_ = target != nullptr ? target->AnchoredPosition() : Vector2::Zero();
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    hasPrev_ = true;
}

float ScrollRect::HorizontalNormalizedPosition() const {
    UpdateBounds();
    const float hidden = contentBounds_.Size().x - viewBounds_.Size().x;
    // With nothing hidden there is no range to divide by, so the answer is just one end or the
    // other.
    if (hidden <= 0.001f) return viewBounds_.min.x > contentBounds_.min.x ? 1.0f : 0.0f;
    // View 0 to 100 and content -50 to 250: 200 is hidden, and (0 + 50) / 200 gives 0.25.
    return (viewBounds_.min.x - contentBounds_.min.x) / hidden;
}

float ScrollRect::VerticalNormalizedPosition() const {
    UpdateBounds();
    const float hidden = contentBounds_.Size().y - viewBounds_.Size().y;
    if (hidden <= 0.001f) return viewBounds_.min.y > contentBounds_.min.y ? 1.0f : 0.0f;
    return (viewBounds_.min.y - contentBounds_.min.y) / hidden;
}

void ScrollRect::SetNormalizedPosition(const Vector2& value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

// Writes the anchored position directly, so unlike SetContentAnchoredPosition it also moves an
// axis that is disabled for dragging. The value is not clamped: below 0 or above 1 it places the
// content past the edge.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* target = content.TryGet();
    if (target == nullptr) return;
    UpdateBounds();
    const float hidden = contentBounds_.Size()[axis] - viewBounds_.Size()[axis];
    // The getters' formula solved for the content's low edge: with view minimum 0, 200 hidden and
    // a value of 0.25, that edge belongs at -50.
    const float wantedMin = viewBounds_.min[axis] - value * hidden;
    Vector2 position = target->AnchoredPosition();
    const float moved = position[axis] + wantedMin - contentBounds_.min[axis];
    if (std::abs(position[axis] - moved) > 0.01f) {
        position[axis] = moved;
        target->SetAnchoredPosition(position);
        // Stops this axis, or inertia would carry the content away from the position just set.
        velocity_[axis] = 0.0f;
        UpdateBounds();
    }
}

ENGINE_REGISTER_TYPE(ScrollRect, "Engine.UI.") {
    content::RegisterComponent<ScrollRect>(module, names).Base<Component>();
}

} // namespace engine::ui
