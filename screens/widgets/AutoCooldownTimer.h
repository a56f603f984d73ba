#pragma once

#include "engine/di/Deps.h"
#include "engine/di/EntryPoints.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "foundation/app/UpdateTimeAfterFocusSignal.h"
#include "foundation/signals/SignalBus.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace screens {

// Counts a number of seconds down with a tick that shrinks from a day to a second as the end
// nears, and takes the time the application spent in the background off when it resumes. Made
// per use (transient). Ticks run on the frame loop's unscaled time, which stops in the
// background like the device's frame clock; the resume correction accounts for that time.
class AutoCooldownTimer final : public engine::di::IDisposable {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus>;
    using CycleCallback = std::function<void(std::int64_t)>;
    using CompleteCallback = std::function<void()>;

    explicit AutoCooldownTimer(std::shared_ptr<foundation::SignalBus> signalBus);
    ~AutoCooldownTimer() override;
    AutoCooldownTimer(const AutoCooldownTimer&) = delete;
    AutoCooldownTimer& operator=(const AutoCooldownTimer&) = delete;

    // Starts counting cooldownTime seconds down; the first tick is one tick length after now.
    // onEveryCycle hears the seconds left before each tick takes its share. A countdown that is
    // running is stopped first. Returns this timer: disposing it stops the countdown.
    engine::di::IDisposable& CountDown(std::int64_t cooldownTime, CycleCallback onEveryCycleParam = {},
                                       CompleteCallback onCompleteParam = {}, int depth = 0);
    // Drops the callbacks, stops the countdown and stops listening for resumes.
    void Dispose() override;

    // The tick length in seconds for `secondsLeft`.
    static std::int64_t TickFor(std::int64_t secondsLeft);

    std::int64_t CurrentCooldownTime() const { return currentCooldownTime; }
    bool IsRunning() const { return observableTimer.has_value(); }

private:
    engine::Task<void> RunInterval(std::int64_t tick, engine::CancellationToken token);
    void OnTick(std::int64_t tick);
    void OnResume(const foundation::UpdateTimeAfterFocusSignal& signal);
    void StopInterval();
    void Complete();
    void ListenForResume();
    void StopListening();

    std::shared_ptr<foundation::SignalBus> signalBus_;
    std::int64_t currentCooldownTime = 0;
    // The running interval's cancellation; none while nothing runs.
    std::optional<engine::CancellationTokenSource> observableTimer;
    CycleCallback onEveryCycle;
    CompleteCallback onComplete;
    foundation::SignalBus::Callback<foundation::UpdateTimeAfterFocusSignal> resumeHandler_;
    bool listening_ = false;
};

} // namespace screens
