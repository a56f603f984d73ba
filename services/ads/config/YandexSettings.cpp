/*
 * Registers YandexSettings with AdNetworkSettings as its base and with a factory.
 */
#include "services/ads/config/YandexSettings.h"

#include "engine/types/RegisterType.h"

namespace services {

ENGINE_REGISTER_TYPE(YandexSettings, "Vusk.Ads.") {
    module.Class<YandexSettings>(names).Base<AdNetworkSettings>().Factory();
}

} // namespace services
