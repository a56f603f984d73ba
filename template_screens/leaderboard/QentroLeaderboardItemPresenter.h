#pragma once

#include "engine/di/Deps.h"
#include "screens/adapters/BaseUIItemPresenter.h"
#include "template_screens/leaderboard/QentroLeaderboardItemModel.h"
#include "template_screens/leaderboard/QentroLeaderboardItemView.h"

#include <memory>

namespace template_screens {

// Binds a row; the player's rows stay invisible (the popup animates a copy over them).
class QentroLeaderboardItemPresenter
    : public screens::BaseUIItemPresenter<QentroLeaderboardItemView, QentroLeaderboardItemModel> {
public:
    using Dependencies = engine::di::Deps<foundation::IGameAssets>;
    explicit QentroLeaderboardItemPresenter(std::shared_ptr<foundation::IGameAssets> gameAssets);

    void BindData(const QentroLeaderboardItemModel& model) override;
};

} // namespace template_screens
