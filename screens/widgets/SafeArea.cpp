/*
 * Converts the safe area from pixels to anchor fractions, once on waking and again when a frame's
 * check finds a new area.
 */
#include "screens/widgets/SafeArea.h"

#include "engine/content/RegisterComponent.h"
#include "engine/log/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Screen.h"
#include "engine/types/RegisterType.h"

namespace screens {

void SafeArea::Awake() {
    panel = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (panel == nullptr) {
        engine::Log::Error("Cannot apply safe area - no RectTransform found on " + GetSceneObject()->Name());
        // Removes the whole object, not just this component; panel stays null, which makes a later
        // Refresh do nothing.
        Destroy(GetSceneObject());
        return;
    }
    Refresh();
}

void SafeArea::Refresh() {
    if (panel == nullptr) return;
    const engine::Rect area = engine::Screen::SafeArea();
    if (area != lastSafeArea) ApplySafeArea(area);
}

void SafeArea::ApplySafeArea(engine::Rect r) {
    // Stored before the flags below rewrite r. Refresh compares with the raw area, so storing the
    // widened one would reapply it each frame.
    lastSafeArea = r;
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    if (!conformX) {
        r.x = 0.0f;
        r.width = width;
    }
    if (!conformY) {
        r.y = 0.0f;
        r.height = height;
    }
    panel->SetAnchorMin({r.x / width, r.y / height});
    // On a screen 2000 high, an area with y 100 and height 1800 gives y anchors of 0.05 and 0.95.
    panel->SetAnchorMax({(r.x + r.width) / width, (r.y + r.height) / height});
}

ENGINE_REGISTER_TYPE(SafeArea, "Corvale.") {
    engine::content::RegisterComponent<SafeArea>(module, names).Base<engine::Component>();
}

} // namespace screens
