/*
 * Enters the hook for scope disposal in the type registry as an interface.
 */
#include "foundation/di/ILateDisposable.h"

#include "engine/types/RegisterType.h"

namespace foundation {

ENGINE_REGISTER_TYPE(ILateDisposable, "Corvale.") {
    module.Interface<ILateDisposable>(names);
}

} // namespace foundation
