/*
 * Registers the preload timing events by name as IEvent types, with the three format events also
 * naming PreLoadEvent as their base.
 */
#include "services/ads/preload/PreLoadEvent.h"

#include "engine/types/RegisterType.h"

namespace services {

ENGINE_REGISTER_TYPE(PreLoadEvent, "Vusk.Ads.") {
    module.Class<PreLoadEvent>(names).Interface<IEvent>();
}
ENGINE_REGISTER_TYPE(PreLoadInter, "Vusk.Ads.") {
    module.Class<PreLoadInter>(names).Base<PreLoadEvent>().Interface<IEvent>();
}
ENGINE_REGISTER_TYPE(PreLoadReward, "Vusk.Ads.") {
    module.Class<PreLoadReward>(names).Base<PreLoadEvent>().Interface<IEvent>();
}
ENGINE_REGISTER_TYPE(PreLoadAOA, "Vusk.Ads.") {
    module.Class<PreLoadAOA>(names).Base<PreLoadEvent>().Interface<IEvent>();
}

} // namespace services
