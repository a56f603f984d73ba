/*
 * Registers the local-data base with the type system as an interface.
 */
#include "foundation/userdata/ILocalData.h"

#include "engine/types/RegisterType.h"

namespace foundation {

ENGINE_REGISTER_TYPE(ILocalData, "Corvale.") {
    module.Interface<ILocalData>(names);
}

} // namespace foundation
