/*
 * Ties the tutorial progress to QentroFTUEDataController and registers it as local data.
 */
#include "template/data/QentroFTUEData.h"

#include "engine/types/RegisterType.h"
#include "foundation/userdata/UserDataTypes.h"
#include "template/controllers/QentroFTUEDataController.h"

namespace game_template {

// Returns only the type's key; no controller is built or touched here.
engine::TypeKey QentroFTUEData::ControllerType() const { return engine::TypeKey::Of<QentroFTUEDataController>(); }

ENGINE_REGISTER_TYPE(QentroFTUEData, "Qentro.") {
    foundation::RegisterLocalData<QentroFTUEData>(module, names).Interface<IQentroLocalData>();
}

} // namespace game_template
