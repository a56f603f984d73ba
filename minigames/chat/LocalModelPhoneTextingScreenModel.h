#pragma once

#include "engine/content/PersistentEvent.h"
#include "game/data/StaticEnum.h"

#include <string>
#include <vector>

namespace minigames {

// The chat written into a template instead of the table. Nothing in the game uses it.
struct LocalTextingItemModel {
    std::string TxtValue;
    std::vector<std::string> ListOption;
    game::StaticEnum::ETextType TextType = game::StaticEnum::ETextType::Response;
    engine::content::PersistentEvent OnClickOption;
};

struct LocalModelPhoneTextingScreenModel {
    std::string TargetName;
    std::string TargetSpriteAddress;
    std::vector<LocalTextingItemModel> ListTextingItemModel;
};

} // namespace minigames
