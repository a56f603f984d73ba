/*
 * Turns the screen size into a scale factor and hands it to the root canvas on the same object.
 * Only the factor changes here; the canvas's rectangle follows at its next UpdateRect.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/content/RegisterComponent.h"
#include "engine/scene/Screen.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float CanvasScaler::ScaleFactorFor(const Vector2& screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // A degenerate reference resolution gives no ratio: keep the pixels as they are.
    if (!(referenceResolution.x > 0.0f) || !(referenceResolution.y > 0.0f)) return 1.0f;
    const float widthRatio = screen.x / referenceResolution.x;
    const float heightRatio = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
    case ScreenMatchMode::MatchWidthOrHeight: {
        // A 1600x600 screen against 800x600 has log ratios 1 and 0; a match of 0.5 blends them to
        // 0.5, giving a scale of about 1.41.
        const float blend = Mathf::Lerp(std::log2(widthRatio), std::log2(heightRatio), matchWidthOrHeight);
        return std::exp2(blend);
    }
    case ScreenMatchMode::Expand:
        // For that same screen the smaller ratio is 1, leaving 1600x600 units, so the reference
        // area still fits. Shrink would take 2 and leave 800x300.
        return std::min(widthRatio, heightRatio);
    case ScreenMatchMode::Shrink:
        return std::max(widthRatio, heightRatio);
    }
    return 1.0f;
}

void CanvasScaler::Handle() {
    auto* canvas = GetComponent<Canvas>();
    if (canvas == nullptr || !canvas->IsRootCanvas()) return;
    canvas->SetScaleFactor(
        ScaleFactorFor({static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}));
}

ENGINE_REGISTER_TYPE(CanvasScaler, "Engine.UI.") {
    content::RegisterComponent<CanvasScaler>(module, names).Base<Component>();
}

} // namespace engine::ui
