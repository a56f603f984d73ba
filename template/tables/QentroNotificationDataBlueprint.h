#pragma once

#include "datatables/reader/GenericBlueprintReaderByRow.h"

#include <boost/describe.hpp>

#include <string>

namespace game_template {

// One notification text.
struct QentroNotificationDataRecord {
    std::string Id;
    std::string Title;
    std::string Body;
    bool RandomAble = false;
};
BOOST_DESCRIBE_STRUCT(QentroNotificationDataRecord, (), (Id, Title, Body, RandomAble))

// The notification-text table "QentroNotificationData", keyed by id.
class QentroNotificationDataBlueprint
    : public datatables::GenericBlueprintReaderByRow<std::string, QentroNotificationDataRecord> {};

} // namespace game_template
