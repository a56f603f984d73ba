#pragma once

#include "datatables/reader/GenericBlueprintReaderByRow.h"

#include <boost/describe.hpp>

#include <string>

namespace game_template {

// One item category of the collection screens.
struct QentroCategoryItemRecord {
    std::string Id;
    std::string Icon; // asset key
    std::string Title;
};
BOOST_DESCRIBE_STRUCT(QentroCategoryItemRecord, (), (Id, Icon, Title))

// The category table "QentroCategoryItem", keyed by id, in file order.
class QentroCategoryItemBlueprint
    : public datatables::GenericBlueprintReaderByRow<std::string, QentroCategoryItemRecord> {};

} // namespace game_template
