/*
 * Puts a button over each room of the decor world and carries out its taps. InitBuildButton takes
 * buttons from the pool, binds them to OnClickBuildRoom and OnClickBuyRoom, and lists them until
 * RecycleButton hands them back. Opening a room or leaving passes through an interstitial and then
 * runs the model's action or decor mode's exit action. Buying takes the coins, records the room
 * and then tells the model.
 */
#include "decor/screens/DecorRoomScreenPresenter.h"

#include "decor/ads/DecorAdsPlacement.h"
#include "decor/ads/IDecorAdsHelper.h"
#include "decor/data/RoomDecorLocalDataController.h"
#include "decor/mode/DecorModeManager.h"
#include "decor/vfx/DecorVfxManager.h"
#include "decor/world/DecorRoomController.h"
#include "engine/scene/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/types/RegisterType.h"
#include "foundation/audio/IAudioService.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "screens/views/ScreenInfoAttribute.h"
#include "template/controllers/QentroInventoryDataController.h"

#include <utility>

namespace decor {

namespace {
constexpr const char* kCoin = "Coin";

// The screen point as the button's anchored position in its parent (the view): held that way,
// the canvas's layout passes keep the place. A screen-space overlay canvas needs no camera.
void PlaceAtScreenPoint(engine::RectTransform& rect, const engine::Vector3& point) {
    const auto* parent = dynamic_cast<const engine::RectTransform*>(rect.Parent());
    engine::Vector2 local;
    if (parent == nullptr ||
        !engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, {point.x, point.y}, nullptr, local)) {
        // Without a RectTransform parent, or with a point that cannot be mapped, the button keeps
        // the position it had.
        return;
    }
    const engine::Rect area = parent->Rect();
    // The anchored position counts from the middle of the anchors, `local` from the parent's
    // origin. With area.x -540 and width 1080, anchors at 0.5 give reference 0, so a local x of
    // 200 stays 200; anchors at 0 give -540, so it becomes 740.
    const engine::Vector2 anchor = (rect.AnchorMin() + rect.AnchorMax()) * 0.5f;
    const engine::Vector2 reference{area.x + area.width * anchor.x, area.y + area.height * anchor.y};
    rect.SetAnchoredPosition(local - reference);
}
} // namespace

DecorRoomScreenPresenter::DecorRoomScreenPresenter(
    std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::ObjectPoolManager> objectPoolManager,
    std::shared_ptr<game_template::ToastController> toastController,
    std::shared_ptr<RoomDecorLocalDataController> roomDecorLocalDataController,
    std::shared_ptr<DecorModeManager> decorModeManager, std::shared_ptr<foundation::IAudioService> audioService,
    std::shared_ptr<DecorVfxManager> decorVfxManager, std::shared_ptr<IDecorAdsHelper> decorAdsHelper,
    std::shared_ptr<DecorAdsPlacement> decorAdsPlacement,
    std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController,
    std::shared_ptr<foundation::ILogService> logService)
    : QentroBaseScreenPresenter(std::move(signalBus), std::move(logService)),
      objectPoolManager(std::move(objectPoolManager)), toastController(std::move(toastController)),
      roomDecorLocalDataController(std::move(roomDecorLocalDataController)),
      decorModeManager(std::move(decorModeManager)), audioService(std::move(audioService)),
      decorVfxManager(std::move(decorVfxManager)), decorAdsHelper(std::move(decorAdsHelper)),
      decorAdsPlacement(std::move(decorAdsPlacement)), inventoryDataController(std::move(inventoryDataController)) {}

// Handed to tap and ad callbacks, so that a pending one neither keeps the screen alive nor calls
// into it once it is gone.
std::weak_ptr<DecorRoomScreenPresenter> DecorRoomScreenPresenter::Weak() {
    return std::dynamic_pointer_cast<DecorRoomScreenPresenter>(shared_from_this());
}

void DecorRoomScreenPresenter::OnViewReady() {
    QentroBaseScreenPresenter::OnViewReady();
    View()->BtnBack->OnClick().Add([this] { ReturnToGame(); });
}

engine::Task<void> DecorRoomScreenPresenter::BindData(std::shared_ptr<DecorRoomScreenModel>) { co_return; }

void DecorRoomScreenPresenter::InitBuildButton(const std::vector<engine::Ref<DecorRoomController>>& listDecorRoom,
                                               engine::Camera* camera) {
    // The buttons of an earlier call go back first, so a repeated call replaces them instead of
    // stacking a second set.
    RecycleButton();
    auto* view = View();
    for (const engine::Ref<DecorRoomController>& room : listDecorRoom) {
        if (!room) continue;
        BuildButton* button = objectPoolManager->Spawn(view->BuildButtonPrefab.Get());
        if (button == nullptr) continue;
        // The handlers capture the reference, not a raw pointer, and test it before use, since the
        // room may be destroyed before the tap.
        button->BindData([weak = Weak(), room] {
            if (const auto self = weak.lock()) self->OnClickBuildRoom(room);
        },
                         [weak = Weak(), room] {
                             if (const auto self = weak.lock()) self->OnClickBuyRoom(room);
                         },
                         roomDecorLocalDataController->HasBoughtRoom(room->RoomName), *room);
        auto* rect = button->GetComponent<engine::RectTransform>();
        // Parented before it is placed, because PlaceAtScreenPoint measures within the parent's
        // rectangle.
        rect->SetParent(view->GetTransform(), false);
        if (camera != nullptr) PlaceAtScreenPoint(*rect, camera->WorldToScreenPoint(room->GetTransform()->Position()));
        listBuildButton.emplace_back(button);
    }
}

void DecorRoomScreenPresenter::RecycleButton() {
    for (const engine::Ref<BuildButton>& button : listBuildButton) {
        // The try stands inside the loop, so one failing button does not stop the others from
        // going back.
        try {
            if (button) objectPoolManager->Recycle(button->GetSceneObject());
        } catch (...) {
            // A button that cannot go back to its pool is left where it is.
        }
    }
    // Cleared even after a failure, so that no button is handed to the pool a second time.
    listBuildButton.clear();
}

void DecorRoomScreenPresenter::OnClickBuildRoom(engine::Ref<DecorRoomController> room) {
    decorAdsHelper->ShowInterAds(decorAdsPlacement->ViewRoom(), [weak = Weak(), room](bool) {
        const auto self = weak.lock();
        if (!self) return;
        // The room may have gone while the ad played; its action is then skipped, but the buttons
        // still go.
        if (room && self->Model && self->Model->OnClickBuildDecorRoom) self->Model->OnClickBuildDecorRoom(room.Get());
        self->RecycleButton();
    });
}

void DecorRoomScreenPresenter::OnClickBuyRoom(engine::Ref<DecorRoomController> room) {
    if (!room) return;
    // A queued second tap on a room just bought would pay again and then fail to record it.
    if (roomDecorLocalDataController->HasBoughtRoom(room->RoomName)) return;
    // An exact amount is enough: at a price of 100, 100 coins buy the room and 99 open the popup.
    if (inventoryDataController->GetCurrencyValue(kCoin) < room->RoomPrice) {
        decorModeManager->NotEnoughMoney();
        return;
    }
    // Payment comes before the record, so a refused payment leaves the room unbought.
    if (!inventoryDataController->PayCurrency(room->RoomPrice, kCoin)) return;
    // Recorded before the model's action runs, so a handler that rebuilds the buttons already
    // finds the room bought.
    roomDecorLocalDataController->BuyRoom(room->RoomName);
    audioService->PlaySound("SFX_Hammer", false, 1.0f, 1.0f, false);
    decorVfxManager->SpawnVfx("VFX_Smoke", room->GetTransform()->Position(), nullptr, 1.0f);
    if (Model && Model->OnClickBuyRoom) Model->OnClickBuyRoom(room.Get());
}

void DecorRoomScreenPresenter::ReturnToGame() {
    decorAdsHelper->ShowInterAds(decorAdsPlacement->BackToGameMode(), [weak = Weak()](bool) {
        const auto self = weak.lock();
        if (!self) return;
        // The exit action may release other holders of this presenter; `self` keeps it alive until
        // its buttons are recycled.
        self->decorModeManager->ExitDecorState();
        self->RecycleButton();
    });
}

ENGINE_REGISTER_TYPE(DecorRoomScreenPresenter, "Lumbrix.Decor.") {
    module.Class<DecorRoomScreenPresenter>(names).Attribute(screens::ScreenInfoAttribute("DecorRoomScreenView"));
}

} // namespace decor
