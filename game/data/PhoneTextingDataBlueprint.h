#pragma once

#include "datatables/reader/BlueprintByRow.h"
#include "datatables/reader/GenericBlueprintReaderByRow.h"
#include "game/data/IGameData.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace game {

// One reply the player may send, and what the contact answers.
struct SelectOptionRecord {
    int OptionId = 0;
    // The reply button's text, with form-of-address tokens in braces; empty: no button.
    std::string Option;
    // The contact's answer, or a picture's asset key when IsSprite; empty: no answer.
    std::string Response;
    bool IsSprite = false;
    // A reply behind a rewarded ad.
    bool IsAds = false;
    // Lines the player sends after the reply, one cell with ',' between them.
    std::vector<std::string> ListAutoOption;

    BOOST_DESCRIBE_CLASS(SelectOptionRecord, (), (OptionId, Option, Response, IsSprite, IsAds, ListAutoOption), (), ())
};

// One step of a chat: its row, then a row per reply with the Id left empty.
struct TextingDataRecord : IGameData {
    int Id = 0;
    datatables::BlueprintByRow<int, SelectOptionRecord> OptionRecord;

    BOOST_DESCRIBE_CLASS(TextingDataRecord, (IGameData), (Id, OptionRecord), (), ())
};

// "GameplayData/PhoneTextingData": the phone chat's steps by id.
class PhoneTextingDataBlueprint : public datatables::GenericBlueprintReaderByRow<int, TextingDataRecord> {};

} // namespace game
