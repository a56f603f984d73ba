#include "foundation/log/ILogService.h"

#include "engine/types/RegisterType.h"

namespace foundation {

// Registered without a factory, since an abstract interface cannot be constructed.
ENGINE_REGISTER_TYPE(ILogService, "Corvale.") {
    module.Interface<ILogService>(names);
}

} // namespace foundation
