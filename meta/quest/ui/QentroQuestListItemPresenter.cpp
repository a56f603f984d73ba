/*
 * Fills one list row from its quest and runs the claim. BindData stores the model, draws the row
 * and subscribes to the two buttons and the claim-all signal; Dispose ends those subscriptions.
 * Both claim routes meet in ClaimQuestItem, which draws the row as collected at once, then lets a
 * coroutine collect the reward and refresh the popup, so the final look comes from the quest's
 * real status.
 */
#include "meta/quest/ui/QentroQuestListItemPresenter.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Format.h"
#include "engine/types/RegisterType.h"
#include "foundation/audio/IAudioService.h"
#include "foundation/signals/SignalBus.h"
#include "meta/quest/ClaimAllQuestSignal.h"
#include "meta/quest/QentroQuestController.h"
#include "meta/quest/ui/QentroQuestPopupPresenter.h"
#include "meta/quest/ui/QuestRewardDisplay.h"
#include "template/config/GameFeaturesSetting.h"

namespace meta {

namespace {

void ShowAll(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool shown) {
    for (const auto& object : objects) {
        if (object) object->SetActive(shown);
    }
}

// Collects, then redraws the whole popup (which puts a row claimed for nothing back).
engine::Task<void> CollectAndRefresh(std::shared_ptr<QentroQuestController> quest, engine::Ref<engine::RectTransform> from,
                                     std::weak_ptr<QentroQuestPopupPresenter> parent) {
    // The coroutine holds the quest by shared pointer, so it outlives the row during the wait. The
    // popup is held weakly: if it has gone by then, the reward is still collected and just the
    // redraw is skipped.
    auto collect = quest->CollectReward(from);
    co_await collect;
    if (const auto popup = parent.lock()) popup->Refresh();
}

} // namespace

QentroQuestListItemPresenter::QentroQuestListItemPresenter(
    std::shared_ptr<foundation::IGameAssets> gameAssets, std::shared_ptr<foundation::IAudioService> audioService,
    std::shared_ptr<game_template::GameFeaturesSetting> gameFeaturesSetting, std::shared_ptr<foundation::SignalBus> signalBus)
    : BaseUIItemPresenter(std::move(gameAssets)), audioService(std::move(audioService)),
      gameFeaturesSetting(std::move(gameFeaturesSetting)), signalBus(std::move(signalBus)) {}

void QentroQuestListItemPresenter::BindData(const QentroQuestListItemModel& value) {
    model = value;
    InitView();
    // Claim-all goes straight to ClaimQuestItem, so it skips the claim sound that OnClickClaim
    // plays. This handler is bound to this, not to a weak pointer as the clicks below are.
    subscriptions.Add(signalBus->SubscribeScoped<ClaimAllQuestSignal>(
        foundation::SignalBus::Action::Bind(this, &QentroQuestListItemPresenter::ClaimQuestItem)));
    auto* view = View();
    const std::weak_ptr<QentroQuestListItemPresenter> weak = weak_from_this();
    subscriptions.Add(view->BtnGo->OnClick().Subscribe([weak] {
        if (const auto self = weak.lock()) self->OnClickGo();
    }));
    subscriptions.Add(view->BtnClaim->OnClick().Subscribe([weak] {
        if (const auto self = weak.lock()) self->OnClickClaim();
    }));
}

void QentroQuestListItemPresenter::InitView() {
    auto* view = View();
    const IReward& reward = QuestRewardDisplay::Single(model.Quest->Record.Rewards);
    QuestRewardDisplay::Show(reward, *GameAssets, view->ImgReward.TryGet(), view->TxtReward.TryGet());
    view->TxtName->SetText(model.Quest->Record.Name);
    view->TxtDesc->SetText(model.Quest->Record.Description);
    SetItemStatus(model.Quest->Progress->Status);
}

// The status passed in picks the texts and object groups and may run ahead of the quest's own, as
// it does during a claim. Whether progress is counted is read from the quest itself.
void QentroQuestListItemPresenter::SetItemStatus(QuestStatus status) {
    auto* view = View();
    if (HasFlag(status, QuestStatus::Completed)) {
        view->TxtProgress->SetText("Completed");
        view->SldProgress->SetValue(1.0f);
    } else {
        const QentroQuestController& quest = *model.Quest;
        // A row has room for one progress figure, so an unfinished quest must have exactly one
        // complete condition; none or several throws.
        if (quest.Record.CompleteConditions.size() != 1) {
            throw engine::InvalidOperationException(quest.Record.CompleteConditions.empty()
                                                        ? "Sequence contains no elements"
                                                        : "Sequence contains more than one element");
        }
        // Before Started no complete handler runs: nothing is counted yet.
        float current = 0.0f;
        float max = quest.CompleteMaxProgress(0);
        if (HasFlag(quest.Progress->Status, QuestStatus::Started)) {
            const auto* handler = quest.GetCompleteProgressHandlers().front();
            current = handler->CurrentProgress();
            max = handler->MaxProgress();
        }
        view->TxtProgress->SetText(engine::Format("{0}/{1}", current, max));
        // 3 out of 4 sets the slider to 0.75; a maximum of 0 avoids the division and shows it
        // full.
        view->SldProgress->SetValue(max > 0.0f ? current / max : 1.0f);
    }
    // The first two groups need an exact status, while the third needs just the Collected flag. A
    // claim that adds Collected to NotCollected therefore hides the completed group and shows the
    // collected one.
    ShowAll(view->NormalObjects, status == QuestStatus::NotCompleted);
    ShowAll(view->CompletedObjects, status == QuestStatus::NotCollected);
    ShowAll(view->CollectedObjects, HasFlag(status, QuestStatus::Collected));
}

void QentroQuestListItemPresenter::OnClickGo() {
    // Go just closes the popup; if the popup is already gone, nothing happens.
    if (const auto popup = model.Parent.lock()) popup->CloseView();
}

void QentroQuestListItemPresenter::OnClickClaim() {
    const std::string& sound = gameFeaturesSetting->QuestSystemConfig().questClaimSoundKey;
    if (!sound.empty()) audioService->PlaySound(sound, false, 1.0f, 1.0f);
    ClaimQuestItem();
}

void QentroQuestListItemPresenter::ClaimQuestItem() {
    // Changes the drawing alone: the combined status is passed along and not stored in the quest.
    // An unfinished row hit by claim-all also looks collected until the refresh redraws it.
    SetItemStatus(model.Quest->Progress->Status | QuestStatus::Collected);
    auto* image = View()->ImgReward.TryGet();
    // Without a reward image the collect call gets an empty reference as its starting point.
    engine::Ref<engine::RectTransform> from(image != nullptr ? image->GetComponent<engine::RectTransform>() : nullptr);
    CollectAndRefresh(model.Quest, from, model.Parent).Forget();
}

void QentroQuestListItemPresenter::Dispose() { subscriptions.EndAll(); }

ENGINE_REGISTER_TYPE(QentroQuestListItemPresenter, "OrvaneStudio.Lumbrix.Quests.UI.") {
    module.Class<QentroQuestListItemPresenter>(names);
    engine::di::Injectable<QentroQuestListItemPresenter>();
}

} // namespace meta
