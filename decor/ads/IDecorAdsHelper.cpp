/*
 * Enters the decor ads interface in the engine's type registry.
 */
#include "decor/ads/IDecorAdsHelper.h"

#include "engine/types/RegisterType.h"

namespace decor {

ENGINE_REGISTER_TYPE(IDecorAdsHelper, "Lumbrix.Decor.") { module.Interface<IDecorAdsHelper>(names); }

} // namespace decor
