#pragma once

#include "datatables/reader/GenericBlueprintReaderByRow.h"

#include <boost/describe.hpp>

#include <string>

namespace game_template {

// One collectable item.
struct QentroItemRecord {
    std::string Id;
    std::string Name;
    std::string Description;
    std::string ImageAddress; // asset key of the item's picture
    std::string Category;     // a QentroCategoryItemRecord's id
    bool IsDefaultItem = false; // owned from the start and chosen first in its category
};
BOOST_DESCRIBE_STRUCT(QentroItemRecord, (), (Id, Name, Description, ImageAddress, Category, IsDefaultItem))

// The item table "QentroItem", keyed by id, in file order.
class QentroItemBlueprint : public datatables::GenericBlueprintReaderByRow<std::string, QentroItemRecord> {};

} // namespace game_template
