/*
 * Registers Dictionary_AdPlacement_AdId with a factory; its dictionary base is not named in this
 * registration.
 */
#include "services/ads/config/Dictionary_AdPlacement_AdId.h"

#include "engine/types/RegisterType.h"

namespace services {

ENGINE_REGISTER_TYPE(Dictionary_AdPlacement_AdId, "Vusk.Ads.") {
    module.Class<Dictionary_AdPlacement_AdId>(names).Factory();
}

} // namespace services
