/*
 * Turns the app's running time into analytics events. Construct has to supply the services before
 * Start, which opens the first session and launches the heartbeat loop. Focus changes arrive
 * through the handler added in Awake: a loss stores the time, and the next gain decides from it
 * whether the session goes on or a new one starts. The lifespan is the shared off switch that
 * Start, the focus handler and the loop check before they report.
 */
#include "services/session/SessionController.h"

#include "engine/app/ApplicationEvents.h"
#include "engine/tasks/Awaitables.h"
#include "engine/text/Guid.h"
#include "engine/types/RegisterType.h"
#include "foundation/extensions/TimeUtils.h"
#include "services/analytics/CoreEvents.h"
#include "services/analytics/IAnalyticServices.h"
#include "services/session/DeviceInfo.h"

#include <chrono>
#include <cmath>

namespace services {

void SessionController::Construct(std::shared_ptr<IAnalyticServices> analyticServices_,
                                  std::shared_ptr<DeviceInfo> deviceInfo_) {
    analyticServices = std::move(analyticServices_);
    deviceInfo = std::move(deviceInfo_);
}

void SessionController::Awake() {
    // The returned handle is kept because Dispose needs it to remove this handler.
    focusHandler_ = engine::ApplicationEvents::Focus().Add(engine::Delegate<void(bool)>::Bind(
        this, &SessionController::OnApplicationFocus, "OnApplicationFocus"));
}

void SessionController::Start() {
    if (lifespan.IsEnded()) return;
    StartSession();
    // If Start runs again it opens another session, but a second loop would double the heartbeats.
    if (!heartbeatStarted) {
        heartbeatStarted = true;
        HeartbeatLoop().Forget();
    }
}

void SessionController::OnDestroy() { Dispose(); }

void SessionController::Dispose() {
    engine::ApplicationEvents::Focus().Remove(focusHandler_);
    lifespan.End();
}

void SessionController::StartSession() {
    sessionId = engine::Guid::NewGuid().ToString("N");
    auto started = std::make_shared<SessionStarted>();
    started->InstallId = deviceInfo->InstallId();
    // IsFirstLaunch uses up its mark, so only the installation's first session carries true; a
    // later session in the same run carries false.
    started->FirstLaunch = deviceInfo->IsFirstLaunch();
    analyticServices->Track(std::move(started));
}

void SessionController::OnApplicationFocus(bool hasFocus) {
    if (lifespan.IsEnded()) return;
    const double now = foundation::TimeUtils::LocalMilliSeconds();
    if (!hasFocus) {
        focusOutTime = now;
        analyticServices->Track(std::make_shared<FocusOut>());
        return;
    }
    // A gain with no recorded loss has no absence to measure and reports nothing.
    if (std::isnan(focusOutTime)) return;
    // An absence of exactly 600000 ms continues the session; 600001 ms starts a new one.
    const double away = now - focusOutTime;
    // Cleared so that a repeated gain is not measured against the same loss.
    focusOutTime = std::numeric_limits<double>::quiet_NaN();
    // A clock that went back cannot tell how long the user was away: count it as a new session.
    if (away > SessionTimeout || away < 0) {
        StartSession();
    } else {
        analyticServices->Track(std::make_shared<FocusIn>());
    }
}

engine::Task<void> SessionController::HeartbeatLoop() {
    const engine::CancellationToken life = lifespan.Token();
    const auto interval = std::chrono::duration<float>(HeartbeatInterval);
    while (true) {
        co_await engine::Delay(interval, engine::DelayType::Realtime, engine::LoopTiming::Update, life);
        // Cancellation can end the delay early, and no heartbeat may follow disposal.
        if (life.IsCancellationRequested()) co_return;
        // A suspended app runs no loops: the interval starts again once it is back in front.
        if (engine::ApplicationEvents::IsPaused()) {
            co_await engine::WaitWhile([] { return engine::ApplicationEvents::IsPaused(); },
                                       engine::LoopTiming::Update, life);
            if (life.IsCancellationRequested()) co_return;
            continue;
        }
        analyticServices->Track(std::make_shared<Heartbeat>());
    }
}

ENGINE_REGISTER_TYPE(SessionController, "ServiceImplementation.") {
    module.Class<SessionController>(names).Base<engine::Component>().Factory();
}

} // namespace services
