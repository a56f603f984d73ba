#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine::ui {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
BOOST_DESCRIBE_ENUM(ScaleMode, ConstantPixelSize, ScaleWithScreenSize)
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
BOOST_DESCRIBE_ENUM(ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink)

// Sets its canvas's scale factor from the screen each UI frame. ScaleWithScreenSize with
// MatchWidthOrHeight blends the width and height ratios to the reference resolution in log
// space (0 = match the width, 1 = the height), so a half-way match of a screen twice as wide and
// as tall as the reference scales by 2, not by the arithmetic mean of the ratios.
class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    // Sprite pixels per reference unit: an Image's preferred size is its sprite's pixel size
    // times referencePixelsPerUnit over the sprite's pixelsPerUnit.
    float referencePixelsPerUnit = 100.0f;

    // The scale factor for a screen of this size.
    float ScaleFactorFor(const Vector2& screen) const;
    // Applies it to the canvas on this object.
    void Handle();

protected:
    void OnEnable() override { Handle(); }

private:
    BOOST_DESCRIBE_CLASS(CanvasScaler, (Component),
                         (uiScaleMode, scaleFactor, referenceResolution, screenMatchMode, matchWidthOrHeight,
                          referencePixelsPerUnit),
                         (), ())
};

} // namespace engine::ui
