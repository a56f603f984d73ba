/*
 * Defines an ad unit id that trims its Android value on each read and leaves the stored string as
 * it was given.
 */
#include "services/ads/AdId.h"

#include "engine/types/RegisterType.h"
#include "services/ads/Util.h"

#include <utility>

namespace services {

AdId::AdId(std::string iOSId, std::string androidId) : CrossPlatformId(std::move(iOSId), std::move(androidId)) {}

std::string AdId::AndroidId() const { return Util::AutoTrimId(mAndroidId); }

ENGINE_REGISTER_TYPE(AdId, "Vusk.Ads.") {
    module.Class<AdId>(names).Base<CrossPlatformId>().Factory();
}

} // namespace services
