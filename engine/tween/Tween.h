#pragma once

#include "engine/events/Action.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tween/Ease.h"

#include <boost/describe/enum.hpp>

#include <memory>
#include <optional>

namespace engine {
class Object;
}

namespace engine::tween {

class Sequence;
class TweenManager;

// What a loop after the first does: start over, play backwards (every second loop runs from the
// end to the start), or start over from where the last loop ended.
enum class LoopType { Restart, Yoyo, Incremental };
BOOST_DESCRIBE_ENUM(LoopType, Restart, Yoyo, Incremental)
// Scaled time freezes at time scale 0; unscaled time ignores the time scale.
enum class TweenTime { Scaled, Unscaled };
// How a tween ended, as its Await() reports it.
enum class TweenEnd { Completed, Killed };

// Something that changes over time, advanced once per frame by the runtime's TweenManager (or by
// the Sequence that owns it). Made by the factories (ValueTween::Create, Sequence::Create, the
// helpers of Animate.h and TransformTweens.h), which hand it to the current runtime's manager: it
// plays from the next tween pass on. Holding the returned pointer is optional.
//
// The time line of a tween: its delay, then Loops() loops of Duration() seconds each. Start values
// are read when the delay is over, at the tween's first update, not at creation. A tween bound to a
// target (BindTo) checks it before each update and dies, untouched, once it is destroyed.
//
// Callbacks: OnStart when the delay is over (start values read); OnUpdate after every update;
// OnStepComplete at the end of each loop; OnComplete at the end of the last loop; OnKill whenever
// the tween ends, completed or not (after OnComplete). Main thread only.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Options, chainable: tween->WithEase(Ease::OutBack).WithTime(TweenTime::Unscaled).
    Tween& WithEase(Ease ease);
    // A custom curve; an empty function goes back to the named ease.
    Tween& WithEase(EaseCurve curve);
    // Seconds before the first update; only before the first loop.
    Tween& WithDelay(float seconds);
    // loops >= 1, or -1 for endless. Anything else: ArgumentOutOfRangeException.
    Tween& WithLoops(int loops, LoopType type = LoopType::Restart);
    Tween& WithTime(TweenTime time);
    // The duration given at creation is read as units per second: the time is the distance from
    // the start value to the end value divided by it, fixed when the start value is read.
    Tween& WithSpeedBased(bool speedBased = true);
    // The end value is added to the start value (rotations: applied after it).
    Tween& WithRelative(bool relative = true);
    // Binds the tween to a scene object or component: it dies with it, and KillTarget finds it.
    // Null unbinds.
    Tween& BindTo(Object* target);

    Action<> OnStart;
    Action<> OnUpdate;
    Action<> OnStepComplete;
    Action<> OnComplete;
    Action<> OnKill;

    void Play();
    void Pause();
    // Back to the start of the delay, playing; the start values read before are kept and shown.
    void Restart();
    // Jumps to the end (of the current loop, for an endless tween) and completes. Nothing for a
    // tween inside a sequence: the sequence decides its time.
    void Complete();
    // Ends the tween where it is (OnKill runs, Await() reports Killed), or completes it first.
    void Kill(bool complete = false);

    // Not yet ended: playing or paused.
    bool IsActive() const { return !ended_; }
    bool IsPlaying() const { return !ended_ && playing_; }
    // Seconds played after the delay, over all loops.
    float Elapsed() const;
    // One loop, in seconds (for a speed-based tween: known once its start value is read).
    float Duration() const { return static_cast<float>(duration_); }
    float Delay() const { return static_cast<float>(delay_); }
    int Loops() const { return loops_; }
    int CompletedLoops() const { return completedLoops_ + (finished_ ? 1 : 0); }
    TweenTime Time() const { return time_; }
    // The bound target while it lives; null when unbound or destroyed.
    Object* Target() const { return target_.TryGet(); }
    bool IsNested() const { return nested_; }
    // How it ended; empty while active.
    std::optional<TweenEnd> Result() const { return result_; }

    // Completes when the tween ends: Completed, or Killed (killed, its target destroyed, its
    // sequence killed, a callback failed). An endless tween ends only by a kill. If the runtime is
    // torn down first, the awaiting frames are destroyed like every pending wait.
    Task<TweenEnd> Await();

protected:
    explicit Tween(float duration);

    // Reads the start values.
    virtual void Begin() {}
    // Shows the value at eased progress (0..1, may overshoot); loop is the number of loops to add
    // on top for incremental loops, else 0.
    virtual void Apply(float eased, int loop) = 0;
    // A restart or incremental loop begins again.
    virtual void Rewind() {}
    // Distance from the start value to the end value, for speed-based tweens; none where the idea
    // does not apply.
    virtual std::optional<float> SpeedBasedDistance() const { return std::nullopt; }
    virtual void Ended(TweenEnd /*result*/, bool /*notify*/) {}

    bool IsRelative() const { return relative_; }
    bool HasBegun() const { return begun_; }
    // Hands a new tween to the current runtime's manager.
    static void Register(const std::shared_ptr<Tween>& tween);

    Ease ease_ = kDefaultEase;

private:
    friend class Sequence;
    friend class TweenManager;

    void Advance(double seconds);
    // Goes to a time since the start of the delay: renders, fires callbacks, completes.
    void Goto(double time);
    bool BeginNow();
    bool Render(double progress, int loop);
    bool TargetGone() const { return hasTarget_ && !target_; }
    // The delay plus every loop; infinite when endless.
    double FullLength() const;
    // notify: run OnKill and complete the await; otherwise awaiting frames are destroyed.
    void End(TweenEnd result, bool notify);

    EaseCurve curve_;
    double duration_ = 0.0;
    double delay_ = 0.0;
    double clock_ = 0.0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    TweenTime time_ = TweenTime::Scaled;
    bool speedBased_ = false;
    bool relative_ = false;
    bool hasTarget_ = false;
    Ref<Object> target_;

    bool playing_ = true;
    bool begun_ = false;
    bool finished_ = false;
    bool ended_ = false;
    bool nested_ = false;
    int completedLoops_ = 0;
    std::optional<TweenEnd> result_;
    std::optional<TaskCompletionSource<TweenEnd>> completion_;
};

} // namespace engine::tween
