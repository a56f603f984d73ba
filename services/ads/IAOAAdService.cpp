/*
 * Enters the app-open ad interface in the type registry, as an interface without a factory.
 */
#include "services/ads/IAOAAdService.h"

#include "engine/types/RegisterType.h"

namespace services {

ENGINE_REGISTER_TYPE(IAOAAdService, "Vusk.Ads.") {
    module.Interface<IAOAAdService>(names);
}

} // namespace services
