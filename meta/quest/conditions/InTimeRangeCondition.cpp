/*
 * Tests the UTC clock against both ends of a window on each read and registers the condition with
 * its progress and handler. The result can go from 0 to 1 and back to 0.
 */
#include "meta/quest/conditions/InTimeRangeCondition.h"

#include "engine/time/DateTimeJson.h"
#include "engine/types/RegisterType.h"
#include "meta/quest/RegisterConditionKind.h"
#include "meta/quest/conditions/QuestClock.h"

namespace meta {

engine::TypeKey InTimeRangeCondition::Progress::HandlerType() const { return engine::TypeKey::Of<Handler>(); }

float InTimeRangeCondition::Progress::Handler::CurrentProgress() const {
    // Read once, so both comparisons judge the same instant.
    const engine::DateTime now = QuestClock::UtcNow();
    // Both ends are excluded: for 10:00 to 12:00, 10:00 and 12:00 give 0 and 11:00 gives 1. A
    // Begin at or after End is never met.
    return now > QuestClock::AsUtc(Condition->Begin) && now < QuestClock::AsUtc(Condition->End) ? 1.0f : 0.0f;
}

ENGINE_REGISTER_TYPE(InTimeRangeCondition, "OrvaneStudio.Lumbrix.Quests.Conditions.") {
    RegisterConditionKind<InTimeRangeCondition>(module, names);
}

} // namespace meta
