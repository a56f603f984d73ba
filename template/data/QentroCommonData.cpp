/*
 * Ties the common flags to QentroCommonController and registers them as local data.
 */
#include "template/data/QentroCommonData.h"

#include "engine/types/RegisterType.h"
#include "foundation/userdata/UserDataTypes.h"
#include "template/controllers/QentroCommonController.h"

namespace game_template {

engine::TypeKey QentroCommonData::ControllerType() const { return engine::TypeKey::Of<QentroCommonController>(); }

// Registered like the stored classes, although its described member list is empty.
ENGINE_REGISTER_TYPE(QentroCommonData, "Qentro.") {
    foundation::RegisterLocalData<QentroCommonData>(module, names).Interface<IQentroLocalData>();
}

} // namespace game_template
