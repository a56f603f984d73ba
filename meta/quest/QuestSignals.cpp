/*
 * Registers the two quest signal classes by name, each with a factory so that it can be created
 * through the type registry.
 */
#include "engine/types/RegisterType.h"
#include "meta/quest/ClaimAllQuestSignal.h"
#include "meta/quest/QuestStatusChangedSignal.h"

namespace meta {

ENGINE_REGISTER_TYPE(QuestStatusChangedSignal, "OrvaneStudio.Lumbrix.Quests.") {
    module.Class<QuestStatusChangedSignal>(names).Factory();
}

ENGINE_REGISTER_TYPE(ClaimAllQuestSignal, "OrvaneStudio.Lumbrix.Quests.") {
    module.Class<ClaimAllQuestSignal>(names).Factory();
}

} // namespace meta
