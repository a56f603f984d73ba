/*
 * Registers CustomCappingTime with a factory and names no base.
 */
#include "services/ads/config/CustomCappingTime.h"

#include "engine/types/RegisterType.h"

namespace services {

ENGINE_REGISTER_TYPE(CustomCappingTime, "Vusk.Ads.") {
    module.Class<CustomCappingTime>(names).Factory();
}

} // namespace services
