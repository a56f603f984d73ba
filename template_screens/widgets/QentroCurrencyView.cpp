/*
 * Shows one currency's balance and animates it when a finished-animation signal for that currency
 * arrives. Awake resolves the services, and InitData subscribes, prints the current balance and
 * remembers the text colour. Each matching signal restarts an icon pulse and a coloured count, and
 * the end of the count restores the resting look through ResetView.
 */
#include "template_screens/widgets/QentroCurrencyView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/UiTweens.h"
#include "foundation/di/DIExtensions.h"
#include "foundation/signals/SignalBus.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/signals/OnFinishCurrencyAnimationSignal.h"

#include <string>

namespace template_screens {

using game_template::OnFinishCurrencyAnimationSignal;

namespace {
const engine::Color kLossColor{1.0f, 0.0f, 0.0f, 1.0f};
const engine::Color kGainColor{0.0f, 1.0f, 0.0f, 1.0f};
} // namespace

void QentroCurrencyView::Awake() {
    auto container = foundation::DIExtensions::GetCurrentContainer();
    signalBus = container->Resolve<foundation::SignalBus>();
    qentroInventoryDataController = container->Resolve<game_template::QentroInventoryDataController>();
    InitData();
}

void QentroCurrencyView::InitData() {
    subscriptions.Add(signalBus->SubscribeScoped<OnFinishCurrencyAnimationSignal>(
        foundation::SignalBus::Callback<OnFinishCurrencyAnimationSignal>::Bind(this, &QentroCurrencyView::OnUpdateCurrency)));
    currencyValueText->SetText(std::to_string(qentroInventoryDataController->GetCurrencyValue(currencyId)));
    // Has to be read before ResetView, which writes defaultColor back to the text.
    if (auto* text = currencyValueText.TryGet()) defaultColor = text->GetColor();
    ResetView();
}

void QentroCurrencyView::ResetView() {
    CurrencyIcon->GetTransform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    if (updateCurrencyTween) updateCurrencyTween->Kill();
    updateCurrencyTween.reset();
    currencyValueText->SetColor(defaultColor);
}

void QentroCurrencyView::OnUpdateCurrency(const OnFinishCurrencyAnimationSignal& signal) {
    if (signal.Id != currencyId) return;
    // A pulse cut short would leave the icon large: the new one starts from scale 1.
    if (iconPulseTween) iconPulseTween->Kill();
    auto* icon = CurrencyIcon->GetTransform();
    icon->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    iconPulseTween = engine::tween::TweenLocalScale(icon, 1.2f, animDuration * 0.25f);
    // An even number of back-and-forth passes ends at scale 1. With animDuration 1.5 each takes
    // 0.375 seconds, so the four last as long as the count.
    iconPulseTween->WithLoops(4, engine::tween::LoopType::Yoyo).WithTime(engine::tween::TweenTime::Unscaled);

    // Two counts running together would both write to the same text.
    if (updateCurrencyTween) updateCurrencyTween->Kill();
    currencyValueText->SetColor(signal.Amount < 0 ? kLossColor : kGainColor);
    const int finalValue = signal.FinalValue;
    // The old balance is derived from the signal: Amount -30 with FinalValue 70 counts from 100
    // down to 70, in red.
    auto count = engine::tween::TweenCounter(currencyValueText.Get(), finalValue - signal.Amount, finalValue, animDuration);
    count->WithTime(engine::tween::TweenTime::Unscaled);
    count->OnComplete.Add([this, finalValue] {
        currencyValueText->SetText(std::to_string(finalValue));
        // This count has ended: the reset has nothing to kill.
        updateCurrencyTween.reset();
        ResetView();
    });
    // Kept so that the next signal or a reset can stop this count midway.
    updateCurrencyTween = count;
}

void QentroCurrencyView::OnDestroy() {
    // The callback is bound to a plain this, so it must be gone before the component is.
    subscriptions.EndAll();
    QentroFlyingAnimationView::OnDestroy();
}

ENGINE_REGISTER_TYPE(QentroCurrencyView, "Qentro.") {
    engine::content::RegisterComponent<QentroCurrencyView>(module, names)
        .Base<game_template::QentroFlyingAnimationView>();
}

} // namespace template_screens
