#pragma once

#include "engine/ui/Sprite.h"

#include <functional>
#include <memory>

namespace minigames {

// One option of level 4's own screen, which nothing opens.
struct Level4ScreenModel {
    std::shared_ptr<engine::ui::Sprite> Sprite;
    std::function<void()> OnClick;
};

} // namespace minigames
