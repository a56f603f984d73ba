/*
 * Registers the drag interface as an extension of ITouchTarget.
 */
#include "game/input/IDrag.h"

#include "engine/types/RegisterType.h"

namespace game {

ENGINE_REGISTER_TYPE(IDrag, "Lumbrix.") {
    module.Interface<IDrag>(names).Interface<ITouchTarget>();
}

} // namespace game
