/*
 * Sums the progress of the tracked steps and raises the shared bar target to the sum divided by
 * the step count. Each step is counted in before its work is awaited, and Store does the division
 * with the lock already held by its caller.
 */
#include "template_screens/loading/LoadingProgressTracker.h"

namespace template_screens {

void LoadingProgressTracker::Restart() {
    std::lock_guard guard(state_->lock);
    // Set before Store, which divides by it.
    state_->loadingSteps = 1;
    Store(*state_, 0.0f);
}

float LoadingProgressTracker::LoadingProgress() const {
    std::lock_guard guard(state_->lock);
    return state_->loadingProgress;
}

void LoadingProgressTracker::SetLoadingProgress(float value) {
    std::lock_guard guard(state_->lock);
    Store(*state_, value);
}

int LoadingProgressTracker::LoadingSteps() const {
    std::lock_guard guard(state_->lock);
    return state_->loadingSteps;
}

engine::Task<void> LoadingProgressTracker::TrackProgress(engine::Task<void> task) {
    AddSteps(1);
    // The coroutine keeps the state alive by itself, so the tracker may go away during the wait.
    const auto state = state_;
    co_await task;
    Add(*state, 1.0f);
}

void LoadingProgressTracker::AddSteps(int count) {
    std::lock_guard guard(state_->lock);
    state_->loadingSteps += count;
}

void LoadingProgressTracker::Add(State& state, float delta) {
    std::lock_guard guard(state.lock);
    Store(state, state.loadingProgress + delta);
}

void LoadingProgressTracker::Store(State& state, float value) {
    state.loadingProgress = value;
    const float target = value / static_cast<float>(state.loadingSteps);
    // With sum 1 and 2 steps the target is 0.5; a third step and a sum of 1.2 give 0.4, which
    // leaves it at 0.5.
    if (target > state.target->load()) state.target->store(target);
}

void LoadingProgressTracker::OnSignal(State& state, const std::shared_ptr<SignalStep>& step, float percent) {
    {
        std::lock_guard guard(state.lock);
        if (step->done) return;
        // Only the change counts: signals of 0.25 and then 0.6 add 0.25 and 0.35.
        Store(state, state.loadingProgress + (percent - step->fraction));
        step->fraction = percent;
        if (percent < 1.0f) return;
        step->done = true;
    }
    // Ending the subscription touches the bus's tables, which belong to the main thread.
    step->scheduler->Post(engine::LoopTiming::Update,
                          engine::WorkItem(std::function<void()>([step] { step->subscription.Dispose(); })));
}

} // namespace template_screens
