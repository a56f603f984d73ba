/*
 * Registers the two level records with the type registry under "Orvane.", each exposed as an
 * IEvent.
 */
#include "template/analytics/OrvaneEvents.h"

#include "engine/types/RegisterType.h"

namespace game_template::Orvane {

ENGINE_REGISTER_TYPE(LevelStart, "Orvane.") {
    module.Class<LevelStart>(names).Interface<services::IEvent>();
}
ENGINE_REGISTER_TYPE(LevelEnd, "Orvane.") {
    module.Class<LevelEnd>(names).Interface<services::IEvent>();
}

} // namespace game_template::Orvane
