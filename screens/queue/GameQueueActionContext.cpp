/*
 * Resolves the key a screen is queued under. A non-empty location is returned unchecked, so it may
 * name a screen that is not active yet; only an empty one reads the screen manager.
 */
#include "screens/queue/GameQueueActionContext.h"

#include "engine/core/Exceptions.h"
#include "engine/types/RegisterType.h"

namespace screens {

std::string GameQueueActionContext::GetCurrentLocation(const std::string& location) const {
    if (!location.empty()) return location;
    const auto& screen = screenManager->CurrentActiveScreen().Value();
    if (screen == nullptr) {
        throw engine::InvalidOperationException("There is no active screen to queue the action at.");
    }
    return screen->ScreenId();
}

ENGINE_REGISTER_TYPE(GameQueueActionContext, "Corvale.") {
    module.Class<GameQueueActionContext>(names);
}

} // namespace screens
