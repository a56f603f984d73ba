#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Transform.h"

namespace engine {

// The Transform of a UI object: where its rectangle sits in the parent's rectangle. Anchors and
// pivot are fractions of the parent's and its own rectangle; sizeDelta is the size beyond the
// anchors' span; offsets are the rectangle's corners relative to the anchors. This is the data
// only: laying rectangles out is the UI's work, which extends this class.
class RectTransform : public Transform {
public:
    Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(const Vector2& value) { anchorMin = value; }
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(const Vector2& value) { anchorMax = value; }
    Vector2 Pivot() const { return pivot; }
    void SetPivot(const Vector2& value) { pivot = value; }
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(const Vector2& value) { sizeDelta = value; }
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(const Vector2& value) { anchoredPosition = value; }

    // The lower-left corner relative to the lower-left anchor.
    Vector2 OffsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }
    // Moves the lower-left corner and keeps the upper-right one.
    void SetOffsetMin(const Vector2& value);
    // The upper-right corner relative to the upper-right anchor.
    Vector2 OffsetMax() const { return anchoredPosition + Vector2::Scale(sizeDelta, Vector2::One() - pivot); }
    void SetOffsetMax(const Vector2& value);

private:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 anchoredPosition;

    BOOST_DESCRIBE_CLASS(RectTransform, (Transform), (), (), (anchorMin, anchorMax, pivot, sizeDelta,
                                                              anchoredPosition))
};

} // namespace engine
