/*
 * Gives a popup tab its click listener and its selected look. The tab does not track selection
 * itself: the popup presenter calls SetActive on each tab at every refresh.
 */
#include "meta/quest/ui/QentroQuestPopupTabButton.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/Button.h"

namespace meta {

void QentroQuestPopupTabButton::AddOnLick(std::function<void()> action) {
    // On an object without a button the action is silently dropped.
    if (auto* button = GetComponent<engine::ui::Button>()) listeners.Add(button->OnClick().Subscribe(std::move(action)));
}

void QentroQuestPopupTabButton::SetActive(bool active) {
    for (const auto& object : activeObjects) {
        if (object) object->SetActive(active);
    }
    for (const auto& object : inactiveObjects) {
        if (object) object->SetActive(!active);
    }
}

ENGINE_REGISTER_TYPE(QentroQuestPopupTabButton, "OrvaneStudio.Lumbrix.Quests.UI.") {
    engine::content::RegisterComponent<QentroQuestPopupTabButton>(module, names).Base<engine::Component>();
}

} // namespace meta
