/*
 * Shows the boy or the girl model and passes clothing requests to the clothes controller found
 * among its children.
 */
#include "game/controllers/CharacterController.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace game {

void CharacterController::Start() { FindClotheController(); }

void CharacterController::FindClotheController() {
    clotheController = GetComponentInChildren<CharacterClotheController>();
}

void CharacterController::SetGender(bool isBoy) {
    if (boy) boy->SetActive(isBoy);
    if (girl) girl->SetActive(!isBoy);
    // Searched again after the switch, so the lookup runs with the new model already shown.
    FindClotheController();
}

// Needs the clothes controller to have been found by Start or SetGender.
void CharacterController::SetRandomClothe() { clotheController->SetRandomClothe(); }

// Counts the outfits not yet drawn: four at first, three after one SetRandomClothe.
int CharacterController::ClothesCount() const { return static_cast<int>(clotheController->clotheParts.size()); }

ENGINE_REGISTER_TYPE(CharacterController, "Lumbrix.") {
    engine::content::RegisterComponent<CharacterController>(module, names)
        .Base<engine::Component>()
        .Operation("SetGender", &CharacterController::SetGender)
        .Operation("SetRandomClothe", &CharacterController::SetRandomClothe);
}

} // namespace game
