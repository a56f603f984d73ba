/*
 * Ties the session counter to QentroGameSessionDataController and registers it as local data.
 */
#include "template/data/QentroGameSessionData.h"

#include "engine/types/RegisterType.h"
#include "foundation/userdata/UserDataTypes.h"
#include "template/controllers/QentroGameSessionDataController.h"

namespace game_template {

// The key is the concrete controller class, so replacing that controller means changing this line.
engine::TypeKey QentroGameSessionData::ControllerType() const { return engine::TypeKey::Of<QentroGameSessionDataController>(); }

ENGINE_REGISTER_TYPE(QentroGameSessionData, "Qentro.") {
    foundation::RegisterLocalData<QentroGameSessionData>(module, names).Interface<IQentroLocalData>();
}

} // namespace game_template
