/*
 * Registers IBreakAdsLeadIn in the type module as an interface.
 */
#include "template/ads/IBreakAdsLeadIn.h"

#include "engine/types/RegisterType.h"

namespace game_template {

ENGINE_REGISTER_TYPE(IBreakAdsLeadIn, "Qentro.") { module.Interface<IBreakAdsLeadIn>(names); }

} // namespace game_template
