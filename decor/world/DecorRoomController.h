#pragma once

#include "decor/world/DecorRoomModel.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "foundation/di/InjectAttribute.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Transform;
} // namespace engine
namespace foundation {
class IAudioService;
}

namespace decor {

class DecorVfxManager;
class RoomDecorLocalDataController;

// A room of the decor world and its progress: bought or not (its model shows only when bought),
// and how many of its items, repaired in list order, are done. roomLevel is the next item to
// repair; the stored value is the truth it is rebuilt from.
class DecorRoomController : public engine::Component {
public:
    using InjectDependencies = foundation::InjectAttribute<RoomDecorLocalDataController, DecorVfxManager, foundation::IAudioService>;
    void Construct(std::shared_ptr<RoomDecorLocalDataController> roomDecorLocalDataController,
                   std::shared_ptr<DecorVfxManager> decorVfxManager, std::shared_ptr<foundation::IAudioService> audioService);

    // The model shown exactly when bought; a bought room's first items repaired as stored.
    void BuildRoom();
    // The next item repaired with smoke and a hammer, and stored; whether every item is now done.
    bool RepairItem();
    // The next item's price; 0 once all are repaired.
    int GetUpgradePrice() const;
    bool IsRepairAll() const;
    // "repaired/total", the stored count clamped to 0..99.
    std::string RoomBuildProgress() const;
    // The camera to the close-up pose over a second.
    void FocusCamera(engine::Camera* camera) const;
    void ShowModel();
    void HideModel();

    std::string RoomName;
    int RoomPrice = 0;
    std::vector<DecorRoomModel> ListItemView;
    engine::Ref<engine::Transform> Model;
    engine::Ref<engine::Transform> CamPosition;

    int RoomLevel() const { return roomLevel; }

private:
    std::shared_ptr<RoomDecorLocalDataController> roomDecorLocalDataController;
    std::shared_ptr<DecorVfxManager> decorVfxManager;
    std::shared_ptr<foundation::IAudioService> audioService;
    int roomLevel = 0;

    BOOST_DESCRIBE_CLASS(DecorRoomController, (engine::Component), (RoomName, RoomPrice, ListItemView, Model, CamPosition),
                         (), ())
};

// Moves and turns the camera to a pose over a second, out-quad, the shorter way round; the turn,
// or null without a camera. A move while another runs adds its tweens beside the first's.
std::shared_ptr<engine::tween::Tween> MoveCameraTo(engine::Camera* camera, const engine::Transform& pose);

} // namespace decor
