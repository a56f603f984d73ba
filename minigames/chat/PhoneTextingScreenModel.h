#pragma once

#include <functional>
#include <string>
#include <vector>

namespace minigames {

// What a chat level hands the chat popup: the contact, the chat table's rows in play order, and
// what to do once the last row is over.
struct PhoneTextingScreenModel {
    std::string TargetName;
    // Asset key of the contact's avatar sprite.
    std::string TargetSpriteAddress;
    std::vector<int> listId;
    // Called once, a second after the last row ends.
    std::function<void()> OnFinishTexting;
};

} // namespace minigames
