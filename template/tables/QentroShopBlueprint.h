#pragma once

#include "datatables/reader/GenericBlueprintReaderByRow.h"
#include "template/tables/UnlockType.h"

#include <boost/describe.hpp>

#include <string>

namespace game_template {

// How an item is obtained and what it costs.
struct QentroShopRecord {
    std::string Id; // an item id
    game_template::UnlockType UnlockType = game_template::UnlockType::None;
    std::string CurrencyID;
    int Price = 0; // in CurrencyID; with the Ads flag also the number of rewarded ads to watch
};
BOOST_DESCRIBE_STRUCT(QentroShopRecord, (), (Id, UnlockType, CurrencyID, Price))

// The shop table "QentroShop", keyed by item id.
class QentroShopBlueprint : public datatables::GenericBlueprintReaderByRow<std::string, QentroShopRecord> {};

} // namespace game_template
