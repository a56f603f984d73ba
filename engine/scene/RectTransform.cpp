#include "engine/scene/RectTransform.h"

namespace engine {

void RectTransform::SetOffsetMin(const Vector2& value) {
    const Vector2 offset = value - OffsetMin();
    sizeDelta -= offset;
    anchoredPosition += Vector2::Scale(offset, Vector2::One() - pivot);
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    const Vector2 offset = value - OffsetMax();
    sizeDelta += offset;
    anchoredPosition += Vector2::Scale(offset, pivot);
}

} // namespace engine
