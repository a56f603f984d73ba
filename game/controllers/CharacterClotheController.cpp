/*
 * Switches a model between outfits by showing one outfit's parts and hiding others, chosen by name
 * or by random draw. Both ways work on clotheParts, and a draw removes its entry, so ChangeCloth
 * no longer finds that entry afterwards.
 */
#include "game/controllers/CharacterClotheController.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"
#include "foundation/extensions/ListExtension.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace game {

void CharacterClotheController::ChangeCloth(const std::string& cloth) {
    if (cloth.empty()) return;
    const auto named = [&cloth](const CharacterClothePartController& outfit) { return outfit.clothesName == cloth; };
    // Checked before the loop, which would otherwise hide every listed outfit for an unknown name.
    if (std::none_of(clotheParts.begin(), clotheParts.end(), named)) return;
    for (const auto& outfit : clotheParts) {
        const bool chosen = named(outfit);
        if (chosen) currentParts = outfit.parts;
        outfit.SetActive(chosen);
    }
}

void CharacterClotheController::SetRandomClothe() {
    if (lastClotheParts) lastClotheParts->SetActive(false);
    // The pick shuffles positions as it would the outfits, so the draws are the same.
    std::vector<int> positions(clotheParts.size());
    // With four outfits the positions are 0 to 3; a pick of 2 shows the third and leaves three.
    std::iota(positions.begin(), positions.end(), 0);
    const int picked = foundation::ListExtension::PickRandom(positions);
    const auto chosen = clotheParts.begin() + picked;
    chosen->SetActive(true);
    // Copied before the erase, which invalidates chosen.
    lastClotheParts = *chosen;
    clotheParts.erase(chosen);
}

ENGINE_REGISTER_TYPE(CharacterClotheController, "Lumbrix.") {
    engine::content::RegisterComponent<CharacterClotheController>(module, names)
        .Base<engine::Component>()
        .Operation("ChangeCloth", &CharacterClotheController::ChangeCloth)
        .Operation("SetRandomClothe", &CharacterClotheController::SetRandomClothe);
}

} // namespace game
