/*
 * Registers AdMobSettings with a factory and with AdNetworkSettings as its base.
 */
#include "services/ads/config/AdMobSettings.h"

#include "engine/types/RegisterType.h"

namespace services {

ENGINE_REGISTER_TYPE(AdMobSettings, "Vusk.Ads.") {
    module.Class<AdMobSettings>(names).Base<AdNetworkSettings>().Factory();
}

} // namespace services
