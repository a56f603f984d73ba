#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "foundation/audio/IAudioService.h"
#include "foundation/di/InjectAttribute.h"
#include "foundation/signals/SignalBus.h"
#include "game/input/DragDropModule.h"
#include "game/input/PointerModule.h"
#include "game/input/SwipeDirectionModule.h"

#include <memory>

namespace game {

class PlayerInputManager;

// The main scene's reader of level touches, through the camera it is given; while its object is
// inactive it reads nothing. Each frame the first finger goes to the drag-and-drop, pointer and
// swipe modules, in that order, unless it is over the UI.
class PlayerInputController : public engine::Component {
public:
    using InjectDependencies = foundation::InjectAttribute<foundation::SignalBus, foundation::IAudioService>;
    void Construct(std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::IAudioService> audioService);

    // Makes the three modules for this manager; the camera becomes the main camera.
    void BindData(PlayerInputManager& manager);
    // The manager is going: the modules go with it.
    void UnbindData(const PlayerInputManager& manager);
    void ChangeCamera(engine::Camera* camera) { Camera = camera; }

    // The camera that ray casts for touches; none (or destroyed) reads no touches.
    engine::Ref<engine::Camera> Camera;

protected:
    void Update() override;

private:
    std::shared_ptr<foundation::SignalBus> signalBus;
    std::shared_ptr<foundation::IAudioService> audioService;
    const PlayerInputManager* boundManager = nullptr;
    std::unique_ptr<DragDropModule> dragDropModule;
    std::unique_ptr<PointerModule> pointerModule;
    std::unique_ptr<SwipeDirectionModule> swipeDirectionModule;
    engine::Touch touch;

    BOOST_DESCRIBE_CLASS(PlayerInputController, (engine::Component), (), (), ())
};

} // namespace game
