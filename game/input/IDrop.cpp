/*
 * Registers the drop interface as an extension of ITouchTarget.
 */
#include "game/input/IDrop.h"

#include "engine/types/RegisterType.h"

namespace game {

ENGINE_REGISTER_TYPE(IDrop, "Lumbrix.") {
    module.Interface<IDrop>(names).Interface<ITouchTarget>();
}

} // namespace game
