/*
 * Links the rooms of the decor world with its screens and camera. BindData builds the rooms and
 * opens the room screen, whose callbacks lead either to one room's close-up and upgrade screen or
 * to a rebuild after a purchase. Going back moves the camera to the overview and opens the room
 * screen again. Callbacks and tasks that may outlast the world hold a Ref or a cancellation token
 * and test it before they touch the controller.
 */
#include "decor/world/DecorController.h"

#include "decor/mode/DecorModeManager.h"
#include "decor/screens/DecorRoomScreenPresenter.h"
#include "decor/screens/UpgradeRoomScreenPresenter.h"
#include "decor/world/DecorRoomController.h"
#include "decor/ads/DecorAdsPlacement.h"
#include "decor/ads/IDecorAdsHelper.h"
#include "decor/data/RoomDecorLocalDataController.h"
#include "decor/vfx/DecorVfxManager.h"
#include "foundation/audio/IAudioService.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "template/ads/QentroAdServiceWrapper.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/toast/ToastController.h"
#include "engine/content/RegisterComponent.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/types/RegisterType.h"
#include "foundation/di/DIExtensions.h"
#include "foundation/di/IDependencyContainer.h"
#include "screens/manager/IScreenManager.h"

#include <utility>

namespace decor {

void DecorController::Construct(std::shared_ptr<screens::IScreenManager> manager) { screenManager = std::move(manager); }

void DecorController::BuildRooms() {
    for (const auto& room : ListDecorRoom) {
        if (room) room->BuildRoom();
    }
}

void DecorController::BindData() {
    BuildRooms();
    OpenDecorScreen();
}

void DecorController::OpenDecorScreen() { OpenDecorScreenTask().Forget(); }

engine::Task<void> DecorController::OpenDecorScreenTask() {
    // Taken before the wait, so that it can be asked afterwards even if this controller is gone.
    const engine::CancellationToken alive = GetCancellationTokenOnDestroy();
    const engine::Ref<DecorController> self(this);
    auto model = std::make_shared<DecorRoomScreenModel>();
    // The screen outlives the world; its actions reach the world only while it stands.
    model->OnClickBuildDecorRoom = [self](DecorRoomController* room) {
        if (self) self->OnClickDecorRoomController(room);
    };
    model->OnClickBuyRoom = [self](DecorRoomController* room) {
        if (self) self->OnClickBuyRoom(room);
    };
    // A local copy keeps the screen manager alive over the wait, whatever happens to the member.
    const auto manager = screenManager;
    auto open = manager->OpenScreen<DecorRoomScreenPresenter>(std::move(model));
    const std::shared_ptr<DecorRoomScreenPresenter> presenter = co_await open;
    // Has to come before any member is used: the world may have been destroyed while the screen
    // was opening.
    if (alive.IsCancellationRequested() || presenter == nullptr) co_return;
    decorRoomScreenPresenter = presenter;
    if (const auto container = foundation::DIExtensions::GetCurrentContainer()) {
        container->Resolve<DecorModeManager>()->SetDecorPresenter(presenter);
    }
    // Comes last because the buttons need the open screen.
    presenter->InitBuildButton(ListDecorRoom, camera.TryGet());
}

void DecorController::OnClickDecorRoomController(DecorRoomController* room) {
    if (room == nullptr) return;
    FocusRoom(room);
    auto model = std::make_shared<UpgradeRoomScreenModel>();
    model->DecorRoomController = room;
    model->OnClickBack = [self = engine::Ref<DecorController>(this)] {
        if (self) self->FocusDecorRoom();
    };
    screenManager->OpenScreen<UpgradeRoomScreenPresenter>(std::move(model)).Forget();
}

// The room is not needed: all are rebuilt from stored progress, so the purchase has to be stored
// before this is called.
void DecorController::OnClickBuyRoom(DecorRoomController*) {
    BuildRooms();
    // The presenter is null until a first opening has finished.
    if (decorRoomScreenPresenter != nullptr) decorRoomScreenPresenter->InitBuildButton(ListDecorRoom, camera.TryGet());
}

void DecorController::FocusRoom(DecorRoomController* room) {
    for (const auto& other : ListDecorRoom) {
        if (other && other.Get() != room) other->HideModel();
    }
    // The room must not be null here; OnClickDecorRoomController tests it first.
    room->FocusCamera(camera.TryGet());
}

void DecorController::FocusDecorRoom() {
    if (focusCameraPos) {
        if (auto turn = MoveCameraTo(camera.TryGet(), *focusCameraPos)) {
            // The screen waits for the end of the turn, a second later, so it needs both an
            // overview pose and a camera.
            turn->OnComplete.Add([self = engine::Ref<DecorController>(this)] {
                if (self) self->OpenDecorScreen();
            });
        }
    }
    for (const auto& room : ListDecorRoom) {
        // Called on unbought rooms as well, which stay hidden because ShowModel asks the stored
        // progress.
        if (room) room->ShowModel();
    }
}

ENGINE_REGISTER_TYPE(DecorController, "Lumbrix.Decor.") {
    engine::content::RegisterComponent<DecorController>(module, names).Base<engine::Component>();
    engine::di::Injectable<DecorController>();
}

} // namespace decor
