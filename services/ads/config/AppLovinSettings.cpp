/*
 * Registers AppLovinSettings with a factory and with AdNetworkSettings as its base.
 */
#include "services/ads/config/AppLovinSettings.h"

#include "engine/types/RegisterType.h"

namespace services {

ENGINE_REGISTER_TYPE(AppLovinSettings, "Vusk.Ads.") {
    module.Class<AppLovinSettings>(names).Base<AdNetworkSettings>().Factory();
}

} // namespace services
