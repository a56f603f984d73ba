#pragma once

#include "game/screens/SelectOptionItemModel.h"

#include <vector>

namespace minigames {

// The options of level 2's own option screen, which nothing opens.
struct Lv2RemakeOptionModel {
    std::vector<game::SelectOptionItemModelPtr> listOptionModel;
};

} // namespace minigames
