#pragma once

#include "datatables/reader/GenericBlueprintReaderByRow.h"

#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace game_template {

// One scheduled local notification.
struct QentroNotificationRecord {
    std::string Id;
    std::vector<int> HourRangeShow;
    std::vector<int> TimeToShow;
    bool RandomAble = false;
    std::string Title;
    std::string Body;
};
BOOST_DESCRIBE_STRUCT(QentroNotificationRecord, (), (Id, HourRangeShow, TimeToShow, RandomAble, Title, Body))

// The notification table "QentroNotification", keyed by id.
class QentroNotificationBlueprint
    : public datatables::GenericBlueprintReaderByRow<std::string, QentroNotificationRecord> {};

} // namespace game_template
