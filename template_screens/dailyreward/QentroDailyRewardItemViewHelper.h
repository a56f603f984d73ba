#pragma once

#include "engine/di/Deps.h"
#include "foundation/assets/IGameAssets.h"
#include "template/controllers/QentroDailyRewardController.h"

#include <memory>

namespace template_screens {

struct QentroDailyRewardItemModel;
class QentroDailyRewardItemView;
class QentroDailyRewardItemPresenter;

// How a reward cell looks. A game changes it by deriving from this class: the installer
// registers the first subclass there is in its place.
class QentroDailyRewardItemViewHelper {
public:
    using Dependencies = engine::di::Deps<foundation::IGameAssets, game_template::QentroDailyRewardController>;
    QentroDailyRewardItemViewHelper(std::shared_ptr<foundation::IGameAssets> gameAssets,
                                    std::shared_ptr<game_template::QentroDailyRewardController> dailyRewardController);
    virtual ~QentroDailyRewardItemViewHelper() = default;

    virtual void BindDataItem(const QentroDailyRewardItemModel& model, QentroDailyRewardItemView& view,
                              QentroDailyRewardItemPresenter& presenter);
    virtual void DisposeItem(QentroDailyRewardItemPresenter& presenter);

    const std::shared_ptr<foundation::IGameAssets> GameAssets;
    const std::shared_ptr<game_template::QentroDailyRewardController> DailyRewardController;
};

} // namespace template_screens
