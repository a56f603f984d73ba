/*
 * Ties the ad counters to QentroAdsController and registers them as local data.
 */
#include "template/data/QentroAdsData.h"

#include "engine/types/RegisterType.h"
#include "foundation/userdata/UserDataTypes.h"
#include "template/controllers/QentroAdsController.h"

namespace game_template {

// Defined here so that the header needs no include of the controller.
engine::TypeKey QentroAdsData::ControllerType() const { return engine::TypeKey::Of<QentroAdsController>(); }

ENGINE_REGISTER_TYPE(QentroAdsData, "Qentro.") {
    foundation::RegisterLocalData<QentroAdsData>(module, names).Interface<IQentroLocalData>();
}

} // namespace game_template
