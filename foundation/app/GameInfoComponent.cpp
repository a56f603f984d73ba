#include "foundation/app/GameInfoComponent.h"

#include "engine/scene/SceneObject.h"
#include "foundation/app/GameVersion.h"

#include <string>

namespace foundation {

void GameInfoComponent::Start() {
    gameInfoText = GetComponent<engine::ui::Text>();
    gameInfoText->SetText(std::string(GameVersion::FullInfo));
    GetSceneObject()->SetActive(false);
}

} // namespace foundation
