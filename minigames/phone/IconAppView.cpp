/*
 * Relays a slot's pointer drags as its own actions, filtered by the kind it holds. BindEvent
 * resets that kind and adds the entries to a trigger made on demand; RemoveAllEvent empties the
 * trigger again.
 */
#include "minigames/phone/IconAppView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/RegisterType.h"
#include "game/helpers/ExtensionMethods.h"

namespace minigames {

using engine::ui::EventTriggerType;
using engine::ui::PointerEventData;

void IconAppView::Awake() { Trigger(); }

engine::ui::EventTrigger& IconAppView::Trigger() {
    if (!eventTrigger) eventTrigger = GetSceneObject()->AddComponent<engine::ui::EventTrigger>();
    return *eventTrigger;
}

void IconAppView::BindEvent() {
    // Binding puts the slot back to its template kind, so a kind set earlier is lost.
    iconApp = initialIconApp;
    auto& trigger = Trigger();
    game::ExtensionMethods::AddEventEntry(trigger, EventTriggerType::BeginDrag, [this](PointerEventData& data) {
        // The kind is read when the event fires, not when it is bound, so a slot that has since
        // become empty starts no drag.
        if (iconApp != IconApp::AddIcon) BeginDrag.Invoke(*this, data);
    });
    game::ExtensionMethods::AddEventEntry(trigger, EventTriggerType::Drag,
                                          [this](PointerEventData& data) { Drag.Invoke(*this, data); });
    game::ExtensionMethods::AddEventEntry(trigger, EventTriggerType::EndDrag, [this](PointerEventData& data) {
        if (iconApp != IconApp::AddIcon) EndDrag.Invoke(*this, data);
    });
}

void IconAppView::RemoveAllEvent() {
    if (eventTrigger) eventTrigger->triggers.clear();
}

ENGINE_REGISTER_TYPE(IconAppView, "Lumbrix.") {
    engine::content::RegisterComponent<IconAppView>(module, names).Base<engine::Component>();
}

} // namespace minigames
