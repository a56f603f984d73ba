/*
 * Ties the template's own settings to QentroSettingDataController and registers them as local
 * data.
 */
#include "template/data/QentroUserSettingData.h"

#include "engine/types/RegisterType.h"
#include "foundation/userdata/UserDataTypes.h"
#include "template/controllers/QentroSettingDataController.h"

namespace game_template {

// Sound and music volumes are not part of this class; the same controller reads them from
// SoundSetting.
engine::TypeKey QentroUserSettingData::ControllerType() const { return engine::TypeKey::Of<QentroSettingDataController>(); }

ENGINE_REGISTER_TYPE(QentroUserSettingData, "Qentro.") {
    foundation::RegisterLocalData<QentroUserSettingData>(module, names).Interface<IQentroLocalData>();
}

} // namespace game_template
