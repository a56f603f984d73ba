/*
 * Compares the UTC clock with End on each read and registers the condition together with its
 * progress and handler. The result starts at 1 and drops to 0 when the deadline arrives.
 */
#include "meta/quest/conditions/BeforeTimeCondition.h"

#include "engine/time/DateTimeJson.h"
#include "engine/types/RegisterType.h"
#include "meta/quest/RegisterConditionKind.h"
#include "meta/quest/conditions/QuestClock.h"

namespace meta {

engine::TypeKey BeforeTimeCondition::Progress::HandlerType() const { return engine::TypeKey::Of<Handler>(); }

float BeforeTimeCondition::Progress::Handler::CurrentProgress() const {
    // Strict: at exactly End the result is already 0. AsUtc comes first so that an End written
    // with an offset is compared as UTC.
    return QuestClock::UtcNow() < QuestClock::AsUtc(Condition->End) ? 1.0f : 0.0f;
}

ENGINE_REGISTER_TYPE(BeforeTimeCondition, "OrvaneStudio.Lumbrix.Quests.Conditions.") {
    RegisterConditionKind<BeforeTimeCondition>(module, names);
}

} // namespace meta
