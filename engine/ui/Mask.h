#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {
class RectTransform;
}

namespace engine::ui {

// Clips the graphics below it to its rectangle: drawn, and hit. Its own graphic is drawn only
// with showMaskGraphic.
class Mask : public Component, public ICanvasRaycastFilter {
public:
    bool ShowMaskGraphic() const { return showMaskGraphic; }
    void SetShowMaskGraphic(bool value) { showMaskGraphic = value; }

    RectTransform* GetRectTransform() const;
    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

private:
    bool showMaskGraphic = true;

    BOOST_DESCRIBE_CLASS(Mask, (Component), (), (), (showMaskGraphic))
};

} // namespace engine::ui
