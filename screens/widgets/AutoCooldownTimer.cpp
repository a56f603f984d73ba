/*
 * Runs one countdown as a coroutine that waits for a tick, reports the count and subtracts the
 * tick. CountDown starts it; OnTick goes back through CountDown when the count calls for another
 * tick length, and OnResume does so after taking off the time away. The cancellation source in
 * observableTimer stands for the running interval, and cancelling it is what retires an old loop.
 * Completion, Dispose and destruction end both the interval and the resume subscription.
 */
#include "screens/widgets/AutoCooldownTimer.h"

#include "engine/tasks/Awaitables.h"

#include <chrono>
#include <cmath>
#include <utility>

namespace screens {

namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

} // namespace

AutoCooldownTimer::AutoCooldownTimer(std::shared_ptr<foundation::SignalBus> signalBus)
    : signalBus_(std::move(signalBus)) {
    // Kept as a member so that subscribing and unsubscribing pass the same callback.
    resumeHandler_ = foundation::SignalBus::Callback<foundation::UpdateTimeAfterFocusSignal>::Bind(
        this, &AutoCooldownTimer::OnResume);
    ListenForResume();
}

AutoCooldownTimer::~AutoCooldownTimer() {
    StopInterval();
    StopListening();
}

// The comparisons are strict: 3600 seconds left tick by the second, 3601 by the minute and 90000
// by the hour.
std::int64_t AutoCooldownTimer::TickFor(std::int64_t secondsLeft) {
    if (secondsLeft > 30 * kDay) return kDay;
    if (secondsLeft > kDay) return kHour;
    if (secondsLeft > kHour) return kMinute;
    return 1;
}

engine::di::IDisposable& AutoCooldownTimer::CountDown(std::int64_t cooldownTime, CycleCallback onEveryCycleParam,
                                                      CompleteCallback onCompleteParam, int /*depth*/) {
    // Two intervals would each subtract their ticks from one count.
    StopInterval();
    // Dispose and completion end the subscription, so a timer that is used again has to subscribe
    // again.
    ListenForResume();
    currentCooldownTime = cooldownTime;
    onEveryCycle = std::move(onEveryCycleParam);
    onComplete = std::move(onCompleteParam);
    const std::int64_t tick = TickFor(cooldownTime);
    observableTimer.emplace();
    RunInterval(tick, observableTimer->Token()).Forget();
    return *this;
}

engine::Task<void> AutoCooldownTimer::RunInterval(std::int64_t tick, engine::CancellationToken token) {
    // Ends with OperationCanceledException when stopped; a stopped interval never touches `this`.
    for (;;) {
        co_await engine::Delay(std::chrono::seconds(tick), engine::DelayType::UnscaledDeltaTime,
                               engine::LoopTiming::Update, token);
        if (token.IsCancellationRequested()) {
            co_return;
        }
        OnTick(tick);
    }
}

void AutoCooldownTimer::OnTick(std::int64_t tick) {
    // Callbacks may stop or restart this timer; a tick of an interval that is no longer the
    // running one ends there.
    const engine::CancellationToken interval = observableTimer->Token();
    if (onEveryCycle) {
        // Calls a copy, because the callback may restart or dispose this timer and so replace
        // onEveryCycle while it runs.
        auto callback = onEveryCycle;
        callback(currentCooldownTime);
        if (interval.IsCancellationRequested()) return;
    }
    // Checked after the report, so zero is reported too: a count of 2 reports 2, 1 and 0, and
    // completes on the tick that reports 0.
    if (currentCooldownTime <= 0) {
        Complete();
        return;
    }
    // One second is the shortest tick, so there is nothing shorter to change to.
    if (tick != 1) {
        const std::int64_t next = TickFor(currentCooldownTime);
        if (next != tick) {
            CountDown(currentCooldownTime, onEveryCycle, onComplete);
            return;
        }
    }
    currentCooldownTime -= tick;
}

void AutoCooldownTimer::OnResume(const foundation::UpdateTimeAfterFocusSignal& signal) {
    // A clock set back while away would otherwise add time.
    const double away = std::isfinite(signal.MinimizeTime) && signal.MinimizeTime > 0 ? signal.MinimizeTime : 0.0;
    // Only whole seconds count: 12.7 seconds away take 12 off. The cap keeps the cast inside the
    // 64-bit range, which ends near 9.22e18.
    currentCooldownTime -= static_cast<std::int64_t>(std::floor(std::min(away, 9.0e18)));
    if (currentCooldownTime > 0) {
        CountDown(currentCooldownTime, onEveryCycle, onComplete);
    } else {
        Complete();
    }
}

void AutoCooldownTimer::Complete() {
    // Disposed before the callback runs, so a callback that starts a new countdown keeps it.
    auto callback = std::move(onComplete);
    Dispose();
    if (callback) callback();
}

void AutoCooldownTimer::Dispose() {
    onEveryCycle = nullptr;
    onComplete = nullptr;
    StopInterval();
    StopListening();
}

void AutoCooldownTimer::StopInterval() {
    if (observableTimer) {
        // Cancelled before it is dropped, since the loop holds its own token and learns only from
        // it that it must end.
        observableTimer->Cancel();
        observableTimer.reset();
    }
}

void AutoCooldownTimer::ListenForResume() {
    // The flag keeps repeated countdowns from subscribing twice.
    if (!listening_ && !signalBus_->IsDisposed()) {
        signalBus_->Subscribe<foundation::UpdateTimeAfterFocusSignal>(resumeHandler_);
        listening_ = true;
    }
}

void AutoCooldownTimer::StopListening() {
    if (listening_) {
        listening_ = false;
        signalBus_->TryUnsubscribe<foundation::UpdateTimeAfterFocusSignal>(resumeHandler_);
    }
}

} // namespace screens
