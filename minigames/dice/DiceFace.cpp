/*
 * Registers DiceFace as a component on top of engine::Component; it adds no behaviour here.
 */
#include "minigames/dice/DiceFace.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace minigames {

ENGINE_REGISTER_TYPE(DiceFace, "Lumbrix.") {
    engine::content::RegisterComponent<DiceFace>(module, names).Base<engine::Component>();
}

} // namespace minigames
