/*
 * Moves the given strings into a new ad description and registers the type under the "Vusk.Ads."
 * prefix with a factory, which the class's default constructor makes possible.
 */
#include "services/ads/AdInfo.h"

#include "engine/types/RegisterType.h"

#include <utility>

namespace services {

AdInfo::AdInfo(std::string adPlatform, std::string adUnitId, std::string adFormat, std::string adSource,
               std::string adSourceUnitId, double value, std::string currency)
    : AdPlatform(std::move(adPlatform)), AdUnitId(std::move(adUnitId)), AdFormat(std::move(adFormat)),
      AdSource(std::move(adSource)), AdSourceUnitId(std::move(adSourceUnitId)), Value(value),
      Currency(std::move(currency)) {}

ENGINE_REGISTER_TYPE(AdInfo, "Vusk.Ads.") {
    module.Class<AdInfo>(names).Factory();
}

} // namespace services
