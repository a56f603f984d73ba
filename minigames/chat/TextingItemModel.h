#pragma once

#include "game/data/StaticEnum.h"

#include <string>

namespace minigames {

// One chat bubble: its text (or a picture's asset key) and whose it is.
struct TextingItemModel {
    std::string TextValue;
    game::StaticEnum::ETextType TextType = game::StaticEnum::ETextType::Response;
};

} // namespace minigames
