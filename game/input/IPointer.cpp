/*
 * Registers the tap interface as an extension of ITouchTarget.
 */
#include "game/input/IPointer.h"

#include "engine/types/RegisterType.h"

namespace game {

ENGINE_REGISTER_TYPE(IPointer, "Lumbrix.") {
    module.Interface<IPointer>(names).Interface<ITouchTarget>();
}

} // namespace game
