#pragma once

#include "engine/di/Deps.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "template/ads/QentroAdServiceWrapper.h"
#include "template/config/GameFeaturesSetting.h"
#include "template/controllers/QentroDailyRewardController.h"
#include "template/controllers/QentroLevelDataController.h"
#include "template/smallservices/QentroDailyRewardService.h"
#include "template/tables/QentroDailyRewardBlueprint.h"
#include "template_screens/base/QentroBasePopupPresenter.h"
#include "template_screens/dailyreward/DailyRewardAnimationHelper.h"
#include "template_screens/dailyreward/QentroDailyRewardPackModel.h"
#include "template_screens/dailyreward/QentroDailyRewardPopupView.h"

#include <memory>
#include <optional>
#include <vector>

namespace template_screens {

class QentroDailyRewardPackPresenter;

using game_template::QentroDailyRewardPopupModel;

// The daily reward popup (overlay, template "QentroDailyRewardPopupView"): one pack per day of the
// table; one claim takes every unlocked day at once and flies its rewards from the day's pack.
// By the pre-receive strategy a locked day may also be claimed early behind a rewarded ad. The
// day statuses are the controller's; the popup's pack models follow them at every opening.
class QentroDailyRewardPopupPresenter
    : public QentroBasePopupPresenter<QentroDailyRewardPopupView, QentroDailyRewardPopupModel> {
public:
    using Dependencies =
        engine::di::Deps<foundation::SignalBus, foundation::ILogService, game_template::QentroDailyRewardController,
                         game_template::QentroDailyRewardBlueprint, game_template::QentroLevelDataController,
                         game_template::QentroAdServiceWrapper, DailyRewardAnimationHelper,
                         game_template::GameFeaturesSetting>;
    QentroDailyRewardPopupPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                    std::shared_ptr<foundation::ILogService> logger,
                                    std::shared_ptr<game_template::QentroDailyRewardController> dailyRewardController,
                                    std::shared_ptr<game_template::QentroDailyRewardBlueprint> dailyRewardBlueprint,
                                    std::shared_ptr<game_template::QentroLevelDataController> levelDataController,
                                    std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper,
                                    std::shared_ptr<DailyRewardAnimationHelper> dailyRewardAnimationHelper,
                                    std::shared_ptr<game_template::GameFeaturesSetting> gameFeaturesSetting);

    void OnViewReady() override;
    engine::Task<void> BindData(std::shared_ptr<QentroDailyRewardPopupModel> model) override;
    void Dispose() override;

    void ClaimReward();
    void OnItemClick(const std::shared_ptr<QentroDailyRewardPackPresenter>& pack);
    void ClaimAdsReward(const std::shared_ptr<QentroDailyRewardPackModel>& model);
    engine::Task<void> ClaimRewardAsync();
    // An unknown strategy is logged as an error and offers no early claim.
    void SetUpItemCanPreReceiveWithAds();
    void InitListDailyReward(const std::vector<std::shared_ptr<QentroDailyRewardPackModel>>& list);
    void RefreshAdapter();
    void AutoClosePopup();

    const std::vector<std::shared_ptr<QentroDailyRewardPackModel>>& ListRewardModel() const { return listRewardModel; }
    // A close after a claim is pending.
    bool IsAutoClosePending() const { return closeViewCts.has_value(); }

protected:
    std::shared_ptr<QentroDailyRewardPopupModel> popupModel;
    std::vector<std::shared_ptr<QentroDailyRewardPackModel>> listRewardModel;
    std::optional<engine::CancellationTokenSource> closeViewCts;

    std::shared_ptr<game_template::QentroDailyRewardController> dailyRewardController;
    std::shared_ptr<game_template::QentroDailyRewardBlueprint> dailyRewardBlueprint;
    std::shared_ptr<game_template::QentroLevelDataController> levelDataController;
    std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper;
    std::shared_ptr<DailyRewardAnimationHelper> dailyRewardAnimationHelper;
    std::shared_ptr<game_template::GameFeaturesSetting> gameFeaturesSetting;

private:
    engine::Task<void> AutoClosePopupAsync(engine::CancellationToken token);
};

} // namespace template_screens
