/*
 * Registers the in-game provider interface with the type registry and links it to IRemoteConfig.
 */
#include "services/remoteconfig/IInGameRemoteConfig.h"

#include "engine/types/RegisterType.h"

namespace services {

ENGINE_REGISTER_TYPE(IInGameRemoteConfig, "Corvale.") {
    module.Interface<IInGameRemoteConfig>(names).Interface<IRemoteConfig>();
}

} // namespace services
