/*
 * Answers a tutorial condition from the highest level the controller reports.
 */
#include "meta/ftue/FTUEPassedLevelCondition.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "template/controllers/QentroLevelDataController.h"

namespace meta {

FTUEPassedLevelCondition::FTUEPassedLevelCondition(std::shared_ptr<game_template::QentroLevelDataController> levelDataController)
    : levelDataController(std::move(levelDataController)) {}

bool FTUEPassedLevelCondition::IsPassedCondition(const FTUEPassedLevelConditionModel& model) {
    // A minimum, with the named level included: for Level 5, a MaxLevel of 5 or 6 passes and 4
    // does not.
    return levelDataController->MaxLevel() >= model.Level;
}

ENGINE_REGISTER_TYPE(FTUEPassedLevelCondition, "OrvaneStudio.Lumbrix.FTUE.") {
    module.Class<FTUEPassedLevelCondition>(names).Interface<IFtueCondition>();
    engine::di::Injectable<FTUEPassedLevelCondition>();
}

} // namespace meta
