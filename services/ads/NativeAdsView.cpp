/*
 * Registers the native ad view through the component helper, with engine::Component named as its
 * base.
 */
#include "services/ads/NativeAdsView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace services {

ENGINE_REGISTER_TYPE(NativeAdsView, "Vusk.Ads.") {
    engine::content::RegisterComponent<NativeAdsView>(module, names).Base<engine::Component>();
}

} // namespace services
