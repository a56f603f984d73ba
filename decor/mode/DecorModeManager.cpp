/*
 * Takes the game into decor mode and out again through an action the caller supplies.
 * EnterDecorMode stores that action and then switches the state machine; ExitDecorState runs it,
 * for the room screen's way back or after a failed world load. The first room screen handed over
 * is held so that CloseDecorScreen can reach it, until Dispose drops both.
 */
#include "decor/mode/DecorModeManager.h"

#include "decor/mode/DecorModeState.h"
#include "decor/mode/DecorScreenHelper.h"
#include "decor/screens/DecorRoomScreenPresenter.h"
#include "decor/screens/NOMScreenPresenter.h"
#include "decor/ads/DecorAdsPlacement.h"
#include "decor/ads/IDecorAdsHelper.h"
#include "decor/data/RoomDecorLocalDataController.h"
#include "decor/vfx/DecorVfxManager.h"
#include "foundation/audio/IAudioService.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "template/ads/QentroAdServiceWrapper.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/toast/ToastController.h"
#include "engine/types/RegisterType.h"
#include "screens/manager/IScreenManager.h"
#include "template/statemachine/IStateMachine.h"

#include <utility>

namespace decor {

DecorModeManager::DecorModeManager(std::shared_ptr<game_template::IStateMachine> stateMachine,
                                   std::shared_ptr<DecorScreenHelper> decorScreenHelper,
                                   std::shared_ptr<screens::IScreenManager> screenManager)
    : stateMachine(std::move(stateMachine)), decorScreenHelper(std::move(decorScreenHelper)),
      screenManager(std::move(screenManager)) {}

void DecorModeManager::EnterDecorMode(std::function<void()> exit) {
    // Searched for only while the reference is empty. Decor mode is entered even when no canvas is
    // found.
    if (!canvas) canvas = FindRootCanvas(*screenManager);
    if (canvas) canvas->SetRenderMode(engine::ui::RenderMode::ScreenSpaceOverlay);
    // Kept before the state is entered: a world that fails to load leaves through it.
    exitDecorState = std::move(exit);
    stateMachine->TransitionTo<DecorModeState>();
}

void DecorModeManager::ExitDecorState() {
    if (exitDecorState) exitDecorState();
}

void DecorModeManager::SetDecorPresenter(std::shared_ptr<DecorRoomScreenPresenter> presenter) {
    if (decorRoomScreenPresenter == nullptr) decorRoomScreenPresenter = std::move(presenter);
}

void DecorModeManager::CloseDecorScreen() {
    // The presenter stays held after its view has closed, so holding one does not mean it is open;
    // the status decides.
    if (decorRoomScreenPresenter != nullptr && decorRoomScreenPresenter->GetScreenStatus() == screens::ScreenStatus::Opened) {
        decorRoomScreenPresenter->CloseViewAsync().Forget();
    }
}

// Afterwards ExitDecorState and CloseDecorScreen do nothing, since each first tests for what is
// dropped here.
void DecorModeManager::Dispose() {
    decorRoomScreenPresenter.reset();
    exitDecorState = {};
}

void DecorModeManager::NotEnoughMoney() {
    auto model = std::make_shared<NOMScreenModel>();
    model->AddValue = 50;
    screenManager->OpenScreen<NOMScreenPresenter>(std::move(model)).Forget();
}

ENGINE_REGISTER_TYPE(DecorModeManager, "Lumbrix.Decor.") {
    module.Class<DecorModeManager>(names).Interface<game::IDecorModeManager>().Interface<engine::di::IDisposable>();
}

} // namespace decor
