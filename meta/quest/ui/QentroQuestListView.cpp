/*
 * Turns the quests in Model into the rows of the popup's list. BindData drops those not yet Shown,
 * sorts the rest by status and gives the adapter one model per quest, each with the weak Parent
 * its row uses to reach the popup. Parent must therefore be set before BindData runs.
 */
#include "meta/quest/ui/QentroQuestListView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"
#include "foundation/audio/IAudioService.h"
#include "foundation/signals/SignalBus.h"
#include "meta/quest/QentroQuestController.h"
#include "meta/quest/QentroQuestManager.h"
#include "template/config/GameFeaturesSetting.h"

#include <algorithm>

namespace meta {

void QentroQuestListView::BindData() {
    std::vector<std::shared_ptr<QentroQuestController>> shown;
    for (const auto& quest : Model.Quests) {
        if (HasFlag(quest->Progress->Status, QuestStatus::Shown)) shown.push_back(quest);
    }
    const auto rank = [](const QentroQuestController& quest) {
        const QuestStatus status = quest.Progress->Status;
        return status == QuestStatus::NotCollected ? 0 : status == QuestStatus::NotCompleted ? 1 : 2;
    };
    // The stable sort keeps Model's order within a rank: in progress A, to collect B, collected C,
    // to collect D becomes B, D, A, C.
    std::stable_sort(shown.begin(), shown.end(), [&](const auto& a, const auto& b) { return rank(*a) < rank(*b); });
    std::vector<QentroQuestListItemModel> models;
    models.reserve(shown.size());
    for (auto& quest : shown) models.push_back(QentroQuestListItemModel{Parent, std::move(quest)});
    listItemAdapter->InitItemAdapter(std::move(models)).Forget();
}

ENGINE_REGISTER_TYPE(QentroQuestListView, "OrvaneStudio.Lumbrix.Quests.UI.") {
    engine::content::RegisterComponent<QentroQuestListView>(module, names).Base<engine::Component>();
}

} // namespace meta
