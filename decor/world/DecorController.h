#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "foundation/di/InjectAttribute.h"

#include <memory>
#include <vector>

namespace engine {
class Camera;
class Transform;
} // namespace engine
namespace screens {
class IScreenManager;
}

namespace decor {

class DecorRoomController;
class DecorRoomScreenPresenter;

// The decor world's root: builds every room from the stored progress, opens the decor room screen
// over the overview, takes the camera to a room and back, and rebuilds the rooms after a purchase.
class DecorController : public engine::Component {
public:
    using InjectDependencies = foundation::InjectAttribute<screens::IScreenManager>;
    void Construct(std::shared_ptr<screens::IScreenManager> screenManager);

    // Every room built, then the decor room screen opened.
    void BindData();
    // Runs on by itself; the screen's buttons laid out over the rooms once it is open.
    void OpenDecorScreen();
    // The camera to the room, then the room's upgrade screen, whose back returns to the overview.
    void OnClickDecorRoomController(DecorRoomController* room);
    // Every room built again and the buttons laid out anew.
    void OnClickBuyRoom(DecorRoomController* room);
    // Every other room's model hidden, the camera to the room.
    void FocusRoom(DecorRoomController* room);
    // The camera back to the overview, then the decor room screen; the models show at once.
    void FocusDecorRoom();

    std::vector<engine::Ref<DecorRoomController>> ListDecorRoom;
    engine::Ref<engine::Transform> focusCameraPos;
    engine::Ref<engine::Camera> camera;

    const std::shared_ptr<DecorRoomScreenPresenter>& DecorRoomScreen() const { return decorRoomScreenPresenter; }

private:
    engine::Task<void> OpenDecorScreenTask();
    void BuildRooms();

    std::shared_ptr<screens::IScreenManager> screenManager;
    std::shared_ptr<DecorRoomScreenPresenter> decorRoomScreenPresenter;

    BOOST_DESCRIBE_CLASS(DecorController, (engine::Component), (ListDecorRoom, focusCameraPos, camera), (), ())
};

} // namespace decor
