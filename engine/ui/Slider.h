#pragma once

#include "engine/events/Action.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// A Selectable that picks a number in [minValue, maxValue] (whole numbers rounded to the nearest,
// halves away from zero). The fill rectangle stretches from the start edge to the value, the
// handle's anchors sit at it. A press or a drag sets the value from the pointer's place along the
// handle's parent rectangle (else the fill's parent, else the slider's own rectangle).
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float MinValue() const { return minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool value);
    Direction GetDirection() const { return direction; }
    void SetDirection(Direction value);

    float Value() const { return value; }
    void SetValue(float input) { Set(input, true); }
    void SetValueWithoutNotify(float input) { Set(input, false); }
    // The value as a fraction of the range (0 for an empty range).
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    Action<float>& OnValueChanged() { return onValueChanged_; }

    RectTransform* FillRect() const { return fillRect.TryGet(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return handleRect.TryGet(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void Set(float input, bool sendCallback);
    float ClampValue(float input) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    int AxisIndex() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool ReverseValue() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    float value = 0.0f;
    Action<float> onValueChanged_;

    BOOST_DESCRIBE_CLASS(Slider, (Selectable), (), (),
                         (fillRect, handleRect, direction, minValue, maxValue, wholeNumbers, value))
};
BOOST_DESCRIBE_ENUM(Slider::Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

} // namespace engine::ui
