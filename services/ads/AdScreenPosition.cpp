/*
 * Reads the bottom-centre anchor from the safe area, so a width of 1080 gives (540, 0), and
 * registers the type.
 */
#include "services/ads/AdScreenPosition.h"

#include "engine/scene/Screen.h"
#include "engine/types/RegisterType.h"

namespace services {

AdScreenPosition AdScreenPosition::BottomCenter() {
    return {engine::Screen::SafeArea().width / 2.0f, 0.0f};
}

ENGINE_REGISTER_TYPE(AdScreenPosition, "Vusk.Ads.") {
    module.Class<AdScreenPosition>(names).Factory();
}

} // namespace services
