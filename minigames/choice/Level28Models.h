/*
 * Plain callback holders for the two baby screens: the opener fills them in, and the screen's
 * presenter calls them.
 */
#pragma once

#include "game/data/StaticEnum.h"

#include <functional>
#include <string>

namespace minigames {

struct Level28ChooseBabyGenderScreenModel {
    std::function<void(game::StaticEnum::ECharacterGender)> OnClickChooseGender;
};

struct Level28NameBabyScreenModel {
    std::function<void(const std::string&)> OnNamedFinish;
};

} // namespace minigames
