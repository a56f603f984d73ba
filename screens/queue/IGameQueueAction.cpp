/*
 * Registers the queue action type as an interface, without adding behaviour.
 */
#include "screens/queue/IGameQueueAction.h"

#include "engine/types/RegisterType.h"

namespace screens {

ENGINE_REGISTER_TYPE(IGameQueueAction, "Corvale.") {
    module.Interface<IGameQueueAction>(names);
}

} // namespace screens
