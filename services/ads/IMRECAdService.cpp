/*
 * Enters the interface for on-screen MRECs in the type registry, without a factory.
 */
#include "services/ads/IMRECAdService.h"

#include "engine/types/RegisterType.h"

namespace services {

ENGINE_REGISTER_TYPE(IMRECAdService, "Vusk.Ads.") {
    module.Interface<IMRECAdService>(names);
}

} // namespace services
