/*
 * Stores the first start time and reports 1 once the UTC date is later than that day. Initialize
 * must run before CurrentProgress, which throws without a start time.
 */
#include "meta/quest/conditions/NewDayCondition.h"

#include "engine/types/RegisterType.h"
#include "meta/quest/RegisterConditionKind.h"
#include "meta/quest/conditions/StartedOn.h"

namespace meta {

engine::TypeKey NewDayCondition::Progress::HandlerType() const { return engine::TypeKey::Of<Handler>(); }

void NewDayCondition::Progress::Handler::Initialize() { QuestClock::StartOnce(Progress->StartTime); }

float NewDayCondition::Progress::Handler::CurrentProgress() const {
    const engine::DateTime start = QuestClock::StartedOn(Progress->StartTime);
    const engine::DateTime now = QuestClock::UtcNow();
    // Date drops the time of day, so this is a change of date, not 24 hours: a start at 23:59 is
    // met one minute later, at 00:00 UTC.
    return now.Date() > start.Date() ? 1.0f : 0.0f;
}

ENGINE_REGISTER_TYPE(NewDayCondition, "OrvaneStudio.Lumbrix.Quests.Conditions.") {
    RegisterConditionKind<NewDayCondition>(module, names);
}

} // namespace meta
