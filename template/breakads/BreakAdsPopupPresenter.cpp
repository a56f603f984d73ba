/*
 * Drives the break popup by passing its view and itself to a helper, filling in the reward line,
 * and paying the reward on close. OnViewReady gives the helper its view before BindData asks it to
 * work. Display and payout both read the same ad settings, so the amount shown matches the amount
 * paid as long as the settings do not change in between.
 */
#include "template/breakads/BreakAdsPopupPresenter.h"

#include "engine/text/Format.h"
#include "engine/types/RegisterType.h"
#include "screens/views/PopupInfoAttribute.h"
#include "services/ads/config/ThirdPartiesConfig.h"
#include "template/breakads/BreakAdsViewHelper.h"
#include "template/controllers/QentroInventoryDataController.h"

#include <utility>

namespace game_template {

BreakAdsPopupPresenter::BreakAdsPopupPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                               std::shared_ptr<foundation::ILogService> logService,
                                               std::shared_ptr<BreakAdsViewHelper> breakAdsViewHelper,
                                               std::shared_ptr<services::ThirdPartiesConfig> thirdPartiesConfig,
                                               std::shared_ptr<QentroInventoryDataController> qentroInventoryDataController)
    : BasePopupPresenter(std::move(signalBus), std::move(logService)),
      breakAdsViewHelper(std::move(breakAdsViewHelper)), thirdPartiesConfig(std::move(thirdPartiesConfig)),
      qentroInventoryDataController(std::move(qentroInventoryDataController)) {}

void BreakAdsPopupPresenter::OnViewReady() {
    BasePopupPresenter::OnViewReady();
    // The shared pointer comes back typed as a base, hence the cast; the presenter must already be
    // owned by a shared_ptr here.
    breakAdsViewHelper->OnViewReady(View(), std::dynamic_pointer_cast<BreakAdsPopupPresenter>(shared_from_this()));
}

engine::Task<void> BreakAdsPopupPresenter::BindData() {
    // Done before the helper's wait, so the reward line is filled in from the start.
    SetupUI();
    auto bind = breakAdsViewHelper->BindData();
    co_await bind;
}

void BreakAdsPopupPresenter::SetupUI() {
    const services::AdSettings& settings = thirdPartiesConfig->AdSettings();
    // With no currency reward configured, the view is left as it was authored.
    if (!settings.IsBreakAdsRewardCurrency()) return;
    auto* view = View();
    if (auto* line = view->GoRewardCurrency()) line->SetActive(true);
    if (auto* text = view->TxtRewardCurrencyValue()) {
        // With the default pattern "+{0}", an amount of 50 reads "+50".
        text->SetText(engine::Format(view->CurrencyValuePattern(), settings.BreakAdsRewardCurrencyAmount()));
    }
}

engine::Task<void> BreakAdsPopupPresenter::CloseViewAsync() {
    // Without this check, a second close request after closing would pay again.
    if (GetScreenStatus() == screens::ScreenStatus::Closed) co_return;
    // Started before the base close, while the view can still supply the start position, and not
    // awaited, so closing does not wait for the payout.
    RewardAfterWatchedAds().Forget();
    auto close = BasePopupPresenter::CloseViewAsync();
    co_await close;
}

engine::Task<void> BreakAdsPopupPresenter::RewardAfterWatchedAds() {
    const services::AdSettings& settings = thirdPartiesConfig->AdSettings();
    if (!settings.IsBreakAdsRewardCurrency()) co_return;
    // Without a live view the start is null, but the currency is still added.
    engine::Ref<engine::RectTransform> start(HasLiveView() ? View()->CurrencyTransform() : nullptr);
    // Holds the controller for the length of the wait, whatever happens to the presenter.
    auto inventory = qentroInventoryDataController;
    auto add = inventory->AddCurrency(settings.BreakAdsRewardCurrencyAmount(), settings.BreakAdsRewardCurrency(), start);
    co_await add;
}

void BreakAdsPopupPresenter::Dispose() { breakAdsViewHelper->Dispose(); }

ENGINE_REGISTER_TYPE(BreakAdsPopupPresenter, "Qentro.") {
    module.Class<BreakAdsPopupPresenter>(names).Attribute(
        screens::PopupInfoAttribute("BreakAdsPopupView", false, false, true));
}

} // namespace game_template
