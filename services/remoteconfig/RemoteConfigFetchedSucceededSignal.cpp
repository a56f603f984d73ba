/*
 * Registers the signal class, together with a factory, in the engine's type registry.
 */
#include "services/remoteconfig/RemoteConfigFetchedSucceededSignal.h"

#include "engine/types/RegisterType.h"

namespace services {

ENGINE_REGISTER_TYPE(RemoteConfigFetchedSucceededSignal, "Corvale.") {
    module.Class<RemoteConfigFetchedSucceededSignal>(names).Factory();
}

} // namespace services
