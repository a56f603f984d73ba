/*
 * Closes the break-ads popup on whichever comes first, an interstitial signal or a timer.
 * OnViewReady has to run before BindData, because AutoClose copies the presenter pointer into the
 * timer when it arms it. Signals go through CloseView and the timer through CloseAfter, and both
 * lock the weak presenter before closing. Dispose ends both routes.
 */
#include "template/breakads/BreakAdsViewHelper.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/tasks/Awaitables.h"
#include "engine/types/RegisterType.h"
#include "foundation/signals/SignalBus.h"
#include "services/ads/AdSignals.h"
#include "services/ads/config/ThirdPartiesConfig.h"
#include "template/breakads/BreakAdsPopupPresenter.h"

#include <chrono>
#include <utility>

namespace game_template {

namespace {

// Holds neither the helper nor the presenter while it waits: either may be gone when it ends.
engine::Task<void> CloseAfter(float seconds, engine::CancellationToken token,
                              std::weak_ptr<BreakAdsPopupPresenter> presenter) {
    auto wait = engine::Delay(std::chrono::duration<float>(seconds), engine::DelayType::DeltaTime,
                              engine::LoopTiming::Update, token);
    co_await wait;
    // A cancelled wait must not close the popup, so the token is checked before the presenter is
    // touched.
    if (token.IsCancellationRequested()) co_return;
    if (auto alive = presenter.lock()) alive->CloseView();
}

} // namespace

BreakAdsViewHelper::BreakAdsViewHelper(std::shared_ptr<foundation::SignalBus> signalBus,
                                       std::shared_ptr<services::ThirdPartiesConfig> thirdPartiesConfig)
    : signalBus(std::move(signalBus)), thirdPartiesConfig(std::move(thirdPartiesConfig)) {}

// Covers a helper destroyed without Dispose: the waiting coroutine has its own token copy and
// would otherwise run to its end.
BreakAdsViewHelper::~BreakAdsViewHelper() {
    if (Cts) Cts->Cancel();
}

void BreakAdsViewHelper::OnViewReady(BreakAdsPopupView* popupView,
                                     const std::shared_ptr<BreakAdsPopupPresenter>& presenter) {
    View = popupView;
    breakAdsPopupPresenter = presenter;
}

engine::Task<void> BreakAdsViewHelper::BindData() {
    using Bus = foundation::SignalBus;
    // The handlers are bound to a bare this, so they must not outlive the helper; Dispose ends
    // them.
    subscriptions.Add(signalBus->SubscribeScoped<services::InterstitialAdClosedSignal>(
        Bus::Action::Bind(this, &BreakAdsViewHelper::CloseView)));
    subscriptions.Add(signalBus->SubscribeScoped<services::InterstitialAdDisplayedFailedSignal>(
        Bus::Action::Bind(this, &BreakAdsViewHelper::CloseView)));
    subscriptions.Add(signalBus->SubscribeScoped<services::InterstitialAdDisplayedSignal>(
        Bus::Action::Bind(this, &BreakAdsViewHelper::CloseView)));
    AutoClose();
    co_return;
}

void BreakAdsViewHelper::Dispose() {
    subscriptions.EndAll();
    // Cts is empty until AutoClose has run, so a Dispose before BindData has no timer to cancel.
    if (Cts) Cts->Cancel();
}

void BreakAdsViewHelper::CloseView() {
    if (auto presenter = breakAdsPopupPresenter.lock()) presenter->CloseView();
}

void BreakAdsViewHelper::AutoClose() {
    // Cancel comes before emplace, which destroys the old source: afterwards the earlier wait
    // could no longer be cancelled through it, and two timers would run.
    if (Cts) Cts->Cancel();
    Cts.emplace();
    CloseAfter(thirdPartiesConfig->AdSettings().TimeDelayCloseBreakAdsPopup(), Cts->Token(), breakAdsPopupPresenter)
        .Forget();
}

ENGINE_REGISTER_TYPE(BreakAdsViewHelper, "Qentro.") {
    module.Class<BreakAdsViewHelper>(names);
    engine::di::Injectable<BreakAdsViewHelper>();
}

} // namespace game_template
