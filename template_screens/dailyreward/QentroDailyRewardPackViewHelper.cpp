/*
 * Draws a day's pack in two steps. Label, background, claimed marks, ad marker and tap handler are
 * set first; the pack picture follows, at once for a claimed pack and after a one-second wait for
 * the others. Cells can be bound again or disposed during that wait, so the second step first
 * checks that its binding is still the current one.
 */
#include "template_screens/dailyreward/QentroDailyRewardPackViewHelper.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/tasks/Awaitables.h"
#include "engine/text/Format.h"
#include "engine/tween/TransformTweens.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/Sprite.h"
#include "template_screens/dailyreward/QentroDailyRewardPackModel.h"
#include "template_screens/dailyreward/QentroDailyRewardPackPresenter.h"
#include "template_screens/dailyreward/QentroDailyRewardPackView.h"

#include <chrono>

namespace template_screens {

using game_template::RewardStatus;

QentroDailyRewardPackViewHelper::QentroDailyRewardPackViewHelper(
    std::shared_ptr<foundation::IGameAssets> gameAssets,
    std::shared_ptr<game_template::QentroDailyRewardController> dailyRewardController)
    : GameAssets(std::move(gameAssets)), DailyRewardController(std::move(dailyRewardController)) {}

engine::Task<void> QentroDailyRewardPackViewHelper::BindDataItem(std::shared_ptr<QentroDailyRewardPackModel> model,
                                                                 QentroDailyRewardPackView& view,
                                                                 std::shared_ptr<QentroDailyRewardPackPresenter> presenter) {
    const int day = model->DailyRewardRecord.Day;
    // The controller's index counts from 0 and the table's days from 1: index 2 makes today 3, so
    // day 3 reads "TODAY" and day 4 reads "DAY 4".
    const int today = DailyRewardController->GetCurrentDayIndex() + 1;
    if (engine::ui::Text* label = view.txtDayLabel.TryGet()) {
        label->SetText(day == today ? std::string("TODAY") : engine::Format("{0}{1}", "DAY ", day));
    }
    if (engine::ui::Image* background = view.imgBackground.TryGet()) {
        background->SetSpriteKey(day == today ? view.sprBgCurrentDay.key : view.sprBgNormal.key);
    }
    const bool claimed = model->RewardStatus == RewardStatus::Claimed;
    if (engine::SceneObject* check = view.objClaimedCheckIcon.TryGet()) check->SetActive(claimed);
    if (engine::SceneObject* mark = view.objClaimed.TryGet()) mark->SetActive(claimed);
    // The view keeps this handler, so it holds the pack weakly and does not prolong its life.
    // Model and OnClick are read at the tap, which makes the handler use the model bound at that
    // time.
    view.OnClickClaimButton = [weak = std::weak_ptr<QentroDailyRewardPackPresenter>(presenter)] {
        const auto pack = weak.lock();
        if (pack != nullptr && pack->Model != nullptr && pack->Model->OnClick) pack->Model->OnClick(pack);
    };
    if (engine::SceneObject* byAds = view.objClaimByAds.TryGet()) {
        // The ad marker needs both conditions, since IsGetWithAds can still be set on a day that
        // has since been unlocked or claimed.
        byAds->SetActive(model->RewardStatus == RewardStatus::Locked && model->IsGetWithAds);
    }
    // Copied before the wait, so the picture shown afterwards is the one this binding began with.
    const std::string packImage = model->DailyRewardRecord.PackImage;
    if (!claimed) {
        if (engine::SceneObject* check = view.objClaimedCheckIcon.TryGet()) {
            // Two tweens on the same transform would fight over its scale, so the earlier one is
            // stopped before the scale goes back to zero.
            if (presenter->CheckIconTween != nullptr) presenter->CheckIconTween->Kill();
            check->GetTransform()->SetLocalScale(engine::Vector3{0.0f, 0.0f, 0.0f});
            auto pop = engine::tween::TweenLocalScale(check->GetTransform(), 1.0f, 1.0f);
            pop->WithEase(engine::tween::Ease::OutBounce);
            presenter->CheckIconTween = pop;
        }
        // The binding's own generation: a newer binding of the cell, or its end, makes the rest moot.
        const std::uint64_t generation = presenter->BindingGeneration();
        // Only a weak reference is kept over the wait; the coroutine's own shared pointer would
        // otherwise hold a discarded pack for another second.
        const std::weak_ptr<QentroDailyRewardPackPresenter> weak = presenter;
        presenter.reset();
        auto wait = engine::Delay(std::chrono::seconds(1), engine::DelayType::DeltaTime, engine::LoopTiming::Update,
                                  view.GetCancellationTokenOnDestroy());
        co_await wait;
        presenter = weak.lock();
        // If this binding noted generation 4 and the cell has been bound again meanwhile, the
        // count is 5 and the rest is dropped.
        if (presenter == nullptr || presenter->BindingGeneration() != generation) co_return;
    }
    // The view is fetched anew, because the reference passed in may no longer be valid after the
    // wait.
    QentroDailyRewardPackView* live = presenter->View();
    if (live == nullptr) co_return;
    if (engine::ui::Image* image = live->packImg.TryGet()) {
        // One cell template serves both kinds of day: a day that lists its rewards shows no picture.
        image->GetSceneObject()->SetActive(!packImage.empty());
        if (!packImage.empty()) image->SetSprite(GameAssets->ForceLoadAsset<engine::ui::Sprite>(packImage));
    }
}

void QentroDailyRewardPackViewHelper::DisposeItem(QentroDailyRewardPackPresenter&) {}

// Does nothing by default; a derived helper can react here. The popup reaches it through the
// pack's ClaimReward, after the claim is paid and the grid refreshed.
void QentroDailyRewardPackViewHelper::OnClaimReward(QentroDailyRewardPackPresenter&) {}

ENGINE_REGISTER_TYPE(QentroDailyRewardPackViewHelper, "Qentro.") {
    module.Class<QentroDailyRewardPackViewHelper>(names);
    engine::di::Injectable<QentroDailyRewardPackViewHelper>();
}

} // namespace template_screens
