#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/broker/Subscription.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Task.h"
#include "foundation/signals/SignalBus.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace template_screens {

// The loading screen's progress: the completed fractions of every tracked step, summed under one
// lock, and the bar's target raised to sum / steps whenever that is higher (so adding steps never
// moves the bar back). Step completions come on the main thread, the tables' read progress on
// their worker threads. The target is shared with the view, which reads it once per frame.
class LoadingProgressTracker {
public:
    explicit LoadingProgressTracker(std::shared_ptr<std::atomic<float>> target = std::make_shared<std::atomic<float>>(0.0f))
        : state_(std::make_shared<State>(std::move(target))) {}

    // loadingSteps = 1, the extra step that keeps the bar short of full until the scene switch.
    void Restart();
    float LoadingProgress() const;
    void SetLoadingProgress(float value);
    int LoadingSteps() const;
    const std::shared_ptr<std::atomic<float>>& Target() const { return state_->target; }

    // One step, counted 1 when the task completes.
    engine::Task<void> TrackProgress(engine::Task<void> task);

    // One step that follows a keyed load to its end, contributing 1 in all; gives its result (a
    // failed load throws its failure).
    template <class T>
    engine::Task<std::shared_ptr<T>> TrackLoadProgress(engine::AssetHandle<T> handle) {
        AddSteps(1);
        const auto state = state_;
        while (!handle.IsDone()) co_await engine::NextFrame();
        Add(*state, 1.0f);
        auto result = handle.Task();
        co_return co_await result;
    }

    // One step fed by a progress signal (a Percent from 0 to 1): each signal adds what it moved on
    // since the last. The handler may run on any thread and only updates the locked sum; the
    // subscription ends on the main thread after the first signal at 1 or more, and signals that
    // come before it has ended count nothing.
    template <class TSignal>
    void TrackSignalProgress(foundation::SignalBus& bus) {
        AddSteps(1);
        auto step = std::make_shared<SignalStep>();
        step->scheduler = &engine::Runtime::RequireCurrent().GetScheduler();
        step->subscription = bus.SubscribeScoped<TSignal>(foundation::SignalBus::Callback<TSignal>(
            [state = state_, step](const TSignal& signal) { OnSignal(*state, step, signal.Percent()); }));
    }

private:
    struct State {
        explicit State(std::shared_ptr<std::atomic<float>> target) : target(std::move(target)) {}
        mutable std::mutex lock;
        float loadingProgress = 0.0f;
        int loadingSteps = 1;
        std::shared_ptr<std::atomic<float>> target;
    };
    struct SignalStep {
        float fraction = 0.0f; // under the state's lock
        bool done = false;     // under the state's lock
        engine::Scheduler* scheduler = nullptr;
        engine::Subscription subscription; // main thread only
    };

    void AddSteps(int count);
    static void Add(State& state, float delta);
    // Under the lock: stores the sum and raises the target.
    static void Store(State& state, float value);
    static void OnSignal(State& state, const std::shared_ptr<SignalStep>& step, float percent);

    std::shared_ptr<State> state_;
};

} // namespace template_screens
