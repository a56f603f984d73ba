#include "engine/ui/EventTrigger.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

void EventTrigger::Execute(EventTriggerType id, PointerEventData& eventData) {
    // A callback may add entries: walk by index over the entries there were.
    const std::size_t count = triggers.size();
    for (std::size_t i = 0; i < count && i < triggers.size(); ++i) {
        if (triggers[i].eventID != id) continue;
        const auto callback = triggers[i].callback;
        if (callback) callback(eventData);
    }
}

ENGINE_REGISTER_TYPE(EventTrigger, "Engine.UI.") {
    content::RegisterComponent<EventTrigger>(module, names).Base<Component>();
}

} // namespace engine::ui
