/*
 * Stores the first start time and compares its year and month with the UTC clock's. Initialize
 * must run before CurrentProgress, which throws without a start time.
 */
#include "meta/quest/conditions/NewMonthCondition.h"

#include "engine/types/RegisterType.h"
#include "meta/quest/RegisterConditionKind.h"
#include "meta/quest/conditions/StartedOn.h"

namespace meta {

engine::TypeKey NewMonthCondition::Progress::HandlerType() const { return engine::TypeKey::Of<Handler>(); }

void NewMonthCondition::Progress::Handler::Initialize() { QuestClock::StartOnce(Progress->StartTime); }

float NewMonthCondition::Progress::Handler::CurrentProgress() const {
    const engine::DateTime start = QuestClock::StartedOn(Progress->StartTime);
    const engine::DateTime now = QuestClock::UtcNow();
    // The year goes first because month numbers fall at New Year: from December to January, 1 > 12
    // alone would give 0.
    if (now.Year() > start.Year()) return 1.0f;
    return now.Month() > start.Month() ? 1.0f : 0.0f;
}

ENGINE_REGISTER_TYPE(NewMonthCondition, "OrvaneStudio.Lumbrix.Quests.Conditions.") {
    RegisterConditionKind<NewMonthCondition>(module, names);
}

} // namespace meta
