/*
 * Answers a tutorial condition from the level controller's running total of losses.
 */
#include "meta/ftue/FTUELoseCountCondition.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "template/controllers/QentroLevelDataController.h"

namespace meta {

FTUELoseCountCondition::FTUELoseCountCondition(std::shared_ptr<game_template::QentroLevelDataController> levelDataController)
    : levelDataController(std::move(levelDataController)) {}

bool FTUELoseCountCondition::IsPassedCondition(const FTUELoseCountModel& model) {
    // An exact match, not a minimum: with Count 3 the check passes at a total of 3 and fails at 2
    // and again at 4.
    return levelDataController->TotalLose() == model.Count;
}

ENGINE_REGISTER_TYPE(FTUELoseCountCondition, "OrvaneStudio.Lumbrix.FTUE.") {
    module.Class<FTUELoseCountCondition>(names).Interface<IFtueCondition>();
    engine::di::Injectable<FTUELoseCountCondition>();
}

} // namespace meta
