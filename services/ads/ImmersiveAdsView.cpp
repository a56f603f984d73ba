/*
 * Registers the empty immersive ad view through the component helper, with engine::Component named
 * as its base.
 */
#include "services/ads/ImmersiveAdsView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace services {

ENGINE_REGISTER_TYPE(ImmersiveAdsView, "Vusk.Ads.") {
    engine::content::RegisterComponent<ImmersiveAdsView>(module, names).Base<engine::Component>();
}

} // namespace services
