/*
 * Ties the level progress to QentroLevelDataController, registers it as local data and sets the
 * status of existing records.
 */
#include "template/data/QentroUserLevelData.h"

#include "engine/types/RegisterType.h"
#include "foundation/userdata/UserDataTypes.h"
#include "template/controllers/QentroLevelDataController.h"

namespace game_template {

engine::TypeKey QentroUserLevelData::ControllerType() const { return engine::TypeKey::Of<QentroLevelDataController>(); }

// Unlike the controller's GetLevelData, this makes no record, so the level must have been touched
// before.
void QentroUserLevelData::SetLevelStatusByLevel(int level, LevelData::Status status) {
    LevelToLevelData.At(level)->LevelStatus = status;
}

ENGINE_REGISTER_TYPE(QentroUserLevelData, "Qentro.") {
    foundation::RegisterLocalData<QentroUserLevelData>(module, names).Interface<IQentroLocalData>();
}

} // namespace game_template
