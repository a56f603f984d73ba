/*
 * Translates ad signals into two calls on the audio service, one that pauses everything and one
 * that resumes it. Nothing reacts until Initialize has subscribed the handlers, and Dispose ends
 * all the subscriptions together.
 */
#include "template/adsound/QentroHandleSoundWhenOpenAdsServices.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "foundation/audio/IAudioService.h"
#include "foundation/signals/SignalBus.h"
#include "services/ads/AdSignals.h"
#include "template/signals/LevelStartedSignal.h"

#include <utility>

namespace game_template {

QentroHandleSoundWhenOpenAdsServices::QentroHandleSoundWhenOpenAdsServices(
    std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::IAudioService> audioManager)
    : signalBus(std::move(signalBus)), audioManager(std::move(audioManager)) {}

// Call it once: each call would add a further full set of subscriptions. The handlers take no
// signal data, so the same two bound actions serve every signal type.
void QentroHandleSoundWhenOpenAdsServices::Initialize() {
    using Bus = foundation::SignalBus;
    const auto pause = Bus::Action::Bind(this, &QentroHandleSoundWhenOpenAdsServices::PauseSound);
    const auto resume = Bus::Action::Bind(this, &QentroHandleSoundWhenOpenAdsServices::ResumeSound);
    subscriptions.Add(signalBus->SubscribeScoped<services::AppOpenFullScreenContentClosedSignal>(resume));
    subscriptions.Add(signalBus->SubscribeScoped<services::AppOpenFullScreenContentOpenedSignal>(pause));
    // Called and displayed signals both pause, so whichever comes first silences the game. Closing
    // and a failed show both resume, so neither outcome leaves the sound off.
    subscriptions.Add(signalBus->SubscribeScoped<services::RewardedAdCalledSignal>(pause));
    subscriptions.Add(signalBus->SubscribeScoped<services::RewardedAdDisplayedSignal>(pause));
    subscriptions.Add(signalBus->SubscribeScoped<services::RewardedAdClosedSignal>(resume));
    subscriptions.Add(signalBus->SubscribeScoped<services::RewardedAdShowFailedSignal>(resume));
    subscriptions.Add(signalBus->SubscribeScoped<services::RewardInterstitialAdCalledSignal>(pause));
    subscriptions.Add(signalBus->SubscribeScoped<services::RewardInterstitialAdClosedSignal>(resume));
    subscriptions.Add(signalBus->SubscribeScoped<services::InterstitialAdDisplayedSignal>(pause));
    subscriptions.Add(signalBus->SubscribeScoped<services::InterstitialAdCalledSignal>(pause));
    subscriptions.Add(signalBus->SubscribeScoped<services::InterstitialAdClosedSignal>(resume));
    // Not an ad signal: it brings the sound back when no closing signal came.
    subscriptions.Add(signalBus->SubscribeScoped<LevelStartedSignal>(resume));
}

void QentroHandleSoundWhenOpenAdsServices::PauseSound() { audioManager->PauseEverything(); }

void QentroHandleSoundWhenOpenAdsServices::ResumeSound() { audioManager->ResumeEverything(); }

// Both interfaces are listed so that the class can be found as something to initialize and
// something to dispose.
ENGINE_REGISTER_TYPE(QentroHandleSoundWhenOpenAdsServices, "Qentro.") {
    module.Class<QentroHandleSoundWhenOpenAdsServices>(names)
        .Interface<foundation::IInitializable, engine::di::IDisposable>();
    engine::di::Injectable<QentroHandleSoundWhenOpenAdsServices>();
}

} // namespace game_template
