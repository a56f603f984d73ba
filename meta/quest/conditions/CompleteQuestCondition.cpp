/*
 * Looks up another quest's controller when the handler starts, then reads that quest's status on
 * each progress query. No signal is involved, so Initialize must come before CurrentProgress, and
 * a query after Dispose throws until the next Initialize.
 */
#include "meta/quest/conditions/CompleteQuestCondition.h"

#include "engine/core/Exceptions.h"
#include "engine/types/RegisterType.h"
#include "meta/quest/QentroQuestController.h"
#include "meta/quest/QentroQuestManager.h"
#include "meta/quest/RegisterConditionKind.h"

namespace meta {

engine::TypeKey CompleteQuestCondition::Progress::HandlerType() const { return engine::TypeKey::Of<Handler>(); }

CompleteQuestCondition::Progress::Handler::Handler(std::shared_ptr<QentroQuestManager> questManager)
    : questManager(questManager) {}

void CompleteQuestCondition::Progress::Handler::Initialize() {
    const std::shared_ptr<QentroQuestManager> manager = questManager.lock();
    if (manager == nullptr) throw engine::ObjectDisposedException("The quest manager is gone.");
    // Looked up when unbound: a repeated Initialize keeps the controller it has, while one after
    // Dispose fetches it again.
    if (quest == nullptr) quest = manager->GetController(Condition->QuestId);
}

float CompleteQuestCondition::Progress::Handler::CurrentProgress() const {
    if (quest == nullptr) throw engine::KeyNotFoundException("The quest " + Condition->QuestId + " is not bound.");
    // A flag test, not equality, so the condition stays met when the quest gains further flags, as
    // when its reward is collected.
    return HasFlag(quest->Progress->Status, QuestStatus::Completed) ? 1.0f : 0.0f;
}

ENGINE_REGISTER_TYPE(CompleteQuestCondition, "OrvaneStudio.Lumbrix.Quests.Conditions.") {
    RegisterConditionKind<CompleteQuestCondition>(module, names);
}

} // namespace meta
