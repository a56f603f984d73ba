/*
 * Turns typed text into a level change: a submit parses the input field, then hands the level to
 * the level controller and the signal bus. Both services are resolved from the current container
 * at each submit and not kept.
 */
#include "meta/cheat/CreativeSelectLevelView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/text/Parse.h"
#include "engine/types/RegisterType.h"
#include "foundation/di/DIExtensions.h"
#include "foundation/di/IDependencyContainer.h"
#include "foundation/signals/SignalBus.h"
#include "template/controllers/QentroLevelDataController.h"
#include "template/signals/ChangeLevelCreativeSignal.h"

namespace meta {

void CreativeSelectLevelView::Awake() {
    // The handler holds a Ref and not the raw pointer, so a click after the view is gone finds
    // null and does nothing.
    const engine::Ref<CreativeSelectLevelView> self(this);
    btnSubmit.Get()->OnClick().Add([self] {
        if (CreativeSelectLevelView* live = self.TryGet()) live->OnSubmit();
    });
}

void CreativeSelectLevelView::OnEnable() { GetSceneObject()->SetActive(false); }

void CreativeSelectLevelView::OnSubmit() {
    int level = 0;
    // The level loop cannot index a level below 1.
    if (!engine::TryParseInt(inputField.Get()->GetText(), level) || level < 1) return;
    const auto container = foundation::DIExtensions::GetCurrentContainer();
    // The controller is given the level before listeners hear of the change.
    container->Resolve<game_template::QentroLevelDataController>()->SelectLevel(level);
    container->Resolve<foundation::SignalBus>()->Fire(game_template::ChangeLevelCreativeSignal(level));
}

ENGINE_REGISTER_TYPE(CreativeSelectLevelView, "Qentro.Cheat.") {
    engine::content::RegisterComponent<CreativeSelectLevelView>(module, names).Operation("OnSubmit",
                                                                                          &CreativeSelectLevelView::OnSubmit);
}

} // namespace meta
