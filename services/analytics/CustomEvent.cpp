/*
 * Passes a custom event's properties to a parameter sink one by one in the map's order, and passes
 * nothing when there is no map.
 */
#include "services/analytics/CustomEvent.h"

#include "engine/types/RegisterType.h"

namespace services {

void CustomEvent::CollectParameters(IEventParameterSink& sink) const {
    if (!EventProperties) return;
    for (const auto& [name, value] : *EventProperties) sink.Add(name, value);
}

ENGINE_REGISTER_TYPE(CustomEvent, "Vusk.Analytics.") {
    module.Class<CustomEvent>(names).Interface<IEvent>();
}

} // namespace services
