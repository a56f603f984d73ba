/*
 * Builds the per-platform id from its two values and registers the type with a factory.
 */
#include "services/ads/CrossPlatformId.h"

#include "engine/types/RegisterType.h"

#include <utility>

namespace services {

// The iOS value comes first; both arguments are strings, so swapping them compiles and Id() would
// return the iOS one.
CrossPlatformId::CrossPlatformId(std::string iOSId, std::string androidId)
    : mIosId(std::move(iOSId)), mAndroidId(std::move(androidId)) {}

ENGINE_REGISTER_TYPE(CrossPlatformId, "Vusk.Ads.") {
    module.Class<CrossPlatformId>(names).Factory();
}

} // namespace services
