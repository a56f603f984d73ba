#pragma once

#include "engine/di/Deps.h"
#include "engine/tasks/Task.h"
#include "foundation/assets/IGameAssets.h"
#include "template/controllers/QentroDailyRewardController.h"

#include <memory>

namespace template_screens {

struct QentroDailyRewardPackModel;
class QentroDailyRewardPackView;
class QentroDailyRewardPackPresenter;

// How a day's pack looks. A game changes it by deriving from this class: the installer registers
// the first subclass there is in its place.
class QentroDailyRewardPackViewHelper {
public:
    using Dependencies = engine::di::Deps<foundation::IGameAssets, game_template::QentroDailyRewardController>;
    QentroDailyRewardPackViewHelper(std::shared_ptr<foundation::IGameAssets> gameAssets,
                                    std::shared_ptr<game_template::QentroDailyRewardController> dailyRewardController);
    virtual ~QentroDailyRewardPackViewHelper() = default;

    // Runs on by itself: an unclaimed pack pops its check mark in over a second before its picture
    // loads. What is left of it once the cell is bound again, or gone, writes nothing.
    virtual engine::Task<void> BindDataItem(std::shared_ptr<QentroDailyRewardPackModel> model,
                                            QentroDailyRewardPackView& view,
                                            std::shared_ptr<QentroDailyRewardPackPresenter> presenter);
    virtual void DisposeItem(QentroDailyRewardPackPresenter& presenter);
    virtual void OnClaimReward(QentroDailyRewardPackPresenter& presenter);

    const std::shared_ptr<foundation::IGameAssets> GameAssets;
    const std::shared_ptr<game_template::QentroDailyRewardController> DailyRewardController;
};

} // namespace template_screens
