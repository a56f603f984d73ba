/*
 * Runs the daily reward popup: it turns the table's rows into pack models, shows them in a grid
 * and claims what is open. The button, a tap on an unlocked pack and a finished ad all lead to
 * ClaimRewardAsync, which plays the animations, has the controller pay, marks the models Claimed
 * and refreshes the grid. The model list is shared with the packs, and its order must match the
 * grid's, as cells are looked up by index. Work that resumes later first checks that the presenter
 * still exists.
 */
#include "template_screens/dailyreward/QentroDailyRewardPopupPresenter.h"

#include "engine/core/Exceptions.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/tasks/Awaitables.h"
#include "engine/types/RegisterType.h"
#include "screens/views/PopupInfoAttribute.h"
#include "template/ads/QentroAdServiceWrapper.h"
#include "template/config/GameFeaturesSetting.h"
#include "template/controllers/QentroDailyRewardController.h"
#include "template/controllers/QentroLevelDataController.h"
#include "template/tables/QentroDailyRewardBlueprint.h"
#include "template_screens/dailyreward/DailyRewardAnimationHelper.h"
#include "template_screens/dailyreward/QentroDailyRewardPackPresenter.h"

#include <chrono>
#include <string>

namespace template_screens {

using game_template::PreReceiveDailyRewardStrategy;
using game_template::RewardStatus;

QentroDailyRewardPopupPresenter::QentroDailyRewardPopupPresenter(
    std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::ILogService> logger,
    std::shared_ptr<game_template::QentroDailyRewardController> dailyRewardController,
    std::shared_ptr<game_template::QentroDailyRewardBlueprint> dailyRewardBlueprint,
    std::shared_ptr<game_template::QentroLevelDataController> levelDataController,
    std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper,
    std::shared_ptr<DailyRewardAnimationHelper> dailyRewardAnimationHelper,
    std::shared_ptr<game_template::GameFeaturesSetting> gameFeaturesSetting)
    : QentroBasePopupPresenter(std::move(signalBus), std::move(logger)),
      dailyRewardController(std::move(dailyRewardController)), dailyRewardBlueprint(std::move(dailyRewardBlueprint)),
      levelDataController(std::move(levelDataController)), adServiceWrapper(std::move(adServiceWrapper)),
      dailyRewardAnimationHelper(std::move(dailyRewardAnimationHelper)),
      gameFeaturesSetting(std::move(gameFeaturesSetting)) {}

namespace {
template <class T>
void SetActive(const engine::Ref<T>& component, bool active) {
    // An empty reference is skipped, so a view without this component needs no check by the
    // caller.
    if (T* live = component.TryGet()) live->GetSceneObject()->SetActive(active);
}
} // namespace

void QentroDailyRewardPopupPresenter::OnViewReady() {
    QentroBasePopupPresenter::OnViewReady();
    levelDataController->UnlockFeature(game_template::QentroItemData::UnlockType::DailyReward);
    // The listeners capture a raw this, which may be used only while this weak pointer has not
    // expired.
    const std::weak_ptr<screens::IScreenPresenter> self = weak_from_this();
    QentroDailyRewardPopupView* view = View();
    view->btnClaim.Get()->OnClick().Add([this, self] {
        if (!self.expired()) ClaimReward();
    });
    engine::ui::Button* close = view->btnClose.Get();
    close->OnClick().Add([this, self] {
        if (!self.expired()) CloseView();
    });
    // Hides the button after the first tap so that it cannot be pressed twice. It holds a
    // reference to the button alone and so does not need the presenter to be alive.
    close->OnClick().Add([button = engine::Ref<engine::ui::Button>(close)] {
        if (engine::ui::Button* live = button.TryGet()) live->GetSceneObject()->SetActive(false);
    });
}

engine::Task<void> QentroDailyRewardPopupPresenter::BindData(std::shared_ptr<QentroDailyRewardPopupModel> model) {
    popupModel = std::move(model);
    // Starts afresh, or a second binding would append the days again and break the match between
    // list and grid positions.
    listRewardModel.clear();
    const std::weak_ptr<screens::IScreenPresenter> self = weak_from_this();
    auto click = [this, self](const std::shared_ptr<QentroDailyRewardPackPresenter>& pack) {
        if (!self.expired()) OnItemClick(pack);
    };
    for (const auto& [day, row] : *dailyRewardBlueprint) {
        listRewardModel.push_back(std::make_shared<QentroDailyRewardPackModel>(
            row, dailyRewardController->GetDateRewardStatus(row.Day), click));
    }
    if (listRewardModel.empty()) {
        Logger()->Error("Daily reward: the daily-reward table has no rows, so there is nothing to claim.");
    }
    // Must come before the grid is filled, because the packs read IsGetWithAds while they are
    // being bound.
    SetUpItemCanPreReceiveWithAds();
    InitListDailyReward(listRewardModel);
    const bool canClaim = dailyRewardController->CanClaimReward();
    // Just one of the two buttons is offered: with something to claim, closing by button has to
    // wait until the claim begins.
    SetActive(View()->btnClaim, canClaim);
    SetActive(View()->btnClose, !canClaim);
    co_return;
}

// Marks the locked days that an ad may open early, as the configured strategy says. It only ever
// sets flags on Locked models, and runs again after each claim because the statuses have moved on.
void QentroDailyRewardPopupPresenter::SetUpItemCanPreReceiveWithAds() {
    const game_template::DailyRewardConfig& config = gameFeaturesSetting->DailyRewardConfig();
    switch (config.preReceiveDailyRewardStrategy) {
    case PreReceiveDailyRewardStrategy::None:
        return;
    case PreReceiveDailyRewardStrategy::NextDay:
        for (const auto& model : listRewardModel) {
            // Only the first locked day is offered: with Claimed, Unlocked, Locked, Locked it is
            // the third. Running this again before that day is unlocked picks the same one.
            if (model->RewardStatus == RewardStatus::Locked) {
                model->IsGetWithAds = true;
                return;
            }
        }
        return;
    case PreReceiveDailyRewardStrategy::Custom: {
        const auto& pairs = config.preReceiveConfig;
        for (const auto& model : listRewardModel) {
            if (model->RewardStatus != RewardStatus::Locked) continue;
            // Keys and values pair up by index, and the shorter list sets the end. Keys 3 and 5
            // with values true and false offer day 3 but not day 5; if a day is listed twice, the
            // later entry wins, and an unlisted day keeps its flag.
            for (std::size_t i = 0; i < pairs.keys.size() && i < pairs.values.size(); ++i) {
                if (pairs.keys[i] == model->DailyRewardRecord.Day) model->IsGetWithAds = pairs.values[i];
            }
        }
        return;
    }
    }
    // The popup still opens and closes; only the early claim is off.
    Logger()->Error(engine::DescribeException(engine::ArgumentOutOfRangeException(
        "preReceiveDailyRewardStrategy", std::to_string(static_cast<int>(config.preReceiveDailyRewardStrategy)))));
}

void QentroDailyRewardPopupPresenter::InitListDailyReward(const std::vector<std::shared_ptr<QentroDailyRewardPackModel>>& list) {
    View()->dailyRewardPackAdapter.Get()->InitItemAdapter(list).Forget();
}

void QentroDailyRewardPopupPresenter::RefreshAdapter() { View()->dailyRewardPackAdapter.Get()->Refresh(false, false); }

void QentroDailyRewardPopupPresenter::ClaimReward() { ClaimRewardAsync().Forget(); }

// Acts by the status at the time of the tap. An unlocked pack claims every unlocked day, not just
// its own; a locked one reacts only if it is offered for an ad, and a claimed one does nothing.
void QentroDailyRewardPopupPresenter::OnItemClick(const std::shared_ptr<QentroDailyRewardPackPresenter>& pack) {
    if (pack == nullptr || pack->Model == nullptr) return;
    const std::shared_ptr<QentroDailyRewardPackModel>& model = pack->Model;
    if (model->RewardStatus == RewardStatus::Unlocked) {
        ClaimRewardAsync().Forget();
    } else if (model->RewardStatus == RewardStatus::Locked && model->IsGetWithAds) {
        ClaimAdsReward(model);
    }
}

void QentroDailyRewardPopupPresenter::ClaimAdsReward(const std::shared_ptr<QentroDailyRewardPackModel>& model) {
    const std::weak_ptr<screens::IScreenPresenter> self = weak_from_this();
    const int day = model->DailyRewardRecord.Day;
    // The callback may come after the popup is gone, hence the check before any member is touched.
    // It captures the day number rather than the model, and finds the model again in the current
    // list.
    adServiceWrapper->ShowRewardedAd(gameFeaturesSetting->DailyRewardConfig().dailyRewardAdPlacementId, [this, self, day] {
        if (self.expired()) return;
        dailyRewardController->UnlockDailyReward(day);
        // Relies on the rows being days 1, 2, 3 and so on in order: day 4 is at position 3. Day 0
        // would give -1, which becomes a huge unsigned number and fails the bounds test.
        const auto position = static_cast<std::size_t>(day - 1);
        // The controller's record and the popup's model are separate; without this line
        // ClaimRewardAsync would find the day still Locked and not mark it Claimed.
        if (position < listRewardModel.size()) listRewardModel[position]->RewardStatus = RewardStatus::Unlocked;
        ClaimRewardAsync().Forget();
    });
}

// Claims all unlocked days between a pre-claim and a post-claim animation. The presenter or its
// view can go away during either one, so both are checked after each wait; if they go during the
// first, this run pays nothing.
engine::Task<void> QentroDailyRewardPopupPresenter::ClaimRewardAsync() {
    const std::weak_ptr<screens::IScreenPresenter> self = weak_from_this();
    // Swapped before the first wait, so btnClaim cannot start another claim while the animation
    // plays.
    SetActive(View()->btnClaim, false);
    SetActive(View()->btnClose, true);
    // A local shared pointer keeps the helper alive across both waits, even if the presenter is
    // destroyed meanwhile.
    auto animationHelper = dailyRewardAnimationHelper;
    auto pre = animationHelper->PlayPreClaimRewardAnimation(*this);
    co_await pre;
    if (self.expired() || !HasLiveView()) co_return;
    QentroDailyRewardPackAdapter* adapter = View()->dailyRewardPackAdapter.Get();
    // The rewards fly from their day's pack; a day whose cell is not bound is paid without a flight.
    game_template::QentroDailyRewardController::DayToView dayToView;
    for (std::size_t i = 0; i < listRewardModel.size(); ++i) {
        if (listRewardModel[i]->RewardStatus != RewardStatus::Unlocked) continue;
        const auto pack = adapter->TryGetPresenterAtIndex(static_cast<int>(i));
        QentroDailyRewardPackView* packView = pack != nullptr ? pack->View() : nullptr;
        if (packView == nullptr) continue;
        dayToView.Add(listRewardModel[i]->DailyRewardRecord.Day,
                      engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(packView->GetTransform())));
    }
    // Comes before the models are marked Claimed, and after the loop that gathers the views, which
    // looks for Unlocked models.
    dailyRewardController->ClaimAllAvailableReward(dayToView, View()->claimSoundKey);
    std::vector<std::shared_ptr<QentroDailyRewardPackPresenter>> claimed;
    for (std::size_t i = 0; i < listRewardModel.size(); ++i) {
        if (listRewardModel[i]->RewardStatus != RewardStatus::Unlocked) continue;
        // Changes the model that the pack shares; the cell itself is redrawn only by the refresh
        // further down.
        listRewardModel[i]->RewardStatus = RewardStatus::Claimed;
        if (auto pack = adapter->TryGetPresenterAtIndex(static_cast<int>(i))) claimed.push_back(std::move(pack));
    }
    auto post = animationHelper->PlayPostClaimRewardAnimation(*this);
    co_await post;
    if (self.expired() || !HasLiveView()) co_return;
    // With NextDay, the claim may have used up the day on offer, so the next locked one is flagged
    // here, before the refresh draws its marker.
    SetUpItemCanPreReceiveWithAds();
    RefreshAdapter();
    // Told after the refresh, so that a helper's reaction is not overwritten by it.
    for (const auto& pack : claimed) pack->ClaimReward();
    AutoClosePopup();
}

// Closes the popup by itself only under the None strategy; with the others it stays open, as a
// further day may be on offer for an ad.
void QentroDailyRewardPopupPresenter::AutoClosePopup() {
    if (gameFeaturesSetting->DailyRewardConfig().preReceiveDailyRewardStrategy != PreReceiveDailyRewardStrategy::None) return;
    // A countdown from an earlier claim is cancelled first, so that only the latest one can close
    // the popup.
    if (closeViewCts) closeViewCts->Cancel();
    closeViewCts.emplace();
    AutoClosePopupAsync(closeViewCts->Token()).Forget();
}

engine::Task<void> QentroDailyRewardPopupPresenter::AutoClosePopupAsync(engine::CancellationToken token) {
    const std::weak_ptr<screens::IScreenPresenter> self = weak_from_this();
    // Unscaled time lets the 1.5 seconds pass even while the game's time scale is zero.
    auto wait = engine::Delay(std::chrono::milliseconds(1500), engine::DelayType::UnscaledDeltaTime,
                              engine::LoopTiming::Update, token);
    co_await wait;
    // Both checks are needed: the presenter may be gone, or it may still exist with this countdown
    // cancelled by Dispose or a newer claim.
    if (self.expired() || token.IsCancellationRequested()) co_return;
    auto close = CloseViewAsync();
    co_await close;
}

void QentroDailyRewardPopupPresenter::Dispose() {
    QentroBasePopupPresenter::Dispose();
    // Stops a pending automatic close from acting on a popup that has already been disposed.
    if (closeViewCts) closeViewCts->Cancel();
    closeViewCts.reset();
}

ENGINE_REGISTER_TYPE(QentroDailyRewardPopupPresenter, "Qentro.") {
    module.Class<QentroDailyRewardPopupPresenter>(names).Attribute(
        screens::PopupInfoAttribute("QentroDailyRewardPopupView", false, true, true));
    engine::di::Injectable<QentroDailyRewardPopupPresenter>();
}

} // namespace template_screens
