#pragma once

#include "datatables/reader/BlueprintByRow.h"
#include "datatables/reader/GenericBlueprintReaderByRow.h"
#include "game/data/StaticEnum.h"

#include <boost/describe/class.hpp>

#include <string>

namespace game {

struct CharacterGenderVocativeRecord {
    StaticEnum::ECharacterGender Gender = StaticEnum::ECharacterGender::Male;
    std::string Value;

    BOOST_DESCRIBE_CLASS(CharacterGenderVocativeRecord, (), (Gender, Value), (), ())
};

// One form-of-address token ("{...}", braces included) and its word per gender: the token's row,
// then a row per gender with the Type left empty.
struct CharacterVocativeRecord {
    std::string Type;
    datatables::BlueprintByRow<StaticEnum::ECharacterGender, CharacterGenderVocativeRecord> CharacterGenderVocativeRecords;

    BOOST_DESCRIBE_CLASS(CharacterVocativeRecord, (), (Type, CharacterGenderVocativeRecords), (), ())
};

// "CharacterData/CharacterVocativeData", keyed by Type.
class CharacterVocativeBlueprint : public datatables::GenericBlueprintReaderByRow<std::string, CharacterVocativeRecord> {};

} // namespace game
