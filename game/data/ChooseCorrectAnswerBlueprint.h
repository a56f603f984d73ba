#pragma once

#include "datatables/reader/GenericBlueprintReaderByRow.h"
#include "game/data/IGameData.h"

#include <boost/describe/class.hpp>

#include <string>

namespace game {

struct ChooseCorrectAnswerRecord : IGameData {
    std::string AddressAble;

    BOOST_DESCRIBE_CLASS(ChooseCorrectAnswerRecord, (IGameData), (AddressAble), (), ())
};

// "GameplayData/ChooseCorrectAnswerData", keyed by its "Id" column; loaded at start-up, read by nothing.
class ChooseCorrectAnswerBlueprint
    : public datatables::GenericBlueprintReaderByRow<std::string, ChooseCorrectAnswerRecord> {};

} // namespace game
