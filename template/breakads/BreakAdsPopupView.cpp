/*
 * Registers the popup view as a component based on BaseView, so content can refer to it by type.
 */
#include "template/breakads/BreakAdsPopupView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace game_template {

ENGINE_REGISTER_TYPE(BreakAdsPopupView, "Qentro.") {
    engine::content::RegisterComponent<BreakAdsPopupView>(module, names).Base<screens::BaseView>();
}

} // namespace game_template
