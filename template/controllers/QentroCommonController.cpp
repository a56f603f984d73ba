/*
 * Takes shared ownership of the QentroCommonData it is given and registers the controller with the
 * type registry and the injector under the IQentroControllerData interface.
 */
#include "template/controllers/QentroCommonController.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "template/data/QentroCommonData.h"

namespace game_template {

QentroCommonController::QentroCommonController(std::shared_ptr<QentroCommonData> commonData)
    : commonData(std::move(commonData)) {}

ENGINE_REGISTER_TYPE(QentroCommonController, "Qentro.") {
    module.Class<QentroCommonController>(names).Interface<IQentroControllerData>();
    engine::di::Injectable<QentroCommonController>();
}

} // namespace game_template
