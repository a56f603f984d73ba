/*
 * Turns a room's stored level into what the player sees, and stores each new repair. BuildRoom has
 * to run before RepairItem or GetUpgradePrice, since it sets the roomLevel both use as an index.
 * IsRepairAll and RoomBuildProgress read the stored value instead, so they are right without a
 * build.
 */
#include "decor/world/DecorRoomController.h"

#include "decor/data/RoomDecorLocalDataController.h"
#include "decor/vfx/DecorVfxManager.h"
#include "engine/content/RegisterComponent.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Format.h"
#include "engine/tween/TransformTweens.h"
#include "engine/types/RegisterType.h"
#include "foundation/audio/IAudioService.h"

#include <algorithm>
#include <utility>

namespace decor {

namespace {
constexpr const char* kSmoke = "VFX_Smoke";
constexpr const char* kHammer = "SFX_Hammer";
} // namespace

void DecorRoomController::Construct(std::shared_ptr<RoomDecorLocalDataController> localData,
                                    std::shared_ptr<DecorVfxManager> vfx, std::shared_ptr<foundation::IAudioService> audio) {
    roomDecorLocalDataController = std::move(localData);
    decorVfxManager = std::move(vfx);
    audioService = std::move(audio);
}

void DecorRoomController::BuildRoom() {
    const bool bought = roomDecorLocalDataController->HasBoughtRoom(RoomName);
    if (Model) Model->GetSceneObject()->SetActive(bought);
    if (!bought) return;
    const int level = roomDecorLocalDataController->GetDecorRoomLevel(RoomName);
    // Keeps the loop inside the list: a stored 5 in a room of three repairs three. A stored -1
    // repairs none.
    const int repaired = std::min(level, static_cast<int>(ListItemView.size()));
    for (int i = 0; i < repaired; ++i) ListItemView[static_cast<std::size_t>(i)].Repair();
    // -1 means bought with nothing repaired, so the next item is index 0.
    roomLevel = level == -1 ? 0 : level;
}

bool DecorRoomController::RepairItem() {
    // With all items repaired, at() throws std::out_of_range before any smoke, sound or storing.
    const DecorRoomModel& item = ListItemView.at(static_cast<std::size_t>(roomLevel));
    // The smoke goes where the fixed look will appear, though that is still hidden; without one,
    // where the broken look stands.
    engine::SceneObject* at = item.FixedItem ? item.FixedItem.Get() : item.BrokenItem.TryGet();
    if (at != nullptr) decorVfxManager->SpawnVfx(kSmoke, at->GetTransform()->Position(), nullptr, 1.0f);
    audioService->PlaySound(kHammer, false, 1.0f, 1.0f, false);
    item.Repair();
    // Raised before storing, so the stored number is the count of repaired items: the first repair
    // takes it from -1 to 1.
    ++roomLevel;
    roomDecorLocalDataController->RepairItem(RoomName, roomLevel);
    return roomLevel >= static_cast<int>(ListItemView.size());
}

int DecorRoomController::GetUpgradePrice() const {
    if (roomLevel < 0 || roomLevel >= static_cast<int>(ListItemView.size())) return 0;
    return ListItemView[static_cast<std::size_t>(roomLevel)].Price;
}

bool DecorRoomController::IsRepairAll() const {
    return roomDecorLocalDataController->GetDecorRoomLevel(RoomName) >= static_cast<int>(ListItemView.size());
}

std::string DecorRoomController::RoomBuildProgress() const {
    const int stored = roomDecorLocalDataController->GetDecorRoomLevel(RoomName);
    // The clamp shows -1 as 0, so an unbought room of three reads "0/3".
    return engine::Format("{0}/{1}", std::clamp(stored, 0, 99), static_cast<int>(ListItemView.size()));
}

void DecorRoomController::FocusCamera(engine::Camera* camera) const {
    if (CamPosition) MoveCameraTo(camera, *CamPosition);
}

void DecorRoomController::ShowModel() {
    // Asks the progress again, so that showing every room does not reveal an unbought one.
    if (Model && roomDecorLocalDataController->HasBoughtRoom(RoomName)) Model->GetSceneObject()->SetActive(true);
}

void DecorRoomController::HideModel() {
    if (Model) Model->GetSceneObject()->SetActive(false);
}

std::shared_ptr<engine::tween::Tween> MoveCameraTo(engine::Camera* camera, const engine::Transform& pose) {
    if (camera == nullptr) return nullptr;
    // The position is a world one, while the angles below are local to each transform's own
    // parent.
    engine::tween::TweenPosition(camera->GetTransform(), pose.Position(), 1.0f)->WithEase(engine::tween::Ease::OutQuad);
    auto turn = engine::tween::TweenLocalRotation(camera->GetTransform(), pose.LocalEulerAngles(), 1.0f);
    turn->WithEase(engine::tween::Ease::OutQuad);
    // Both tweens last a second, so the turn's completion also serves as the end of the move.
    return turn;
}

ENGINE_REGISTER_TYPE(DecorRoomController, "Lumbrix.Decor.") {
    engine::content::RegisterComponent<DecorRoomController>(module, names).Base<engine::Component>();
    engine::di::Injectable<DecorRoomController>();
}

} // namespace decor
