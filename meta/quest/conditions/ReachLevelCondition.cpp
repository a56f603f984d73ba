/*
 * Compares the player's current level with the required one on each read, through the injected
 * level controller. Nothing is stored or subscribed, so levels gained before the quest began count
 * too.
 */
#include "meta/quest/conditions/ReachLevelCondition.h"

#include "engine/types/RegisterType.h"
#include "meta/quest/RegisterConditionKind.h"
#include "template/controllers/QentroLevelDataController.h"

namespace meta {

engine::TypeKey ReachLevelCondition::Progress::HandlerType() const { return engine::TypeKey::Of<Handler>(); }

ReachLevelCondition::Progress::Handler::Handler(std::shared_ptr<game_template::QentroLevelDataController> levelDataController)
    : levelDataController(std::move(levelDataController)) {}

float ReachLevelCondition::Progress::Handler::CurrentProgress() const {
    // Reaching Level itself is enough: for Level 5, level 4 gives 0 and level 5 gives 1.
    return levelDataController->CurrentLevel() >= Condition->Level ? 1.0f : 0.0f;
}

ENGINE_REGISTER_TYPE(ReachLevelCondition, "OrvaneStudio.Lumbrix.Quests.Conditions.") {
    RegisterConditionKind<ReachLevelCondition>(module, names);
}

} // namespace meta
