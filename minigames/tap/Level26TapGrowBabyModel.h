#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

#include <functional>

namespace minigames {

struct Level26TapGrowBabyModel {
    std::function<void()> OnClickBtnTimeline;
    // Weight removed per tap; the ring fills by a hundredth of it.
    float babyGrowProgress = 0.0f;
    // Not filled by the level.
    engine::Ref<engine::Transform> babyTransform;
};

} // namespace minigames
