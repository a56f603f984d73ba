/*
 * Ties the currencies and items to QentroInventoryDataController and registers them as local data.
 */
#include "template/data/QentroInventoryData.h"

#include "engine/types/RegisterType.h"
#include "foundation/userdata/UserDataTypes.h"
#include "template/controllers/QentroInventoryDataController.h"

namespace game_template {

// Naming the controller takes its full header, which is included only in this source file.
engine::TypeKey QentroInventoryData::ControllerType() const { return engine::TypeKey::Of<QentroInventoryDataController>(); }

ENGINE_REGISTER_TYPE(QentroInventoryData, "Qentro.") {
    foundation::RegisterLocalData<QentroInventoryData>(module, names).Interface<IQentroLocalData>();
}

} // namespace game_template
