/*
 * Keeps a button disabled until a rewarded ad is ready for its placement. OnViewReady supplies the
 * ad service, BindData starts a polling wait, and Dispose or destruction cancels it.
 */
#include "template_screens/widgets/QentroAdsButton.h"

#include "engine/content/RegisterComponent.h"
#include "engine/tasks/Awaitables.h"
#include "engine/types/RegisterType.h"
#include "template/ads/QentroAdServiceWrapper.h"

#include <utility>

namespace template_screens {

void QentroAdsButton::OnViewReady(std::shared_ptr<game_template::QentroAdServiceWrapper> adService) {
    adServices = std::move(adService);
}

void QentroAdsButton::BindData(std::string place) {
    // The old wait is cancelled first, otherwise it could enable the button for the previous
    // placement.
    Dispose();
    cancellation.emplace();
    SetInteractable(false);
    // Without a facade no ad can be ready: the button keeps waiting.
    WaitUntilReady([facade = adServices, place = std::move(place)] {
        return facade != nullptr && facade->IsRewardedAdReady(place);
    }, cancellation->Token()).Forget();
}

engine::Task<void> QentroAdsButton::WaitUntilReady(std::function<bool()> isReady, engine::CancellationToken token) {
    co_await engine::WaitUntil(std::move(isReady), engine::LoopTiming::Update, token);
    // A wait can also end through cancellation, and then the button must stay as it is.
    if (token.IsCancellationRequested()) co_return;
    SetInteractable(true);
}

void QentroAdsButton::Dispose() {
    // An empty source means no binding is active, so repeated calls do nothing.
    if (!cancellation) return;
    cancellation->Cancel();
    cancellation->Dispose();
    cancellation.reset();
}

void QentroAdsButton::OnDestroy() {
    Dispose();
    Button::OnDestroy();
}

ENGINE_REGISTER_TYPE(QentroAdsButton, "Qentro.") {
    engine::content::RegisterComponent<QentroAdsButton>(module, names).Base<engine::ui::Button>();
}

} // namespace template_screens
