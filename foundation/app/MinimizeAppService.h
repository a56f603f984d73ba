#pragma once

#include "engine/events/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"
#include "foundation/app/ApplicationPauseSignal.h"
#include "foundation/app/ApplicationQuitSignal.h"
#include "foundation/app/UpdateTimeAfterFocusSignal.h"
#include "foundation/di/InjectAttribute.h"
#include "foundation/signals/SignalBus.h"
#include "foundation/userdata/IHandleUserDataServices.h"

#include <memory>

namespace foundation {

// Turns the application's pause, resume and quit (engine::ApplicationEvents) into signals, and
// saves all player data when the application goes to the background or quits.
//   pause   ApplicationPauseSignal(true), then SaveAll, not awaited
//   resume  ApplicationPauseSignal(false), then UpdateTimeAfterFocusSignal with the seconds away
//   quit    ApplicationQuitSignal, then SaveAll
// Subscribers of the signals run before the data is written, so they can still change it.
//
// The time away is measured on the UTC clock, so a daylight-saving or time-zone change while in
// the background does not shift it. A resume before any pause measures from Awake.
//
// The quit save must be written before the runner disposes any scope: SaveAll is called inside
// the quit handler, and the device store (HandleLocalUserDataServices) finishes its tasks inside
// the call. A store whose save is still running when the handler returns is reported as a warning
// in the engine log, since nothing will wait for it.
class MinimizeAppService : public engine::Component {
public:
    using InjectDependencies = InjectAttribute<SignalBus, IHandleUserDataServices>;

    void Construct(std::shared_ptr<SignalBus> signalBus, std::shared_ptr<IHandleUserDataServices> handleUserDataServices);

    // What the platform's lifecycle calls lead to; public so the runner's events reach them.
    void OnApplicationPause(bool pauseStatus);
    void OnApplicationQuit();

    const engine::DateTime& TimeBeforeAppPause() const { return timeBeforeAppPause; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<SignalBus> signalBus;
    std::shared_ptr<IHandleUserDataServices> handleUserDataServices;
    // Fired again each time: subscribers must not keep them.
    ApplicationPauseSignal applicationPauseSignal;
    ApplicationQuitSignal applicationQuitSignal;
    UpdateTimeAfterFocusSignal updateTimeAfterFocusSignal;
    engine::DateTime timeBeforeAppPause = engine::DateTime::UtcNow();

    engine::Delegate<void(bool)> pauseHandler_;
    engine::Delegate<void()> quitHandler_;

    BOOST_DESCRIBE_CLASS(MinimizeAppService, (engine::Component), (), (), ())
};

} // namespace foundation
