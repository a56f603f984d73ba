#pragma once

#include "game/data/PhoneTextingDataBlueprint.h"

#include <functional>
#include <string>

namespace minigames {

// One reply button of the chat.
struct OptionItemModel {
    int OptionId = 0;
    game::SelectOptionRecord OptionRecord;
    // The button text with the player's form of address in place of its tokens.
    std::string optionTxtValue;
    bool IsAds = false;
    std::function<void(const OptionItemModel&)> OnClickAction;
};

} // namespace minigames
