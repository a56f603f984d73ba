/*
 * Enters the interface for showing a network's ads in the type registry, without a factory.
 */
#include "services/ads/IAdServices.h"

#include "engine/types/RegisterType.h"

namespace services {

ENGINE_REGISTER_TYPE(IAdServices, "Vusk.Ads.") {
    module.Interface<IAdServices>(names);
}

} // namespace services
