/*
 * Registers the tap screen's view as a component based on screens::BaseView; its presenter does
 * the work.
 */
#include "minigames/tap/Level26TapGrowBabyScreenView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace minigames {

ENGINE_REGISTER_TYPE(Level26TapGrowBabyScreenView, "Lumbrix.") {
    engine::content::RegisterComponent<Level26TapGrowBabyScreenView>(module, names).Base<screens::BaseView>();
}

} // namespace minigames
