/*
 * Registers the event interface and the core event classes with the engine's type system, each
 * class with the interface it implements.
 */
#include "services/analytics/CoreEvents.h"

#include "engine/types/RegisterType.h"

namespace services {

ENGINE_REGISTER_TYPE(IEvent, "Vusk.Analytics.") {
    module.Interface<IEvent>(names);
}
ENGINE_REGISTER_TYPE(GameLaunched, "Vusk.Analytics.") {
    module.Class<GameLaunched>(names).Interface<IEvent>();
}
// The base is named here as well as in the class declaration and its BOOST_DESCRIBE_CLASS line;
// the three have to agree when the hierarchy changes.
ENGINE_REGISTER_TYPE(SessionStarted, "Vusk.Analytics.") {
    module.Class<SessionStarted>(names).Base<GameLaunched>().Interface<IEvent>();
}
ENGINE_REGISTER_TYPE(Heartbeat, "Vusk.Analytics.") {
    module.Class<Heartbeat>(names).Interface<IEvent>();
}
ENGINE_REGISTER_TYPE(FocusIn, "Vusk.Analytics.") {
    module.Class<FocusIn>(names).Interface<IEvent>();
}
ENGINE_REGISTER_TYPE(FocusOut, "Vusk.Analytics.") {
    module.Class<FocusOut>(names).Interface<IEvent>();
}
ENGINE_REGISTER_TYPE(BannerShown, "Vusk.Analytics.") {
    module.Class<BannerShown>(names).Interface<IEvent>();
}
ENGINE_REGISTER_TYPE(AdsRevenueEvent, "Vusk.Analytics.") {
    module.Class<AdsRevenueEvent>(names).Interface<IEvent>();
}

} // namespace services
