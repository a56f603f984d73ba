/*
 * Shows and plays a gift box's opening timeline, then marks the box as opened.
 */
#include "minigames/pick/BoxPointerTarget.h"

#include "engine/content/RegisterComponent.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/RegisterType.h"

namespace minigames {

void BoxPointerTarget::OpenBox() {
    // Activated first, so that Play runs on an active object. An earlier opening is not checked
    // for here.
    openBoxTimeline->GetSceneObject()->SetActive(true);
    openBoxTimeline->Play();
    hasOpenedBox = true;
}

ENGINE_REGISTER_TYPE(BoxPointerTarget, "Lumbrix.") {
    engine::content::RegisterComponent<BoxPointerTarget>(module, names)
        .Base<game::EngineActionPointerTargetView>();
}

} // namespace minigames
