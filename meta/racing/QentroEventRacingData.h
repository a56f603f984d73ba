#pragma once

#include "engine/collections/Dictionary.h"
#include "engine/time/DateTime.h"
#include "foundation/userdata/ILocalData.h"
#include "meta/racing/QentroRacingPlayerData.h"
#include "template/data/IQentroLocalData.h"

#include <boost/describe/class.hpp>

namespace meta {

// The racing event's stored state, owned by QentroEventRacingDataController. Dates are local.
class QentroEventRacingData : public foundation::ILocalData, public game_template::IQentroLocalData {
public:
    engine::DateTime startDate;
    // MinValue until the end is first read.
    engine::DateTime endDate = engine::DateTime::MinValue;
    engine::DateTime lastRandomTime;
    int YourOldShowScore = 0;
    // Which of the racers is the player.
    int yourIndex = 0;
    // Racers by index, in the order they were first asked for.
    engine::Dictionary<int, QentroRacingPlayerData> playerIndexToData;

    // A new event: started at 06:00 of the day before today, the player one of the five racers.
    void Init() override;
    engine::TypeKey ControllerType() const override;

    BOOST_DESCRIBE_CLASS(QentroEventRacingData, (),
                         (startDate, endDate, lastRandomTime, YourOldShowScore, yourIndex, playerIndexToData), (), ())
};

} // namespace meta
