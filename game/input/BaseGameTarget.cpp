/*
 * Registers the target both as a ComponentInjectable and under IGameTarget; OnCompleted is left to
 * the concrete targets.
 */
#include "game/input/BaseGameTarget.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace game {

ENGINE_REGISTER_TYPE(BaseGameTarget, "Lumbrix.") {
    engine::content::RegisterComponent<BaseGameTarget>(module, names)
        .Base<ComponentInjectable>()
        .Interface<IGameTarget>();
}

} // namespace game
