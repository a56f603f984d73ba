/*
 * Completes a spot on contact: the trigger marks it, tells the listeners, plays a sound if there
 * is an audio service and hides the object.
 */
#include "minigames/tasks/Level30TargetView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/RegisterType.h"

#include <utility>

namespace minigames {

void Level30TargetView::Construct(std::shared_ptr<foundation::IAudioService> audioService) {
    this->audioService = std::move(audioService);
}

void Level30TargetView::OnTriggerEnter(engine::Collider& /*other*/) {
    // Set before the event, so a listener that reads the flag already finds this spot done.
    isCompleted = true;
    OnCleaned.Invoke(*this);
    if (audioService != nullptr) audioService->PlaySound("SFX_Clean", false, 1.0f, 1.0f);
    GetSceneObject()->SetActive(false);
}

ENGINE_REGISTER_TYPE(Level30TargetView, "Lumbrix.") {
    engine::content::RegisterComponent<Level30TargetView>(module, names).Base<game::BaseGameTarget>();
    engine::di::Injectable<Level30TargetView>();
}

} // namespace minigames
