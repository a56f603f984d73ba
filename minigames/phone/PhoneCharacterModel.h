#pragma once

#include "game/data/StaticEnum.h"

#include <boost/describe/class.hpp>

#include <string>

namespace minigames {

// A contact the delete-messages game may show, authored in its view's list.
struct PhoneCharacterModel {
    game::StaticEnum::ECharacterGender Gender = game::StaticEnum::ECharacterGender::Male;
    // The asset key of the avatar sprite.
    std::string AvatarAddress;
    std::string Name;
};

BOOST_DESCRIBE_STRUCT(PhoneCharacterModel, (), (Gender, AvatarAddress, Name))

} // namespace minigames
