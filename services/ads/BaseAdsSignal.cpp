/*
 * Enters the common ad signal in the type registry as a class with a factory.
 */
#include "services/ads/BaseAdsSignal.h"

#include "engine/types/RegisterType.h"

namespace services {

ENGINE_REGISTER_TYPE(BaseAdsSignal, "Vusk.Ads.") {
    module.Class<BaseAdsSignal>(names).Factory();
}

} // namespace services
