/*
 * Registers the marker directly on engine::Component; with its described lists empty, only its
 * presence on an object tells anything.
 */
#include "game/helpers/AutoTriggerCollide.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace game {

ENGINE_REGISTER_TYPE(AutoTriggerCollide, "Lumbrix.") {
    engine::content::RegisterComponent<AutoTriggerCollide>(module, names).Base<engine::Component>();
}

} // namespace game
