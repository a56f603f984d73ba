/*
 * Registers Dictionary_AdPlacement_CappingTime with a factory; its dictionary base is not named in
 * this registration.
 */
#include "services/ads/config/Dictionary_AdPlacement_CappingTime.h"

#include "engine/types/RegisterType.h"

namespace services {

ENGINE_REGISTER_TYPE(Dictionary_AdPlacement_CappingTime, "Vusk.Ads.") {
    module.Class<Dictionary_AdPlacement_CappingTime>(names).Factory();
}

} // namespace services
