/*
 * Stores the first start time and reports 1 once the UTC clock is in a later calendar week.
 * Initialize must run before CurrentProgress, which throws without a start time.
 */
#include "meta/quest/conditions/NewWeekCondition.h"

#include "engine/types/RegisterType.h"
#include "meta/quest/RegisterConditionKind.h"
#include "meta/quest/conditions/StartedOn.h"

namespace meta {

engine::TypeKey NewWeekCondition::Progress::HandlerType() const { return engine::TypeKey::Of<Handler>(); }

void NewWeekCondition::Progress::Handler::Initialize() { QuestClock::StartOnce(Progress->StartTime); }

float NewWeekCondition::Progress::Handler::CurrentProgress() const {
    const engine::DateTime start = QuestClock::StartedOn(Progress->StartTime);
    const engine::DateTime now = QuestClock::UtcNow();
    const auto weekStart = [](const engine::DateTime& date) {
        // Steps back to midnight of the week's day 0: a date with DayOfWeek 3 moves back three
        // days. Comparing these dates, not day numbers, also tells apart the same weekday one week
        // later.
        return date.Date().AddDays(-static_cast<double>(static_cast<int>(date.DayOfWeek())));
    };
    return weekStart(now) > weekStart(start) ? 1.0f : 0.0f;
}

ENGINE_REGISTER_TYPE(NewWeekCondition, "OrvaneStudio.Lumbrix.Quests.Conditions.") {
    RegisterConditionKind<NewWeekCondition>(module, names);
}

} // namespace meta
