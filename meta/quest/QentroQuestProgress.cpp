/*
 * Builds the stored progress of a new quest from its record and registers the progress types as
 * player data.
 */
#include "meta/quest/QentroQuestProgress.h"

#include "engine/types/RegisterType.h"
#include "foundation/userdata/UserDataTypes.h"
#include "meta/quest/QuestRecord.h"

namespace meta {

namespace {

QentroQuestProgress::ProgressList SetupAll(const std::vector<std::shared_ptr<ICondition>>& conditions) {
    QentroQuestProgress::ProgressList progress;
    progress.reserve(conditions.size());
    // Entry i belongs to condition i; the controller relies on this order to pair them.
    for (const auto& condition : conditions) progress.push_back(condition->SetupProgress());
    return progress;
}

} // namespace

QentroQuestProgress::Quest::Quest(const QuestRecord& record)
    : StartProgress(SetupAll(record.StartConditions)), ShowProgress(SetupAll(record.ShowConditions)),
      CompleteProgress(SetupAll(record.CompleteConditions)), ResetProgress(SetupAll(record.ResetConditions)) {
    // An empty list has nothing to wait for, so its flag is set at once and no status signal is
    // fired for it. With no start conditions and two show conditions the quest begins at 1, and
    // its complete handlers start in the controller's Initialize.
    if (record.StartConditions.empty()) Status |= QuestStatus::Started;
    if (record.ShowConditions.empty()) Status |= QuestStatus::Shown;
}

ENGINE_REGISTER_TYPE(QentroQuestProgress, "OrvaneStudio.Lumbrix.Quests.") {
    foundation::RegisterLocalData<QentroQuestProgress>(module, names);
}

ENGINE_REGISTER_TYPE_AS(Quest, "Quest", "OrvaneStudio.Lumbrix.Quests.QentroQuestProgress+Quest") {
    foundation::RegisterPlayerDataType<QentroQuestProgress::Quest>(module.Registry(), module.Name(), names.name,
                                                                    names.fullName);
}

} // namespace meta
