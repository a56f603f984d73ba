/*
 * Writes the build string into a UI text once, then hides the object.
 */
#include "foundation/app/GameInfoComponent.h"

#include "engine/content/RegisterComponent.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/RegisterType.h"
#include "foundation/app/GameVersion.h"

#include <string>

namespace foundation {

void GameInfoComponent::Start() {
    gameInfoText = GetComponent<engine::ui::Text>();
    gameInfoText->SetText(std::string(GameVersion::FullInfo));
    // Comes last, so the text is already in place whenever something activates the object again.
    GetSceneObject()->SetActive(false);
}

ENGINE_REGISTER_TYPE(GameInfoComponent, "Corvale.") {
    engine::content::RegisterComponent<GameInfoComponent>(module, names).Base<engine::Component>();
}

} // namespace foundation
