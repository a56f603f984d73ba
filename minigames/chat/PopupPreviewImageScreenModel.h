#pragma once

#include "engine/ui/Sprite.h"

#include <functional>
#include <memory>

namespace minigames {

// A chat picture shown full size, and what follows its close.
struct PopupPreviewImageScreenModel {
    std::shared_ptr<const engine::ui::Sprite> PreviewSprite;
    std::function<void()> OnCloseView;
};

} // namespace minigames
