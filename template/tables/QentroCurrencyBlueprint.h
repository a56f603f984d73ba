#pragma once

#include "datatables/reader/GenericBlueprintReaderByRow.h"

#include <boost/describe.hpp>

#include <string>

namespace game_template {

// One currency: its cap and the icons that show it.
struct QentroCurrencyRecord {
    std::string Id;
    std::string Name;
    std::string IconAddressable; // asset key of the icon
    int Max = 0;                 // the cap of a balance, copied into a new currency record
    std::string FlyingObject;    // asset key of the icon template flown on a reward
};
BOOST_DESCRIBE_STRUCT(QentroCurrencyRecord, (), (Id, Name, IconAddressable, Max, FlyingObject))

// The currency table "QentroCurrency", keyed by id.
class QentroCurrencyBlueprint : public datatables::GenericBlueprintReaderByRow<std::string, QentroCurrencyRecord> {};

} // namespace game_template
