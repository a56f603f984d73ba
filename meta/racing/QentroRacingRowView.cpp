/*
 * Shows one racer in its row and switches the chest. Awake must have resolved the controller
 * before InitView or CheckStatus runs, as both call it unchecked.
 */
#include "meta/racing/QentroRacingRowView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"
#include "foundation/di/DIExtensions.h"
#include "foundation/di/IDependencyContainer.h"
#include "meta/racing/QentroEventRacingDataController.h"

#include <string>

namespace meta {

void QentroRacingRowView::Awake() {
    controller = foundation::DIExtensions::GetCurrentContainer()->Resolve<QentroEventRacingDataController>();
}

void QentroRacingRowView::InitView(const QentroRacingPlayerData& playerData, int indexPlayer,
                                   std::function<void()> onOpenChest) {
    // Kept for CheckStatus, which has no index of its own to ask with.
    IsPlayer = controller->IsPlayer(indexPlayer);
    nameText.Get()->SetText(playerData.Name);
    scoreText.Get()->SetText(std::to_string(playerData.Score));
    flagImage.Get()->SetSprite(controller->GetCountryFlagSprite(playerData.CountryCode));
    engine::ui::Button* chest = buttonChest.Get();
    chest->SetEnabled(IsPlayer);
    // Each call adds another listener, so InitView should run once per row or a click would repeat
    // the action.
    if (onOpenChest) chest->OnClick().Add(std::move(onOpenChest));
}

void QentroRacingRowView::CheckStatus() {
    animatorButtonChest.Get()->SetEnabled(controller->RacingEventComplete() && IsPlayer);
}

ENGINE_REGISTER_TYPE(QentroRacingRowView, "Qentro.Racing.") {
    engine::content::RegisterComponent<QentroRacingRowView>(module, names);
}

} // namespace meta
