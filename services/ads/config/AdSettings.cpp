/*
 * Registers AdSettings with a factory and names no base.
 */
#include "services/ads/config/AdSettings.h"

#include "engine/types/RegisterType.h"

namespace services {

ENGINE_REGISTER_TYPE(AdSettings, "Vusk.Ads.") {
    module.Class<AdSettings>(names).Factory();
}

} // namespace services
