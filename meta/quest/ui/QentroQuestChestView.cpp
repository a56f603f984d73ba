/*
 * Fills the chest track from Model: BindData takes one item per quest from the pool, hands it its
 * quest, then sets the slider from the quests' progress. Awake resolves the pool, so it has to run
 * before a bind with quests. BindData spawns without recycling what an earlier bind left, so a
 * rebind needs Dispose first, the order the popup presenter's Refresh keeps.
 */
#include "meta/quest/ui/QentroQuestChestView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"
#include "foundation/di/DIExtensions.h"
#include "foundation/di/IDependencyContainer.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "meta/quest/QentroQuestController.h"

namespace meta {

void QentroQuestChestView::Awake() {
    pool = foundation::DIExtensions::GetCurrentContainer()->Resolve<foundation::ObjectPoolManager>();
}

void QentroQuestChestView::BindData() {
    if (Model.Quests.empty()) {
        GetSceneObject()->SetActive(false);
        return;
    }
    GetSceneObject()->SetActive(true);
    for (const auto& quest : Model.Quests) {
        QentroQuestChestItemView* item = pool->Spawn(itemViewTemplate.TryGet(), itemViewContainer.TryGet());
        if (item == nullptr) continue;
        item->Model = QentroQuestChestItemModel{quest};
        item->BindData();
    }
    bool allCompleted = true;
    for (const auto& quest : Model.Quests) allCompleted = allCompleted && HasFlag(quest->Progress->Status, QuestStatus::Completed);
    if (allCompleted) {
        sld->SetValue(1.0f);
        return;
    }
    const QentroQuestController& last = *Model.Quests.back();
    // On an empty list the size minus one below would wrap round to a huge index, so that case
    // throws first.
    if (last.Record.CompleteConditions.empty()) throw engine::InvalidOperationException("Sequence contains no elements");
    const std::size_t index = last.Record.CompleteConditions.size() - 1;
    float current = 0.0f;
    float max = last.CompleteMaxProgress(index);
    if (HasFlag(last.Progress->Status, QuestStatus::Started)) {
        const auto* handler = last.GetCompleteProgressHandlers().back();
        current = handler->CurrentProgress();
        max = handler->MaxProgress();
    }
    // A current of 3 with a maximum of 4 gives 0.75; a maximum of 0 skips the division and fills
    // the slider.
    sld->SetValue(max > 0.0f ? current / max : 1.0f);
}

void QentroQuestChestView::Dispose() {
    if (pool != nullptr && itemViewTemplate) pool->RecycleAll(itemViewTemplate.TryGet());
}

ENGINE_REGISTER_TYPE(QentroQuestChestView, "OrvaneStudio.Lumbrix.Quests.UI.") {
    engine::content::RegisterComponent<QentroQuestChestView>(module, names).Base<engine::Component>();
}

} // namespace meta
