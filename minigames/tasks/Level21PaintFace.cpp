/*
 * Registers Level21PaintFace with its base and as injectable; the class adds no behaviour, so the
 * base controller's runs unchanged.
 */
#include "minigames/tasks/Level21PaintFace.h"

#include "engine/content/RegisterComponent.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"

namespace minigames {

ENGINE_REGISTER_TYPE(Level21PaintFace, "Lumbrix.") {
    engine::content::RegisterComponent<Level21PaintFace>(module, names).Base<game::BaseActionGameplayController>();
    engine::di::Injectable<Level21PaintFace>();
}

} // namespace minigames
