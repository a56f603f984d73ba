/*
 * Registers the state interface with the type system, nothing more.
 */
#include "template/statemachine/IState.h"

#include "engine/types/RegisterType.h"

namespace game_template {

ENGINE_REGISTER_TYPE(IState, "Qentro.") {
    module.Interface<IState>(names);
}

} // namespace game_template
