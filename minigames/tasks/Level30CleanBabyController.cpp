/*
 * Registers Level30CleanBabyController with its base and as injectable; it overrides nothing, so
 * starting and ending the level are the base's.
 */
#include "minigames/tasks/Level30CleanBabyController.h"

#include "engine/content/RegisterComponent.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"

namespace minigames {

ENGINE_REGISTER_TYPE(Level30CleanBabyController, "Lumbrix.") {
    engine::content::RegisterComponent<Level30CleanBabyController>(module, names)
        .Base<game::BaseActionGameplayController>();
    engine::di::Injectable<Level30CleanBabyController>();
}

} // namespace minigames
