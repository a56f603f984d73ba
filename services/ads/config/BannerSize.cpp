/*
 * Registers BannerSize with a factory and names no base.
 */
#include "services/ads/config/BannerSize.h"

#include "engine/types/RegisterType.h"

namespace services {

ENGINE_REGISTER_TYPE(BannerSize, "Vusk.Ads.") {
    module.Class<BannerSize>(names).Factory();
}

} // namespace services
