#pragma once

#include "datatables/reader/BlueprintByRow.h"
#include "datatables/reader/GenericBlueprintReaderByRow.h"
#include "game/data/StaticEnum.h"

#include <boost/describe.hpp>

#include <string>

namespace game {

// One gender's form of a word.
struct CharacterGenderVocativeRecord {
    StaticEnum::ECharacterGender Gender = StaticEnum::ECharacterGender::Male;
    std::string Value;
};
BOOST_DESCRIBE_STRUCT(CharacterGenderVocativeRecord, (), (Gender, Value))

// A word of address, keyed by its token ("{darling}"), with its form per gender.
struct CharacterVocativeRecord {
    std::string Type;
    datatables::BlueprintByRow<StaticEnum::ECharacterGender, CharacterGenderVocativeRecord> CharacterGenderVocativeRecords;
};
BOOST_DESCRIBE_STRUCT(CharacterVocativeRecord, (), (Type, CharacterGenderVocativeRecords))

// The vocative table, keyed by Type.
class CharacterVocativeBlueprint : public datatables::GenericBlueprintReaderByRow<std::string, CharacterVocativeRecord> {};

} // namespace game
