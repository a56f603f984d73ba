/*
 * Counts quests as they become ready to collect, from the status signals on the bus. Initialize
 * subscribes, OnQuestStatusChanged filters by status and tag, and the count is kept in Progress;
 * quests that got there before the subscription are not added.
 */
#include "meta/quest/conditions/CompleteQuestCountCondition.h"

#include "engine/types/RegisterType.h"
#include "foundation/signals/SignalBus.h"
#include "meta/quest/QentroQuestController.h"
#include "meta/quest/QuestStatusChangedSignal.h"
#include "meta/quest/RegisterConditionKind.h"

namespace meta {

engine::TypeKey CompleteQuestCountCondition::Progress::HandlerType() const { return engine::TypeKey::Of<Handler>(); }

CompleteQuestCountCondition::Progress::Handler::Handler(std::shared_ptr<foundation::SignalBus> signalBus)
    : signalBus(std::move(signalBus)) {}

void CompleteQuestCountCondition::Progress::Handler::Initialize() {
    subscription = signalBus->SubscribeScoped<QuestStatusChangedSignal>(
        foundation::SignalBus::Callback<QuestStatusChangedSignal>::Bind(this, &Handler::OnQuestStatusChanged));
}

void CompleteQuestCountCondition::Progress::Handler::OnQuestStatusChanged(const QuestStatusChangedSignal& signal) {
    const QentroQuestController& quest = *signal.QuestController();
    // Equality makes a quest count once on its way: the signal at 7 counts, while the later one at
    // 15, when it is collected, does not. No list of counted quests is kept, so one that reaches 7
    // again counts again.
    if (quest.Progress->Status != QuestStatus::NotCollected) return;
    // Without a Tag this test is skipped and quests count whatever their tags.
    if (Condition->Tag && !quest.Record.HasTag(*Condition->Tag)) return;
    ++Progress->Count;
}

ENGINE_REGISTER_TYPE(CompleteQuestCountCondition, "OrvaneStudio.Lumbrix.Quests.Conditions.") {
    RegisterConditionKind<CompleteQuestCountCondition>(module, names);
}

} // namespace meta
