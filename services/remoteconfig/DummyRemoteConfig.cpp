/*
 * Registers DummyRemoteConfig under IRemoteConfig, with a factory to create it.
 */
#include "services/remoteconfig/DummyRemoteConfig.h"

#include "engine/types/RegisterType.h"

namespace services {

ENGINE_REGISTER_TYPE(DummyRemoteConfig, "Corvale.") {
    module.Class<DummyRemoteConfig>(names).Interface<IRemoteConfig>().Factory();
}

} // namespace services
