/*
 * Draws one quest's chest and passes taps on to the quest. The owner sets Model and calls
 * BindData, which shows the first reward and lets SetStatus choose the look from the quest's
 * status. A tap starts the collection through the controller and redraws. The view subscribes to
 * no status change, so later changes show when SetStatus is called again.
 */
#include "meta/quest/ui/QentroQuestChestItemView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/scene/RectTransform.h"
#include "engine/types/RegisterType.h"
#include "foundation/assets/IGameAssets.h"
#include "foundation/di/DIExtensions.h"
#include "foundation/di/IDependencyContainer.h"
#include "meta/quest/QentroQuestController.h"
#include "meta/quest/ui/QuestRewardDisplay.h"

namespace meta {

void QentroQuestChestItemView::Awake() {
    Assets();
    // The callback captures this, so its subscription is kept in listeners, a member of the same
    // view.
    if (btn) listeners.Add(btn->OnClick().Subscribe([this] { OnClick(); }));
}

foundation::IGameAssets& QentroQuestChestItemView::Assets() {
    // A pooled chest may be bound in the frame it was spawned, before its Awake.
    if (gameAssets == nullptr) gameAssets = foundation::DIExtensions::GetCurrentContainer()->Resolve<foundation::IGameAssets>();
    return *gameAssets;
}

void QentroQuestChestItemView::BindData() {
    SetStatus();
    // Shows one reward even when the record lists several.
    QuestRewardDisplay::Show(QuestRewardDisplay::First(Model.Quest->Record.Rewards), Assets(), img.TryGet(), txt.TryGet());
    engine::Transform* transform = GetTransform();
    engine::Vector3 position = transform->LocalPosition();
    // A reused chest may carry depth and scale from its last place; x and y are left as they are.
    position.z = 0.0f;
    transform->SetLocalPosition(position);
    transform->SetLocalScale(engine::Vector3(1, 1, 1));
}

void QentroQuestChestItemView::SetStatus() {
    const QuestStatus status = Model.Quest->Progress->Status;
    bool interactable = false;
    bool shaking = false;
    bool ticked = false;
    // Whole values are compared, not flags: 15 also contains the bits of 7 and 3, so a flag test
    // would match several branches.
    if (status == QuestStatus::All) {
        ticked = true;
    } else if (status == QuestStatus::NotCollected) {
        interactable = true;
        shaking = true;
    } else if (status != QuestStatus::NotCompleted) {
        // Leaves before the widgets are touched, so the look from the last handled status stays.
        return;
    }
    if (btn) btn->SetInteractable(interactable);
    if (animShake) animShake->SetEnabled(shaking);
    if (tick) tick->SetActive(ticked);
}

void QentroQuestChestItemView::OnClick() {
    if (Model.Quest == nullptr) return;
    // Forget lets the collection run on without waiting. The chest's own rectangle goes along with
    // the request.
    Model.Quest->CollectReward(engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>())).Forget();
    // Redraws at once with the status the quest has at this moment, which need not be the final
    // one if the collection is still running.
    SetStatus();
}

ENGINE_REGISTER_TYPE(QentroQuestChestItemView, "OrvaneStudio.Lumbrix.Quests.UI.") {
    engine::content::RegisterComponent<QentroQuestChestItemView>(module, names).Base<engine::Component>();
}

} // namespace meta
