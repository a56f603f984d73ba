/*
 * Ties the daily-reward cycle to QentroDailyRewardController and registers it as local data.
 */
#include "template/data/QentroDailyRewardData.h"

#include "engine/types/RegisterType.h"
#include "foundation/userdata/UserDataTypes.h"
#include "template/controllers/QentroDailyRewardController.h"

namespace game_template {

engine::TypeKey QentroDailyRewardData::ControllerType() const { return engine::TypeKey::Of<QentroDailyRewardController>(); }

// Declaring IQentroLocalData as well makes the class known under the template's own interface.
ENGINE_REGISTER_TYPE(QentroDailyRewardData, "Qentro.") {
    foundation::RegisterLocalData<QentroDailyRewardData>(module, names).Interface<IQentroLocalData>();
}

} // namespace game_template
