/*
 * Registers PizzaTray as a plain component, so level content can carry it.
 */
#include "minigames/tasks/PizzaTray.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace minigames {

ENGINE_REGISTER_TYPE(PizzaTray, "Lumbrix.") {
    engine::content::RegisterComponent<PizzaTray>(module, names).Base<engine::Component>();
}

} // namespace minigames
