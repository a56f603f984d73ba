#pragma once

#include "game/screens/SelectOptionItemModel.h"

#include <functional>
#include <vector>

namespace game {

// The options to show, in order, and what runs after any of them (may be empty).
struct SelectOptionPopupModel {
    std::vector<SelectOptionItemModelPtr> listOptionModel;
    std::function<void()> OnFinishClicked;
};

} // namespace game
