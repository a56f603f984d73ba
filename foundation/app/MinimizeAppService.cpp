/*
 * Passes application lifecycle events on as signals and starts the player-data saves. Awake
 * attaches the two handlers and keeps the delegates that OnDestroy needs to detach them. Construct
 * supplies the bus and the store separately, so the handlers check both for null.
 */
#include "foundation/app/MinimizeAppService.h"

#include "engine/app/ApplicationEvents.h"
#include "engine/log/Log.h"
#include "engine/types/RegisterType.h"

#include <utility>

namespace foundation {

void MinimizeAppService::Construct(std::shared_ptr<SignalBus> signalBus,
                                   std::shared_ptr<IHandleUserDataServices> handleUserDataServices) {
    this->signalBus = std::move(signalBus);
    this->handleUserDataServices = std::move(handleUserDataServices);
}

void MinimizeAppService::Awake() {
    pauseHandler_ = engine::ApplicationEvents::Pause().Add(
        engine::Delegate<void(bool)>::Bind(this, &MinimizeAppService::OnApplicationPause, "OnApplicationPause"));
    quitHandler_ = engine::ApplicationEvents::Quit().Add(
        engine::Delegate<void()>::Bind(this, &MinimizeAppService::OnApplicationQuit, "OnApplicationQuit"));
}

void MinimizeAppService::OnDestroy() {
    // The handlers are bound to this object, so they are taken off the application-wide events
    // when it is destroyed.
    engine::ApplicationEvents::Pause().Remove(pauseHandler_);
    engine::ApplicationEvents::Quit().Remove(quitHandler_);
}

void MinimizeAppService::OnApplicationPause(bool pauseStatus) {
    applicationPauseSignal.PauseStatus = pauseStatus;
    if (signalBus != nullptr) signalBus->Fire(applicationPauseSignal);
    if (pauseStatus) {
        timeBeforeAppPause = engine::DateTime::UtcNow();
        // Not awaited: a failure is the store's to log.
        if (handleUserDataServices != nullptr) handleUserDataServices->SaveAll().Forget();
    } else {
        // A pause at 12:00:00 and a resume at 12:01:30 give 90. The stamp is not reset, so a
        // second resume without a new pause measures from the same moment.
        updateTimeAfterFocusSignal.MinimizeTime = (engine::DateTime::UtcNow() - timeBeforeAppPause).TotalSeconds();
        if (signalBus != nullptr) signalBus->Fire(updateTimeAfterFocusSignal);
    }
}

void MinimizeAppService::OnApplicationQuit() {
    if (signalBus != nullptr) signalBus->Fire(applicationQuitSignal);
    if (handleUserDataServices == nullptr) return;
    auto save = handleUserDataServices->SaveAll();
    // Checked straight after the call: only a save that finished inside SaveAll passes without the
    // warning.
    if (!save.IsCompleted()) {
        engine::Log::Warning("MinimizeAppService: the player-data save was still running when the application quit.");
    }
    save.Forget();
}

ENGINE_REGISTER_TYPE(MinimizeAppService, "Corvale.") {
    module.Class<MinimizeAppService>(names).Base<engine::Component>().Factory();
}

} // namespace foundation
