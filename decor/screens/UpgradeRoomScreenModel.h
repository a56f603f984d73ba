#pragma once

#include "engine/scene/Ref.h"

#include <functional>

namespace decor {

class DecorRoomController;

// The room the upgrade screen repairs, and what its back button does before the screen closes.
struct UpgradeRoomScreenModel {
    engine::Ref<decor::DecorRoomController> DecorRoomController;
    std::function<void()> OnClickBack;
};

} // namespace decor
