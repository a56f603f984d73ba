/*
 * Registers IronSourceSettings with a factory and with AdNetworkSettings as its base.
 */
#include "services/ads/config/IronSourceSettings.h"

#include "engine/types/RegisterType.h"

namespace services {

ENGINE_REGISTER_TYPE(IronSourceSettings, "Vusk.Ads.") {
    module.Class<IronSourceSettings>(names).Base<AdNetworkSettings>().Factory();
}

} // namespace services
