#pragma once

#include "engine/scene/Camera.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

#include <functional>
#include <string>

namespace minigames {

// A guess: where the bubble goes (the camera's view of DialogPosition), the food shown, and the
// two answers.
struct Level8ScreenModel {
    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::Transform> DialogPosition;
    // Asset key of the food's picture.
    std::string ImageName;
    std::function<void()> OnClickAccept;
    std::function<void()> OnClickReject;
};

} // namespace minigames
