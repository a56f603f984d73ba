/*
 * Declares the presenter of a single reward cell, which holds the reward's data and leaves drawing
 * and clean-up to an injected helper.
 */
#pragma once

#include "engine/di/Deps.h"
#include "screens/adapters/BaseUIItemPresenter.h"
#include "template_screens/dailyreward/QentroDailyRewardItemModel.h"
#include "template_screens/dailyreward/QentroDailyRewardItemView.h"
#include "template_screens/dailyreward/QentroDailyRewardItemViewHelper.h"

#include <memory>

namespace template_screens {

// One reward cell of a pack; how it looks is the item helper's.
class QentroDailyRewardItemPresenter
    : public screens::BaseUIItemPresenter<QentroDailyRewardItemView, QentroDailyRewardItemModel> {
public:
    using Dependencies = engine::di::Deps<foundation::IGameAssets, QentroDailyRewardItemViewHelper>;
    QentroDailyRewardItemPresenter(std::shared_ptr<foundation::IGameAssets> gameAssets,
                                   std::shared_ptr<QentroDailyRewardItemViewHelper> dailyRewardItemViewHelper);

    void BindData(const QentroDailyRewardItemModel& model) override;
    void Dispose() override;

    // The presenter's own copy, replaced at every binding; a later change of the pack's status
    // does not reach it until the cell is bound again.
    QentroDailyRewardItemModel Model;

protected:
    // Must be set, as BindData and Dispose call it unchecked.
    std::shared_ptr<QentroDailyRewardItemViewHelper> dailyRewardItemViewHelper;
};

} // namespace template_screens
