/*
 * Draws one reward into its cell: picture, amount, placement, and either the reward or the lock
 * over it. It works from the model alone, whose status and reward record decide what is visible.
 * Parts the view does not have are skipped one by one, so a cell may leave out any of them.
 */
#include "template_screens/dailyreward/QentroDailyRewardItemViewHelper.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/text/Format.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/Sprite.h"
#include "template_screens/dailyreward/QentroDailyRewardItemModel.h"
#include "template_screens/dailyreward/QentroDailyRewardItemPresenter.h"
#include "template_screens/dailyreward/QentroDailyRewardItemView.h"

namespace template_screens {

using game_template::RewardStatus;

QentroDailyRewardItemViewHelper::QentroDailyRewardItemViewHelper(
    std::shared_ptr<foundation::IGameAssets> gameAssets,
    std::shared_ptr<game_template::QentroDailyRewardController> dailyRewardController)
    : GameAssets(std::move(gameAssets)), DailyRewardController(std::move(dailyRewardController)) {}

void QentroDailyRewardItemViewHelper::BindDataItem(const QentroDailyRewardItemModel& model,
                                                   QentroDailyRewardItemView& view, QentroDailyRewardItemPresenter&) {
    const game_template::QentroRewardRecord& reward = model.RewardRecord;
    if (engine::ui::Image* image = view.imgReward.TryGet()) {
        // A reward without an image name hides the icon's object, and no asset is requested for
        // it.
        image->GetSceneObject()->SetActive(!reward.RewardImage.empty());
        if (!reward.RewardImage.empty()) image->SetSprite(GameAssets->ForceLoadAsset<engine::ui::Sprite>(reward.RewardImage));
    }
    if (engine::ui::Text* value = view.txtValue.TryGet()) {
        value->SetText(engine::Format("{0}", reward.RewardValue));
        value->GetSceneObject()->SetActive(reward.ShowValue);
    }
    view.UpdateIconRectTransform(reward.Position, reward.Size);
    // Exactly one of reward and lock is shown. A Locked reward with SpoilReward false shows the
    // lock; with SpoilReward true, or once Unlocked or Claimed, it shows the reward.
    const bool shown = model.RewardStatus != RewardStatus::Locked || reward.SpoilReward;
    if (engine::SceneObject* object = view.objReward.TryGet()) object->SetActive(shown);
    if (engine::SceneObject* lock = view.objLock.TryGet()) lock->SetActive(!shown);
}

void QentroDailyRewardItemViewHelper::DisposeItem(QentroDailyRewardItemPresenter&) {}

ENGINE_REGISTER_TYPE(QentroDailyRewardItemViewHelper, "Qentro.") {
    module.Class<QentroDailyRewardItemViewHelper>(names);
    engine::di::Injectable<QentroDailyRewardItemViewHelper>();
}

} // namespace template_screens
