/*
 * Registers the button press record under "Pellix." and exposes it as an IEvent.
 */
#include "template/analytics/PellixEvents.h"

#include "engine/types/RegisterType.h"

namespace game_template::Pellix {

ENGINE_REGISTER_TYPE(ButtonClick, "Pellix.") {
    module.Class<ButtonClick>(names).Interface<services::IEvent>();
}

} // namespace game_template::Pellix
