#pragma once

#include "datatables/reader/GenericBlueprintReaderByRow.h"
#include "game/data/IGameData.h"

#include <boost/describe/class.hpp>

#include <string>

namespace game {

struct ChooseCharacterRecord : IGameData {
    std::string ManData;

    BOOST_DESCRIBE_CLASS(ChooseCharacterRecord, (IGameData), (ManData), (), ())
};

// "GameplayData/ChooseCharacterData", keyed by its "Id" column; loaded at start-up, read by nothing.
class ChooseCharacterBlueprint : public datatables::GenericBlueprintReaderByRow<std::string, ChooseCharacterRecord> {};

} // namespace game
