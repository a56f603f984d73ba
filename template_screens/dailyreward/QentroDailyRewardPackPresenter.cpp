/*
 * Binds a day's model to its pack cell and fills the cell's reward list. The pack helper draws the
 * pack itself, partly after a wait, while the presenter builds one item model per reward and
 * decides on the cover. Claiming and disposal are passed on to the helper.
 */
#include "template_screens/dailyreward/QentroDailyRewardPackPresenter.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "template_screens/dailyreward/QentroDailyRewardPackViewHelper.h"

#include <algorithm>

namespace template_screens {

using game_template::RewardStatus;

QentroDailyRewardPackPresenter::QentroDailyRewardPackPresenter(
    std::shared_ptr<foundation::IGameAssets> gameAssets,
    std::shared_ptr<QentroDailyRewardPackViewHelper> dailyRewardPackViewHelper)
    : BaseUIItemPresenter(std::move(gameAssets)), dailyRewardPackViewHelper(std::move(dailyRewardPackViewHelper)) {}

void QentroDailyRewardPackPresenter::BindData(const std::shared_ptr<QentroDailyRewardPackModel>& model) {
    Model = model;
    // Must rise before the helper runs: the helper notes this number and compares it after its
    // wait, and would otherwise take its own binding for an outdated one.
    ++bindingGeneration_;
    dailyRewardPackViewHelper->BindDataItem(Model, *View(), shared_from_this()).Forget();
    const game_template::QentroDailyRewardRecord& day = Model->DailyRewardRecord;
    // A day with a pack picture lists no rewards.
    if (!day.PackImage.empty()) return;
    std::vector<QentroDailyRewardItemModel> items;
    items.reserve(day.Reward.Count());
    for (const auto& [id, reward] : day.Reward) {
        // Each item carries the day's status and ad flag as they are now, so a changed status
        // needs a new binding.
        items.push_back(QentroDailyRewardItemModel{day, reward, Model->RewardStatus, Model->IsGetWithAds});
    }
    if (QentroDailyRewardItemAdapter* list = View()->dailyRewardItemAdapter.TryGet()) list->InitItemAdapter(items).Forget();
    CoverPack(items);
}

// Hides the pack behind its cover unless it is claimed or at least one reward has SpoilReward. An
// Unlocked day with two unspoiled rewards therefore stays covered until its status is Claimed; an
// empty list also counts as having nothing spoiled.
void QentroDailyRewardPackPresenter::CoverPack(const std::vector<QentroDailyRewardItemModel>& items) {
    QentroDailyRewardPackView* view = View();
    if (!view->coverPackWhenAllItemsHidden) return;
    engine::ui::Image* cover = view->coverImg.TryGet();
    if (cover == nullptr) return;
    if (Model->RewardStatus == RewardStatus::Claimed) {
        cover->GetSceneObject()->SetActive(false);
        return;
    }
    const bool anySpoiled = std::any_of(items.begin(), items.end(),
                                        [](const QentroDailyRewardItemModel& item) { return item.RewardRecord.SpoilReward; });
    cover->GetSceneObject()->SetActive(!anySpoiled);
}

void QentroDailyRewardPackPresenter::ClaimReward() { dailyRewardPackViewHelper->OnClaimReward(*this); }

void QentroDailyRewardPackPresenter::Dispose() {
    BaseUIItemPresenter::Dispose();
    dailyRewardPackViewHelper->DisposeItem(*this);
}

ENGINE_REGISTER_TYPE(QentroDailyRewardPackPresenter, "Qentro.") {
    module.Class<QentroDailyRewardPackPresenter>(names);
    engine::di::Injectable<QentroDailyRewardPackPresenter>();
}

} // namespace template_screens
