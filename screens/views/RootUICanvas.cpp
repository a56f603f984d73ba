/*
 * Gives a canvas fallback roots when it wakes, and registers the component.
 */
#include "screens/views/RootUICanvas.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace screens {

void RootUICanvas::Awake() {
    // The camera has no fallback, so UICamera() can still be null.
    for (auto* root : {&rootUIShowTransform, &rootUIClosedTransform, &rootUIOverlayTransform}) {
        if (!*root) *root = GetTransform();
    }
}

ENGINE_REGISTER_TYPE(RootUICanvas, "Corvale.") {
    engine::content::RegisterComponent<RootUICanvas>(module, names).Base<engine::Component>();
}

} // namespace screens
