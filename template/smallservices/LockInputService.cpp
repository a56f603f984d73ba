/*
 * Blocks interface input while an interstitial or rewarded ad is under way. Initialize ties nine
 * ad signals to SetLockInput: the two called signals take the event system's input lock, and the
 * close, skip and failure signals give it back.
 */
#include "template/smallservices/LockInputService.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "services/ads/AdSignals.h"

#include <utility>

namespace game_template {

LockInputService::LockInputService(std::shared_ptr<foundation::SignalBus> signalBus) : signalBus(std::move(signalBus)) {}

void LockInputService::Initialize() {
    using namespace services;
    // The value means input on, so true releases the lock and false takes it.
    const auto input = [this](bool value) {
        return foundation::SignalBus::Action([this, value] { SetLockInput(value); }, value ? "InputOn" : "InputOff");
    };
    subscriptions.Add(signalBus->SubscribeScoped<InterstitialAdCalledSignal>(input(false)));
    subscriptions.Add(signalBus->SubscribeScoped<InterstitialAdDisplayedFailedSignal>(input(true)));
    subscriptions.Add(signalBus->SubscribeScoped<InterstitialAdClosedSignal>(input(true)));
    subscriptions.Add(signalBus->SubscribeScoped<InterstitialAdLoadFailedSignal>(input(true)));
    subscriptions.Add(signalBus->SubscribeScoped<RewardedAdCalledSignal>(input(false)));
    subscriptions.Add(signalBus->SubscribeScoped<RewardedAdShowFailedSignal>(input(true)));
    subscriptions.Add(signalBus->SubscribeScoped<RewardedAdClosedSignal>(input(true)));
    subscriptions.Add(signalBus->SubscribeScoped<RewardedAdLoadFailedSignal>(input(true)));
    // A network may end a rewarded ad the player left early without a close.
    subscriptions.Add(signalBus->SubscribeScoped<RewardedSkippedSignal>(input(true)));
}

void LockInputService::Dispose() {
    // Subscriptions end first, so that a late ad signal cannot take the lock again after the
    // release.
    subscriptions.EndAll();
    inputLock.Release();
}

void LockInputService::SetLockInput(bool value) {
    if (value) {
        inputLock.Release();
        return;
    }
    // Locks are not counted: a second ad call keeps the one already held, and the first ending
    // signal releases it.
    if (inputLock.IsHeld()) return;
    // With no current event system nothing is locked, and the call is not retried.
    if (auto* eventSystem = engine::ui::EventSystem::Current()) inputLock = eventSystem->AcquireInputLock();
}

ENGINE_REGISTER_TYPE(LockInputService, "Qentro.") {
    module.Class<LockInputService>(names).Interface<foundation::IInitializable, engine::di::IDisposable>();
    engine::di::Injectable<LockInputService>();
}

} // namespace game_template
