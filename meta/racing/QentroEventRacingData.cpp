/*
 * Resets the stored state of a racing event, and registers that state as local data tied to the
 * controller that works on it.
 */
#include "meta/racing/QentroEventRacingData.h"

#include "engine/core/Random.h"
#include "engine/types/RegisterType.h"
#include "foundation/userdata/UserDataTypes.h"
#include "meta/racing/QentroEventRacingDataController.h"

namespace meta {

void QentroEventRacingData::Init() {
    startDate = engine::DateTime::Today().AddDays(-0.75);
    // Starting the simulation clock at the event's start gives rivals at least 18 hours of
    // progress on the first run.
    lastRandomTime = startDate;
    endDate = engine::DateTime::MinValue;
    playerIndexToData.Clear();
    yourIndex = engine::Random::Shared().Range(0, QentroEventRacingDataController::TotalRacingPlayer);
}

engine::TypeKey QentroEventRacingData::ControllerType() const {
    return engine::TypeKey::Of<QentroEventRacingDataController>();
}

ENGINE_REGISTER_TYPE(QentroEventRacingData, "Qentro.Racing.") {
    foundation::RegisterLocalData<QentroEventRacingData>(module, names).Interface<game_template::IQentroLocalData>();
}

} // namespace meta
