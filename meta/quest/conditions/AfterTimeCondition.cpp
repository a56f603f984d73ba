/*
 * Compares the UTC clock with Begin on each read and registers the condition together with its
 * progress and handler. Nothing is subscribed or stored, so the result follows the clock alone.
 */
#include "meta/quest/conditions/AfterTimeCondition.h"

#include "engine/time/DateTimeJson.h"
#include "engine/types/RegisterType.h"
#include "meta/quest/RegisterConditionKind.h"
#include "meta/quest/conditions/QuestClock.h"

namespace meta {

engine::TypeKey AfterTimeCondition::Progress::HandlerType() const { return engine::TypeKey::Of<Handler>(); }

float AfterTimeCondition::Progress::Handler::CurrentProgress() const {
    // Strict: at exactly Begin the result is still 0. AsUtc comes first so that a Begin written
    // with an offset is compared as UTC.
    return QuestClock::UtcNow() > QuestClock::AsUtc(Condition->Begin) ? 1.0f : 0.0f;
}

ENGINE_REGISTER_TYPE(AfterTimeCondition, "OrvaneStudio.Lumbrix.Quests.Conditions.") {
    RegisterConditionKind<AfterTimeCondition>(module, names);
}

} // namespace meta
