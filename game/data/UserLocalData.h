#pragma once

#include "foundation/userdata/ILocalData.h"
#include "game/data/StaticEnum.h"

#include <boost/describe/class.hpp>

#include <string>

namespace game {

// The choices the player made inside levels, stored under "LD-UserLocalData" with the next save
// of all player data. Levels write it; the audio and form-of-address helpers read it.
class UserLocalData : public foundation::ILocalData {
public:
    StaticEnum::ECharacterGender ECharacterGender = StaticEnum::ECharacterGender::Male;
    StaticEnum::ECharacterGender EBabyGender = StaticEnum::ECharacterGender::Male;
    // Empty until the baby is named.
    std::string BabyName;
    std::string SkinName = "default";
    bool isFirstOpen = true;

    // The defaults are the new player's values.
    void Init() override {}

    void ChooseGender(StaticEnum::ECharacterGender gender) {
        ECharacterGender = gender;
        isFirstOpen = false;
    }
    void ChooseBabyGender(StaticEnum::ECharacterGender gender) { EBabyGender = gender; }
    void SetChildName(std::string name) { BabyName = std::move(name); }

    BOOST_DESCRIBE_CLASS(UserLocalData, (), (ECharacterGender, EBabyGender, BabyName, SkinName, isFirstOpen), (), ())
};

} // namespace game
