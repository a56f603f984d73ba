#pragma once

#include "game/data/StaticEnum.h"

#include <string>

namespace game {

// The choices the player made inside levels that the level controllers read: their own gender,
// the baby's and the outfit they picked ("default": none).
class UserLocalData {
public:
    StaticEnum::ECharacterGender ECharacterGender = StaticEnum::ECharacterGender::Male;
    StaticEnum::ECharacterGender EBabyGender = StaticEnum::ECharacterGender::Male;
    std::string SkinName = "default";
};

} // namespace game
