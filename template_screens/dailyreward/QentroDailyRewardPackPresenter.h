#pragma once

#include "engine/di/Deps.h"
#include "engine/tween/Tween.h"
#include "screens/adapters/BaseUIItemPresenter.h"
#include "template_screens/dailyreward/QentroDailyRewardItemModel.h"
#include "template_screens/dailyreward/QentroDailyRewardPackModel.h"
#include "template_screens/dailyreward/QentroDailyRewardPackView.h"
#include "template_screens/dailyreward/QentroDailyRewardPackViewHelper.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace template_screens {

// One day's cell of the popup. Its model is shared with the popup, which changes the status in
// place. How the pack looks is the pack helper's; a day without a pack picture lists its rewards.
class QentroDailyRewardPackPresenter
    : public screens::BaseUIItemPresenter<QentroDailyRewardPackView, std::shared_ptr<QentroDailyRewardPackModel>>,
      public std::enable_shared_from_this<QentroDailyRewardPackPresenter> {
public:
    using Dependencies = engine::di::Deps<foundation::IGameAssets, QentroDailyRewardPackViewHelper>;
    QentroDailyRewardPackPresenter(std::shared_ptr<foundation::IGameAssets> gameAssets,
                                   std::shared_ptr<QentroDailyRewardPackViewHelper> dailyRewardPackViewHelper);

    void BindData(const std::shared_ptr<QentroDailyRewardPackModel>& model) override;
    void CoverPack(const std::vector<QentroDailyRewardItemModel>& items);
    void ClaimReward();
    void Dispose() override;

    // Counts the bindings of this cell: work a binding started (a wait, a load) writes nothing
    // once a newer binding has begun.
    std::uint64_t BindingGeneration() const { return bindingGeneration_; }

    std::shared_ptr<QentroDailyRewardPackModel> Model;
    // The claimed mark's pop-in, so that a newer binding's replaces it.
    std::shared_ptr<engine::tween::Tween> CheckIconTween;

protected:
    std::shared_ptr<QentroDailyRewardPackViewHelper> dailyRewardPackViewHelper;

private:
    std::uint64_t bindingGeneration_ = 0;
};

} // namespace template_screens
