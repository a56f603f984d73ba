/*
 * Enters the prefab-cloning interface in the type registry under its registered names.
 */
#include "foundation/di/IPrefabInstantiator.h"

#include "engine/types/RegisterType.h"

namespace foundation {

ENGINE_REGISTER_TYPE(IPrefabInstantiator, "Corvale.") {
    module.Interface<IPrefabInstantiator>(names);
}

} // namespace foundation
