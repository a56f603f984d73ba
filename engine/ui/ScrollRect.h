#pragma once

#include "engine/events/Action.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {

// Moves a content rectangle inside a viewport (the viewport, else its own rectangle) by dragging.
// Clamped keeps the content covering the viewport, Elastic lets it overstretch under a rubber-band
// resistance and springs it back over `elasticity` seconds, Unrestricted lets it go anywhere. After a
// release with inertia the content keeps its velocity, decaying by decelerationRate per second.
// Movement after release runs in LateUpdate on unscaled time. Positions are the content's anchored
// position; normalized positions are 0 at the left / bottom, 1 at the right / top.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* Content() const { return content.TryGet(); }
    void SetContent(RectTransform* value) { content = value; }
    // The viewport, or this object's own rectangle.
    RectTransform* ViewRect() const;
    void SetViewport(RectTransform* value) { viewport = value; }

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;

    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(const Vector2& value) { velocity_ = value; }
    void StopMovement() { velocity_ = Vector2::Zero(); }
    bool IsDragging() const { return dragging_; }

    Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(const Vector2& value);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    // Raised with the normalized position when the content or either rectangle moved this frame.
    Action<Vector2>& OnValueChanged() { return onValueChanged_; }

    // Moves the content (only along the enabled axes) and raises nothing until LateUpdate.
    void SetContentAnchoredPosition(Vector2 position);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    // Axis-aligned bounds in the view rectangle's local space.
    struct Bounds {
        Vector2 min, max;
        Vector2 Size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    void UpdateBounds() const;
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetNormalizedPosition(float value, int axis);
    bool LocalCursor(const PointerEventData& eventData, Vector2& local) const;
    void UpdatePrevData();

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    mutable Bounds viewBounds_;
    mutable Bounds contentBounds_;
    Bounds prevViewBounds_;
    Bounds prevContentBounds_;
    Vector2 prevPosition_;
    bool hasPrev_ = false;
    Action<Vector2> onValueChanged_;

    BOOST_DESCRIBE_CLASS(ScrollRect, (Component),
                         (horizontal, vertical, movementType, elasticity, inertia, decelerationRate,
                          scrollSensitivity),
                         (), (content, viewport))
};
BOOST_DESCRIBE_ENUM(ScrollRect::MovementType, Unrestricted, Elastic, Clamped)

} // namespace engine::ui
