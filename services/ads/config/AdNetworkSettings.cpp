/*
 * Registers AdNetworkSettings as abstract, since its pure virtual getters rule out instances.
 */
#include "services/ads/config/AdNetworkSettings.h"

#include "engine/types/RegisterType.h"

namespace services {

ENGINE_REGISTER_TYPE(AdNetworkSettings, "Vusk.Ads.") {
    module.Class<AdNetworkSettings>(names).Abstract();
}

} // namespace services
