/*
 * Enters the empty native ads interface in the type registry, without a factory.
 */
#include "services/ads/INativeAdsService.h"

#include "engine/types/RegisterType.h"

namespace services {

ENGINE_REGISTER_TYPE(INativeAdsService, "Vusk.Ads.") {
    module.Interface<INativeAdsService>(names);
}

} // namespace services
