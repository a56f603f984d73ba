#pragma once

#include "engine/di/Deps.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "platform/names/INameGenerator.h"
#include "template/controllers/QentroLevelDataController.h"
#include "template/smallservices/QentroSoundServices.h"
#include "template_screens/base/QentroBasePopupPresenter.h"
#include "template_screens/leaderboard/QentroLeaderboardItemModel.h"
#include "template_screens/leaderboard/QentroLeaderboardPopupView.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace template_screens {

// A world ranking computed from the current level (template "QentroLeaderboardPopupView"): the
// rows between the previous level's rank and the current one, filled with generated rivals, and
// the player's row climbing from the one to the other; then the popup closes itself.
class QentroLeaderBoardPopupPresenter : public QentroBasePopupPresenter<QentroLeaderboardPopupView> {
public:
    static constexpr int IndexPadding = 4;
    static constexpr float ScrollDuration = 3.0f;
    static constexpr float ScaleTime = 1.0f;
    static constexpr const char* SoundKey = "sfx_leaderboard";

    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::ILogService, game_template::QentroLevelDataController,
                                          game_template::QentroSoundServices, platform::INameGenerator>;
    QentroLeaderBoardPopupPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                    std::shared_ptr<foundation::ILogService> logger,
                                    std::shared_ptr<game_template::QentroLevelDataController> levelDataController,
                                    std::shared_ptr<game_template::QentroSoundServices> soundServices,
                                    std::shared_ptr<platform::INameGenerator> nameGenerator);

    void OnViewReady() override;
    engine::Task<void> BindData() override;
    void Dispose() override;

    // The rank curve over the level clamped to [0, MaxLevel], in single precision.
    int GetRankWithLevel(int level) const;
    std::string GetBetterThanText(int rank) const;
    // The rows of a climb from oldRank down to newRank (newRank <= oldRank): rivals around both,
    // the player's placeholder at both ends.
    std::vector<QentroLeaderboardItemModel> BuildRows(int oldRank, int newRank) const;

    // The animation started by the last BindData has not ended.
    bool IsAnimating() const { return animation_.has_value() && !animation_->IsCompleted(); }
    engine::SceneObject* YourClone() const { return yourClone.TryGet(); }
    const std::vector<std::shared_ptr<engine::tween::Tween>>& AnimationTweens() const { return animationTweenList; }

protected:
    engine::Task<void> DoAnimation();

    std::shared_ptr<game_template::QentroLevelDataController> levelDataController;
    std::shared_ptr<game_template::QentroSoundServices> soundServices;
    std::shared_ptr<platform::INameGenerator> nameGenerator;

    engine::Ref<engine::SceneObject> yourClone;
    std::optional<engine::CancellationTokenSource> animationCancelTokenSource;
    std::vector<std::shared_ptr<engine::tween::Tween>> animationTweenList;

private:
    std::optional<engine::Task<void>> animation_;
};

} // namespace template_screens
