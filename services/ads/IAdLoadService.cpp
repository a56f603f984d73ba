/*
 * Enters the interface used for preloading ads in the type registry, without a factory.
 */
#include "services/ads/IAdLoadService.h"

#include "engine/types/RegisterType.h"

namespace services {

ENGINE_REGISTER_TYPE(IAdLoadService, "Vusk.Ads.") {
    module.Interface<IAdLoadService>(names);
}

} // namespace services
