/*
 * Registers the popup view as a component based on screens::BaseView, so that content can carry
 * it; it adds no behaviour.
 */
#include "minigames/tap/Level15TapPercentTimeLinePopupView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace minigames {

ENGINE_REGISTER_TYPE(Level15TapPercentTimeLinePopupView, "Lumbrix.") {
    engine::content::RegisterComponent<Level15TapPercentTimeLinePopupView>(module, names).Base<screens::BaseView>();
}

} // namespace minigames
