/*
 * Enters the class of placement names in the engine's type registry.
 */
#include "decor/ads/DecorAdsPlacement.h"

#include "engine/types/RegisterType.h"

namespace decor {

ENGINE_REGISTER_TYPE(DecorAdsPlacement, "Lumbrix.Decor.") { module.Class<DecorAdsPlacement>(names); }

} // namespace decor
