#include "game/controllers/CharacterClotheController.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

#include <algorithm>

namespace game {

void CharacterClotheController::ChangeCloth(const std::string& cloth) {
    if (cloth.empty()) return;
    const auto named = [&cloth](const CharacterClothePartController& outfit) { return outfit.clothesName == cloth; };
    if (std::none_of(clotheParts.begin(), clotheParts.end(), named)) return;
    for (const auto& outfit : clotheParts) {
        const bool chosen = named(outfit);
        if (chosen) currentParts = outfit.parts;
        outfit.SetActive(chosen);
    }
}

ENGINE_REGISTER_TYPE(CharacterClotheController, "Lumbrix.") {
    engine::content::RegisterComponent<CharacterClotheController>(module, names)
        .Base<engine::Component>()
        .Operation("ChangeCloth", &CharacterClotheController::ChangeCloth);
}

} // namespace game
