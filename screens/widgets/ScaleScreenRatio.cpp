/*
 * Sets a canvas scaler's match value from the screen's aspect ratio at the moment of waking.
 */
#include "screens/widgets/ScaleScreenRatio.h"

#include "engine/content/RegisterComponent.h"
#include "engine/log/Log.h"
#include "engine/scene/Screen.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/CanvasScaler.h"

namespace screens {

void ScaleScreenRatio::Awake() {
    auto* scaler = GetComponent<engine::ui::CanvasScaler>();
    if (scaler == nullptr) {
        engine::Log::Error("ScaleScreenRatio needs a CanvasScaler on " + GetSceneObject()->Name());
        return;
    }
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    const float ratio = static_cast<float>(width) / static_cast<float>(height);
    // A square screen takes the portrait threshold.
    const float threshold = width > height ? LandscapeStandardScreenRatio : PortraitStandardScreenRatio;
    // 1920 by 1080 gives about 1.78, under 1.8, so 0 (width); 1080 by 1920 gives 0.5625, over
    // 0.56, so 1 (height).
    scaler->matchWidthOrHeight = ratio >= threshold ? 1.0f : 0.0f;
}

ENGINE_REGISTER_TYPE(ScaleScreenRatio, "Corvale.") {
    engine::content::RegisterComponent<ScaleScreenRatio>(module, names).Base<engine::Component>();
}

} // namespace screens
