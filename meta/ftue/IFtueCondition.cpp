/*
 * Registers the IFtueCondition interface by name with the engine's type registry.
 */
#include "meta/ftue/IFtueCondition.h"

#include "engine/types/RegisterType.h"

namespace meta {

ENGINE_REGISTER_TYPE(IFtueCondition, "OrvaneStudio.Lumbrix.FTUE.") {
    module.Interface<IFtueCondition>(names);
}

} // namespace meta
