/*
 * Keeps a number between two limits and shows it through the anchors of a fill and a handle
 * rectangle. Set is where a value is clamped, compared with the old one, drawn and announced;
 * changes to the limits and to whole-number mode pass through it too. A press or drag turns the
 * screen point into a fraction of the track, then into a value between the limits.
 */
#include "engine/ui/Slider.h"

#include "engine/content/RegisterComponent.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace engine::ui {

void Slider::SetMinValue(float input) {
    minValue = input;
    Set(value, true);
    // Set returns early when the value itself stays the same, yet its place on the track may have
    // moved: with maximum 10, raising the minimum from 0 to 5 takes a value of 5 from 0.5 to 0.
    UpdateVisuals();
}

void Slider::SetMaxValue(float input) {
    maxValue = input;
    Set(value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool input) {
    wholeNumbers = input;
    Set(value, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction input) {
    direction = input;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect = rect;
    UpdateVisuals();
}

float Slider::ClampValue(float input) const {
    float clamped = Mathf::Clamp(input, minValue, maxValue);
    // Halves round away from zero: 2.5 becomes 3.
    if (wholeNumbers) clamped = std::round(clamped);
    return clamped;
}

float Slider::NormalizedValue() const {
    // Equal limits leave no range to divide by.
    if (Mathf::Approximately(minValue, maxValue)) return 0.0f;
    return Mathf::InverseLerp(minValue, maxValue, value);
}

void Slider::SetNormalizedValue(float normalized) { SetValue(Mathf::Lerp(minValue, maxValue, normalized)); }

void Slider::Set(float input, bool sendCallback) {
    const float clamped = ClampValue(input);
    // Keeps a drag within one whole-number step from raising the callback again and again.
    if (value == clamped) return;
    value = clamped;
    UpdateVisuals();
    // Comes last, so a handler finds the new value and visuals in place.
    if (sendCallback) onValueChanged_.Invoke(clamped);
}

void Slider::UpdateVisuals() {
    const int axis = AxisIndex();
    const float normalized = NormalizedValue();
    if (RectTransform* fill = fillRect.TryGet()) {
        Vector2 anchorMin = Vector2::Zero();
        Vector2 anchorMax = Vector2::One();
        if (ReverseValue()) {
            // The fill spans from the track's start to the value: 0.25 covers 0 to 0.25, or 0.75
            // to 1 when reversed.
            anchorMin[axis] = 1.0f - normalized;
        } else {
            anchorMax[axis] = normalized;
        }
        fill->SetAnchorMin(anchorMin);
        fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = handleRect.TryGet()) {
        Vector2 anchorMin = Vector2::Zero();
        Vector2 anchorMax = Vector2::One();
        // Both anchors meet on the sliding axis, which pins the handle to one point there, while
        // on the other axis they span the whole parent.
        anchorMin[axis] = anchorMax[axis] = ReverseValue() ? 1.0f - normalized : normalized;
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // Anchors are fractions of the parent, so the pointer is measured in the handle's parent, else
    // the fill's parent, else the slider's own rectangle.
    const RectTransform* clickRect = nullptr;
    auto parentRect = [](const RectTransform* child) -> const RectTransform* {
        const SceneObject* object = child->GetSceneObject();
        Transform* parent = object->GetTransform()->Parent();
        return parent != nullptr ? dynamic_cast<const RectTransform*>(parent) : nullptr;
    };
    if (const RectTransform* handle = handleRect.TryGet()) clickRect = parentRect(handle);
    if (clickRect == nullptr) {
        if (const RectTransform* fill = fillRect.TryGet()) clickRect = parentRect(fill);
    }
    if (clickRect == nullptr) clickRect = dynamic_cast<const RectTransform*>(GetTransform());
    if (clickRect == nullptr) return;
    const float size = clickRect->Rect().Size()[AxisIndex()];
    if (size <= 0.0f) return;
    const Canvas* canvas = GetComponentInParent<Canvas>();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*clickRect, eventData.position,
                                                                  canvas != nullptr ? canvas->EventCamera() : nullptr,
                                                                  local)) {
        return;
    }
    // Local coordinates start at the pivot; this makes them start at the rectangle's corner. With
    // a width of 200 and a centred pivot, x 50 becomes 150, a fraction of 0.75.
    local -= clickRect->Rect().Position();
    const float fraction = Mathf::Clamp01(local[AxisIndex()] / size);
    // The same flip as in UpdateVisuals, so the handle lands under the pointer in a reversed
    // slider as well.
    SetNormalizedValue(ReverseValue() ? 1.0f - fraction : fraction);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsInteractable()) return;
    Selectable::OnPointerDown(eventData);
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    // Checked on each drag event, so a slider turned off in the middle of a drag stops following.
    if (eventData.button != InputButton::Left || !IsInteractable()) return;
    UpdateDrag(eventData);
}

// Asks for drags to start without the usual threshold, so the handle follows small movements too.
void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnEnable() {
    // Assigned directly and not through Set, so enabling brings a value outside the limits back
    // into range without raising the callback.
    value = ClampValue(value);
    UpdateVisuals();
}

ENGINE_REGISTER_TYPE(Slider, "Engine.UI.") {
    content::RegisterComponent<Slider>(module, names).Base<Selectable>();
}

} // namespace engine::ui
