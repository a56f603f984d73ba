/*
 * Runs the consent request once, a short delay after Initialize, and lets other code start a
 * request and wait for its end. Both coroutines hold a token of the same lifespan, so Dispose
 * stops the delayed start as well as a running wait.
 */
#include "services/consent/AppTrackingServices.h"

#include "engine/tasks/Awaitables.h"
#include "engine/types/RegisterType.h"

#include <utility>

namespace services {

AppTrackingServices::AppTrackingServices(std::shared_ptr<IConsentInformation> consentInformation)
    : consentInformation(std::move(consentInformation)) {}

void AppTrackingServices::Initialize() { RequestAfterDelay().Forget(); }

void AppTrackingServices::Dispose() { lifespan.End(); }

engine::Task<void> AppTrackingServices::RequestAfterDelay() {
    const engine::CancellationToken life = lifespan.Token();
    co_await engine::Delay(DelayRequestTrackingMillisecond, engine::DelayType::DeltaTime, engine::LoopTiming::Update,
                           life);
    // Disposal during the delay means no request is started at all.
    if (life.IsCancellationRequested()) co_return;
    RequestConsentAndTracking().Forget();
}

engine::Task<void> AppTrackingServices::RequestConsentAndTracking() {
    const engine::CancellationToken life = lifespan.Token();
    life.ThrowIfCancellationRequested();
    consentInformation->RequestConsent();
    // Polled once per Update; the predicate owns its own reference to the consent object, so it
    // never reads through this service.
    auto requesting = engine::WaitWhile([consent = consentInformation] { return consent->IsRequestingConsent(); },
                                        engine::LoopTiming::Update, life);
    co_await requesting;
    life.ThrowIfCancellationRequested();
}

ENGINE_REGISTER_TYPE(AppTrackingServices, "ServiceImplementation.") {
    module.Class<AppTrackingServices>(names).Interface<foundation::IInitializable>();
}

} // namespace services
