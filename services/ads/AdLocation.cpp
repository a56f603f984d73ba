/*
 * Registers the location type under the "Vusk.Ads." prefix, with a factory.
 */
#include "services/ads/AdLocation.h"

#include "engine/types/RegisterType.h"

namespace services {

ENGINE_REGISTER_TYPE(AdLocation, "Vusk.Ads.") {
    module.Class<AdLocation>(names).Factory();
}

} // namespace services
