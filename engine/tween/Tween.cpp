/*
 * Drives one tween through its life: waiting, begun, playing, ended. Advance adds time to clock_
 * and calls Goto, which begins the tween once the delay is over, works out loop and progress, and
 * has Render ease the progress and hand it to the derived class's Apply. Callbacks may kill the
 * tween at almost any step, so ended_ is tested again after each of them. End runs once, whatever
 * led to it, and settles the awaiters.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Exceptions.h"
#include "engine/tween/TweenManager.h"

#include <cmath>
#include <exception>
#include <limits>
#include <string>

namespace engine::tween {

namespace {
// Loop ends one update may run through one by one; beyond that (a tiny duration against a long
// frame) the count jumps, so an update never spins.
constexpr int kMaxLoopsPerUpdate = 1000;
} // namespace

Tween::Tween(float duration) {
    if (!(duration >= 0.0f) || !std::isfinite(duration)) {
        throw ArgumentOutOfRangeException("duration", std::to_string(duration));
    }
    duration_ = duration;
}

// Needs the finished shared pointer, so the factories call it after construction and not from a
// constructor.
void Tween::Register(const std::shared_ptr<Tween>& tween) { TweenManager::Current().Add(tween); }

Tween& Tween::WithEase(Ease ease) {
    ease_ = ease;
    // Render prefers a curve over the named ease, so an old curve has to go for this ease to take
    // effect.
    curve_ = nullptr;
    return *this;
}

Tween& Tween::WithEase(EaseCurve curve) {
    // An empty function is allowed and brings the named ease back.
    curve_ = std::move(curve);
    return *this;
}

Tween& Tween::WithDelay(float seconds) {
    if (!(seconds >= 0.0f) || !std::isfinite(seconds)) {
        throw ArgumentOutOfRangeException("delay", std::to_string(seconds));
    }
    delay_ = seconds;
    return *this;
}

Tween& Tween::WithLoops(int loops, LoopType type) {
    // -1 means endless; 0 and other negative counts are refused.
    if (loops < 1 && loops != -1) {
        throw ArgumentOutOfRangeException("loops", std::to_string(loops));
    }
    loops_ = loops;
    loopType_ = type;
    return *this;
}

Tween& Tween::WithTime(TweenTime time) {
    time_ = time;
    return *this;
}

Tween& Tween::WithSpeedBased(bool speedBased) {
    speedBased_ = speedBased;
    return *this;
}

Tween& Tween::WithRelative(bool relative) {
    relative_ = relative;
    return *this;
}

Tween& Tween::BindTo(Object* target) {
    // Kept beside the reference to tell a tween that had no target from one whose target is gone.
    // Binding null removes the target.
    hasTarget_ = target != nullptr;
    target_ = Ref<Object>(target);
    return *this;
}

void Tween::Play() {
    if (!ended_) playing_ = true;
}

void Tween::Pause() { playing_ = false; }

// The delay is waited for again, but Begin and OnStart do not run a second time: the start value
// first read is kept.
void Tween::Restart() {
    if (ended_ || nested_) return;
    clock_ = 0.0;
    completedLoops_ = 0;
    finished_ = false;
    playing_ = true;
    if (begun_) {
        Rewind();
        Render(0.0, 0);
    }
}

void Tween::Complete() {
    if (ended_ || nested_) return;
    // Beginning comes first because a speed-based tween knows its duration, and so its full
    // length, only afterwards.
    if (!begun_ && !BeginNow()) return;
    // An endless tween becomes one that ends with its current loop.
    if (loops_ < 0) loops_ = completedLoops_ + 1;
    Goto(FullLength());
}

void Tween::Kill(bool complete) {
    if (ended_) return;
    if (complete && !nested_) {
        Complete();
        if (ended_) return;
    }
    End(TweenEnd::Killed, true);
}

// Counts without the delay and stops at the end: with delay 1, duration 2 and 3 loops, a clock of
// 8 gives 7, capped to 6.
float Tween::Elapsed() const {
    double played = clock_ - delay_;
    if (played < 0.0) played = 0.0;
    if (loops_ > 0 && played > duration_ * loops_) played = duration_ * loops_;
    return static_cast<float>(played);
}

double Tween::FullLength() const {
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return delay_ + duration_ * loops_;
}

Task<TweenEnd> Tween::Await() {
    if (!completion_) completion_.emplace();
    // Awaiting a tween that has already ended gives a finished task with the stored result.
    if (result_) completion_->TrySetResult(*result_);
    return completion_->Task();
}

void Tween::Advance(double seconds) {
    if (ended_ || nested_ || !playing_) return;
    Goto(clock_ + seconds);
}

bool Tween::BeginNow() {
    if (TargetGone()) {
        End(TweenEnd::Killed, true);
        return false;
    }
    // The distance is asked for only after Begin, where derived tweens read their start value.
    begun_ = true;
    Begin();
    if (speedBased_) {
        if (auto distance = SpeedBasedDistance()) {
            // The duration given was the speed.
            duration_ = duration_ > 0.0 ? *distance / duration_ : 0.0;
        }
    }
    OnStart.Invoke();
    return !ended_;
}

bool Tween::Render(double progress, int loop) {
    // Checked before every touch: a destroyed target is never read or written.
    if (TargetGone()) {
        End(TweenEnd::Killed, true);
        return false;
    }
    // Loops count from 0, so the second, fourth and so on run back: progress 0.25 is shown as
    // 0.75.
    const bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    const auto t = static_cast<float>(backwards ? 1.0 - progress : progress);
    const float eased = curve_ ? curve_(t) : ApplyEase(ease_, t);
    Apply(eased, loopType_ == LoopType::Incremental ? loop : 0);
    return !ended_;
}

// Moves to an absolute time, forward or back, delay included. With delay 1, duration 2 and 3
// loops, time 6 means 5 seconds played, or 2.5 loops: loops 0 and 1 are finished first, then loop
// 2 is shown at 0.5.
void Tween::Goto(double time) {
    if (ended_) return;
    clock_ = time > 0.0 ? time : 0.0;
    if (!begun_) {
        if (clock_ < delay_) return;
        if (!BeginNow()) return;
    }
    const double played = clock_ - delay_;
    int loop = 0;
    double progress = 0.0;
    bool finished = false;
    if (played < 0.0) {
        // Back inside the delay (a sequence playing backwards): the start.
    } else if (duration_ <= 0.0) {
        if (loops_ < 0) {
            progress = 1.0;
        } else {
            loop = loops_ - 1;
            progress = 1.0;
            finished = true;
        }
    } else {
        const double loopsPlayed = played / duration_;
        if (loops_ >= 0 && loopsPlayed >= loops_) {
            // The end belongs to the last loop at progress 1, not to a further loop at 0, so the
            // value rests on its end. With Yoyo and 2 loops that is back at the start.
            loop = loops_ - 1;
            progress = 1.0;
            finished = true;
        } else {
            const double whole = std::floor(loopsPlayed);
            // Limited before the cast, since converting a double too large for int is undefined.
            loop = whole < std::numeric_limits<int>::max() / 2 ? static_cast<int>(whole) : std::numeric_limits<int>::max() / 2;
            progress = loopsPlayed - whole;
        }
    }

    // After moving back, the loop ends ahead count as not yet reached and are reported again.
    if (loop < completedLoops_) completedLoops_ = loop;
    // A jump to loop 5000 from 0 sets the count to 4000 and runs the last 1000 one by one.
    if (loop - completedLoops_ > kMaxLoopsPerUpdate) completedLoops_ = loop - kMaxLoopsPerUpdate;
    while (completedLoops_ < loop) {
        // Each loop passed over is still shown at its end, so a sequence does not miss callbacks
        // near the end of a loop.
        if (!Render(1.0, completedLoops_)) return;
        ++completedLoops_;
        OnStepComplete.Invoke();
        if (ended_) return;
        // A yoyo loop continues from where the last one stopped and needs no rewind.
        if (loopType_ != LoopType::Yoyo) Rewind();
    }
    if (!Render(progress, loop)) return;
    OnUpdate.Invoke();
    if (ended_) return;

    if (!finished) {
        finished_ = false;
        return;
    }
    // Staying at the end reports completion only once; moving back before it clears the flag and
    // allows it again.
    if (finished_) return;
    finished_ = true;
    OnStepComplete.Invoke();
    if (ended_) return;
    OnComplete.Invoke();
    // A nested tween stays with its sequence, which may play it again; it ends with it.
    if (!nested_) End(TweenEnd::Completed, true);
}

void Tween::End(TweenEnd result, bool notify) {
    if (ended_) return;
    // Set before any callback, so a Kill from inside one returns at once.
    ended_ = true;
    playing_ = false;
    result_ = result;
    // Callbacks and awaiters may drop the last owner.
    const auto self = shared_from_this();
    // The first exception is held back until the awaiters have their result, then thrown on.
    std::exception_ptr failure;
    try {
        Ended(result, notify);
        if (notify) OnKill.Invoke();
    } catch (...) {
        failure = std::current_exception();
    }
    if (notify) {
        if (completion_) completion_->TrySetResult(result);
    } else {
        // Without notification the completion is dropped unsettled, and OnKill is not raised.
        completion_.reset();
    }
    if (failure) std::rethrow_exception(failure);
}

} // namespace engine::tween
