/*
 * Makes the revenue tracker marker known to the type registry, so that classes can be looked up by
 * it.
 */
#include "services/ads/IAdRevenueTracker.h"

#include "engine/types/RegisterType.h"

namespace services {

ENGINE_REGISTER_TYPE(IAdRevenueTracker, "Vusk.Ads.") {
    module.Interface<IAdRevenueTracker>(names);
}

} // namespace services
