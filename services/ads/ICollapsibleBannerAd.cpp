/*
 * Enters the collapsible banner interface in the type registry, without a factory.
 */
#include "services/ads/ICollapsibleBannerAd.h"

#include "engine/types/RegisterType.h"

namespace services {

ENGINE_REGISTER_TYPE(ICollapsibleBannerAd, "Vusk.Ads.") {
    module.Interface<ICollapsibleBannerAd>(names);
}

} // namespace services
