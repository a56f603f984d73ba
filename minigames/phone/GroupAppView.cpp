/*
 * Turns a pointer drop on the group's object into its Drop action, passing the group and the
 * pointer data to the listeners.
 */
#include "minigames/phone/GroupAppView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/RegisterType.h"
#include "game/helpers/ExtensionMethods.h"

namespace minigames {

void GroupAppView::Awake() { Trigger(); }

engine::ui::EventTrigger& GroupAppView::Trigger() {
    // Created on first use, so BindEvent also works before Awake has run.
    if (!eventTrigger) eventTrigger = GetSceneObject()->AddComponent<engine::ui::EventTrigger>();
    return *eventTrigger;
}

void GroupAppView::BindEvent() {
    game::ExtensionMethods::AddEventEntry(Trigger(), engine::ui::EventTriggerType::Drop,
                                          [this](engine::ui::PointerEventData& data) { Drop.Invoke(*this, data); });
}

void GroupAppView::RemoveAllEvent() {
    // Clears the trigger's whole list, including entries added elsewhere; listeners on Drop stay.
    if (eventTrigger) eventTrigger->triggers.clear();
}

ENGINE_REGISTER_TYPE(GroupAppView, "Lumbrix.") {
    engine::content::RegisterComponent<GroupAppView>(module, names).Base<engine::Component>();
}

} // namespace minigames
