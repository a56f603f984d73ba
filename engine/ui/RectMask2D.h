#pragma once

#include "engine/math/Vector4.h"
#include "engine/scene/Component.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {
class RectTransform;
}

namespace engine::ui {

// Clips the graphics below it to its rectangle shrunk by padding (left, bottom, right, top),
// without a graphic of its own.
class RectMask2D : public Component, public ICanvasRaycastFilter {
public:
    const Vector4& Padding() const { return padding; }
    void SetPadding(const Vector4& value) { padding = value; }

    RectTransform* GetRectTransform() const;
    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

private:
    Vector4 padding;

    BOOST_DESCRIBE_CLASS(RectMask2D, (Component), (), (), (padding))
};

} // namespace engine::ui
