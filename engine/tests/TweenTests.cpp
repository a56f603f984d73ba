/*
 * Checks the easing curves and then the life of a single tween: delay, start, updates, loops, and
 * its end by completion, kill or loss of the runtime. Each tween case creates a runtime, makes
 * tweens that the current manager picks up, and steps frames so that values can be compared with
 * simple proportions. Callback counters and awaited results are read beside the values, since a
 * tween's end shows in all three. The runtime has to be alive before a tween is made, and its
 * destruction ends the tweens that are left.
 */
#include "engine/core/Exceptions.h"
#include "testkit/TestRuntime.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace engine::tween {
namespace {

using testkit::TestRuntime;

// Frames of a quarter second keep every time exact.
constexpr float kQuarter = 0.25f;

// Makes a linear tween that has no target object, so nothing but the caller keeps field alive; it
// must outlive every update of the tween. The start value comes from the getter, later, and not
// from this call.
std::shared_ptr<ValueTween<float>> FloatTween(float& field, float end, float duration) {
    auto tween = Animate<float>([&field] { return field; }, [&field](const float& v) { field = v; }, end, duration);
    tween->WithEase(Ease::Linear);
    return tween;
}

// Takes the pointer by value so that the coroutine's own frame keeps the tween alive while it is
// suspended; a reference could dangle after the caller moves on.
Task<TweenEnd> AwaitEnd(std::shared_ptr<Tween> tween) {
    auto ended = tween->Await();
    co_return co_await ended;
}

TEST(TweenEaseTests, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const std::vector<Case> cases = {
        {Ease::Linear, 0.3f, 0.3f},      {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f}, {Ease::InSine, 0.5f, 0.29289322f},  {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},   {Ease::OutCirc, 0.5f, 0.8660254f},  {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(ApplyEase(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
    }
    // Back dips below zero near the start; elastic and bounce curves still land on the ends.
    EXPECT_LT(ApplyEase(Ease::InBack, 0.1f), 0.0f);
    // Elastic overshoots its end on the way, so callers cannot assume that eased values stay
    // between 0 and 1.
    EXPECT_GT(ApplyEase(Ease::OutElastic, 0.2f), 1.0f);
    // Walks the enum by number, which relies on Linear being first, InOutBounce last and no gaps
    // between. A curve added outside that range would not be checked.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(ApplyEase(static_cast<Ease>(e), 0.0f), 0.0f, 1e-6f) << e;
        EXPECT_NEAR(ApplyEase(static_cast<Ease>(e), 1.0f), 1.0f, 1e-6f) << e;
    }
    // Progress past the end is clamped to 1 and not extrapolated to 2.
    EXPECT_EQ(ApplyEase(Ease::Linear, 2.0f), 1.0f);
}

TEST(TweenTests, DefaultEaseIsOutQuad) {
    TestRuntime rt;
    float value = 0.0f;
    // The returned handle is dropped on purpose: the manager keeps a running tween alive.
    AnimateFloat(0.0f, 1.0f, 1.0f, [&value](float v) { value = v; });
    rt.StepFrames(2, kQuarter);
    // Half the time gives 1 - 0.5 * 0.5 = 0.75, where a linear ease would give 0.5.
    EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST(TweenTests, StartValueIsReadAtFirstUpdateAfterTheDelay) {
    TestRuntime rt;
    float field = 0.0f;
    int starts = 0;
    auto tween = FloatTween(field, 10.0f, 1.0f);
    tween->WithDelay(0.5f).OnStart += [&starts] { ++starts; };
    rt.Step(kQuarter);
    EXPECT_EQ(starts, 0);
    field = 4.0f; // changed during the delay: the tween starts from here
    // The delay is used up exactly on this frame. The tween starts and reads 4, but no time is
    // left over to move it.
    rt.Step(kQuarter);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(tween->StartValue(), 4.0f);
    EXPECT_FLOAT_EQ(field, 4.0f);
    rt.StepFrames(2, kQuarter);
    // Half of the way from 4 to 10. Elapsed counts from the end of the delay, so it reads 0.5
    // although a full second has passed.
    EXPECT_FLOAT_EQ(field, 7.0f);
    EXPECT_FLOAT_EQ(tween->Elapsed(), 0.5f);
}

// At 1.25 s the second loop is a quarter done: Restart is back at 2.5, Yoyo has come down from 10
// to 7.5, and Incremental adds 2.5 to the 10 it had reached. At the end Yoyo is therefore at 0 and
// Incremental at 20.
TEST(TweenTests, LoopTypesPositionsAtGivenTimes) {
    struct Case {
        LoopType type;
        float at1_25;
        float atEnd;
    };
    for (const Case c : {Case{LoopType::Restart, 2.5f, 10.0f}, Case{LoopType::Yoyo, 7.5f, 0.0f},
                         Case{LoopType::Incremental, 12.5f, 20.0f}}) {
        TestRuntime rt;
        float field = 0.0f;
        int steps = 0;
        int completes = 0;
        auto tween = FloatTween(field, 10.0f, 1.0f);
        tween->WithLoops(2, c.type);
        tween->OnStepComplete += [&steps] { ++steps; };
        tween->OnComplete += [&completes] { ++completes; };
        rt.StepFrames(5, kQuarter);
        EXPECT_FLOAT_EQ(field, c.at1_25) << static_cast<int>(c.type);
        EXPECT_EQ(steps, 1);
        EXPECT_EQ(tween->CompletedLoops(), 1);
        rt.StepFrames(3, kQuarter);
        EXPECT_FLOAT_EQ(field, c.atEnd) << static_cast<int>(c.type);
        // Both loops report a step, the last one included, while OnComplete runs once for the
        // whole tween.
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(tween->IsActive());
        EXPECT_EQ(tween->Result(), TweenEnd::Completed);
    }
}

TEST(TweenTests, EndlessYoyoRunsUntilKilledAndItsAwaitSaysKilled) {
    TestRuntime rt;
    float field = 0.0f;
    auto tween = FloatTween(field, 1.0f, 1.0f);
    tween->WithLoops(-1, LoopType::Yoyo);
    // Awaited from the beginning, to show that the task stays pending for as long as the loops go
    // on.
    auto ended = AwaitEnd(tween);
    rt.StepFrames(41, kQuarter); // 10.25 s: an even loop, going up
    EXPECT_FLOAT_EQ(field, 0.25f);
    rt.StepFrames(4, kQuarter); // 11.25 s: an odd loop, coming down
    EXPECT_FLOAT_EQ(field, 0.75f);
    EXPECT_TRUE(tween->IsPlaying());
    // 11.25 s holds eleven finished loops; the twelfth, with odd index 11, runs from 1 down to 0
    // and stands at 0.75.
    EXPECT_EQ(tween->CompletedLoops(), 11);
    EXPECT_FALSE(ended.IsCompleted());
    tween->Kill();
    // The kill completes the task inside the call, with no further frame needed.
    ASSERT_TRUE(ended.IsCompletedSuccessfully());
    EXPECT_EQ(ended.GetResult(), TweenEnd::Killed);
    EXPECT_FLOAT_EQ(field, 0.75f);
}

TEST(TweenTests, SpeedBasedDurationIsDistanceOverSpeed) {
    TestRuntime rt;
    float field = 2.0f;
    auto tween = FloatTween(field, 12.0f, 5.0f); // 5 units per second over 10 units
    // From here the third argument counts as units per second instead of seconds.
    tween->WithSpeedBased();
    rt.StepFrames(4, kQuarter);
    // Known once the start value has been read: (12 - 2) / 5 = 2 s. After one second the field is
    // halfway, at 7.
    EXPECT_FLOAT_EQ(tween->Duration(), 2.0f);
    EXPECT_FLOAT_EQ(field, 7.0f);
    rt.StepFrames(4, kQuarter);
    EXPECT_FLOAT_EQ(field, 12.0f);
    EXPECT_FALSE(tween->IsActive());
}

// The scale is applied to each frame's delta: at 0 only the unscaled tween moves, and at 2 one
// 0.25 s frame moves the scaled tween by 0.5 and the unscaled one by its usual 0.25.
TEST(TweenTests, ScaledTweensFreezeAtTimeScaleZeroAndUnscaledOnesRun) {
    TestRuntime rt;
    float scaled = 0.0f;
    float unscaled = 0.0f;
    FloatTween(scaled, 1.0f, 1.0f);
    FloatTween(unscaled, 1.0f, 1.0f)->WithTime(TweenTime::Unscaled);
    rt.SetTimeScale(0.0f);
    rt.StepFrames(2, kQuarter);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    rt.SetTimeScale(2.0f);
    rt.Step(kQuarter);
    EXPECT_FLOAT_EQ(scaled, 0.5f);
    EXPECT_FLOAT_EQ(unscaled, 0.75f);
}

// Compares a plain kill, a kill that completes first, and a completion. The first leaves the value
// at 2.5 and skips OnComplete; the other two jump to 10 and report Completed.
TEST(TweenTests, KillCompleteAndTheirCallbacksAndAwaits) {
    enum class How { Kill, KillCompleting, Complete };
    struct Case {
        How how;
        float value;
        int completes;
        TweenEnd end;
    };
    for (const Case c : {Case{How::Kill, 2.5f, 0, TweenEnd::Killed}, Case{How::KillCompleting, 10.0f, 1, TweenEnd::Completed},
                         Case{How::Complete, 10.0f, 1, TweenEnd::Completed}}) {
        TestRuntime rt;
        float field = 0.0f;
        int completes = 0;
        int kills = 0;
        auto tween = FloatTween(field, 10.0f, 1.0f);
        tween->OnComplete += [&completes] { ++completes; };
        tween->OnKill += [&kills] { ++kills; };
        auto ended = AwaitEnd(tween);
        rt.Step(kQuarter);
        if (c.how == How::Kill) tween->Kill();
        if (c.how == How::KillCompleting) tween->Kill(true);
        if (c.how == How::Complete) tween->Complete();
        // Two more seconds of frames show that an ended tween neither moves on nor repeats its
        // callbacks.
        rt.StepFrames(8, kQuarter);
        EXPECT_FLOAT_EQ(field, c.value);
        EXPECT_EQ(completes, c.completes);
        // OnKill runs once in all three cases, so it marks the end of a tween in general and not
        // just an early one.
        EXPECT_EQ(kills, 1);
        ASSERT_TRUE(ended.IsCompletedSuccessfully());
        EXPECT_EQ(ended.GetResult(), c.end);
        // Awaiting after the end reports the same.
        auto late = tween->Await();
        ASSERT_TRUE(late.IsCompletedSuccessfully());
        EXPECT_EQ(late.GetResult(), c.end);
        EXPECT_EQ(TweenManager::Current().ActiveCount(), 0u);
    }
}

TEST(TweenTests, CompleteBeforeTheFirstUpdateReadsTheStartAndEndsEndlessLoops) {
    TestRuntime rt;
    float field = 3.0f;
    auto tween = FloatTween(field, 1.0f, 1.0f);
    // Relative makes the end 3 + 1 = 4. Completing skips the five-second delay, and an endless
    // tween stops at the end of its first loop, so no further increments are added.
    tween->WithRelative().WithLoops(-1, LoopType::Incremental).WithDelay(5.0f);
    tween->Complete();
    EXPECT_FLOAT_EQ(field, 4.0f);
    EXPECT_EQ(tween->Result(), TweenEnd::Completed);
}

TEST(TweenTests, PauseHoldsAndRestartGoesBackToTheStart) {
    TestRuntime rt;
    float field = 0.0f;
    auto tween = FloatTween(field, 10.0f, 1.0f);
    rt.Step(kQuarter);
    tween->Pause();
    rt.StepFrames(4, kQuarter);
    EXPECT_FLOAT_EQ(field, 2.5f);
    // A paused tween is not playing but remains active, so the manager still holds it and it can
    // be resumed.
    EXPECT_FALSE(tween->IsPlaying());
    EXPECT_TRUE(tween->IsActive());
    // Writes the start value at once, before another frame, and also lifts the pause: the next
    // step moves the field again.
    tween->Restart();
    EXPECT_FLOAT_EQ(field, 0.0f);
    rt.Step(kQuarter);
    EXPECT_FLOAT_EQ(field, 2.5f);
}

TEST(TweenTests, IntegersRoundHalvesToEven) {
    TestRuntime rt;
    std::vector<int> seen;
    AnimateInt(0, 10, 1.0f, [&seen](int v) { seen.push_back(v); })->WithEase(Ease::Linear);
    rt.StepFrames(4, kQuarter);
    // Rounding halves away from zero would give 3 for the first value, and truncation would give 7
    // for the third.
    EXPECT_EQ(seen, (std::vector<int>{2, 5, 8, 10})); // 2.5 -> 2, 7.5 -> 8
}

TEST(TweenTests, AThrowingCallbackIsLoggedAndKillsOnlyItsTween) {
    TestRuntime rt;
    float a = 0.0f;
    float b = 0.0f;
    auto failing = FloatTween(a, 1.0f, 1.0f);
    // Throws on the first update, after the value has been written, which is why a ends at 0.25
    // and not at 0.
    failing->OnUpdate += [] { throw std::runtime_error("broken update"); };
    auto ended = AwaitEnd(failing);
    // Made after the failing tween and due later in the same pass, so it also shows that the
    // exception does not cut the pass short.
    auto healthy = FloatTween(b, 1.0f, 1.0f);
    rt.StepFrames(4, kQuarter);
    EXPECT_TRUE(rt.Log().Contains(LogSeverity::Exception, "broken update"));
    EXPECT_FALSE(failing->IsActive());
    ASSERT_TRUE(ended.IsCompletedSuccessfully());
    EXPECT_EQ(ended.GetResult(), TweenEnd::Killed);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(healthy->Result(), TweenEnd::Completed);
}

TEST(TweenTests, ATweenMadeDuringThePassFirstMovesNextFrame) {
    TestRuntime rt;
    float first = 0.0f;
    float second = 0.0f;
    auto tween = FloatTween(first, 1.0f, 0.25f);
    // Runs while the manager is going through its tweens. The new tween is added but gets no share
    // of this frame, unlike one made in a component's update, which runs before the pass.
    tween->OnComplete += [&second] { FloatTween(second, 1.0f, 1.0f); };
    rt.Step(kQuarter);
    EXPECT_FLOAT_EQ(first, 1.0f);
    EXPECT_FLOAT_EQ(second, 0.0f);
    // The finished tween has left the count; the one remaining is the tween its callback made.
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 1u);
    rt.Step(kQuarter);
    EXPECT_FLOAT_EQ(second, 0.25f);
}

TEST(TweenTests, KillAllAndCounts) {
    TestRuntime rt;
    float a = 0.0f;
    float b = 0.0f;
    int completes = 0;
    FloatTween(a, 1.0f, 1.0f)->OnComplete += [&completes] { ++completes; };
    FloatTween(b, 1.0f, 1.0f)->Pause();
    auto& manager = TweenManager::Current();
    EXPECT_EQ(manager.ActiveCount(), 2u);
    EXPECT_EQ(manager.PlayingCount(), 1u);
    // Completes both, the paused one too, and returns how many it ended. The completion count
    // stays at 1 because only the first has a callback attached.
    EXPECT_EQ(manager.KillAll(true), 2);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(manager.ActiveCount(), 0u);
}

TEST(TweenTests, TheManagerGoesWithItsRuntimeAndAwaitersAreNotLeftHanging) {
    // Declared outside the block so that both can be examined after the runtime has gone.
    Task<TweenEnd> ended;
    std::shared_ptr<Tween> tween;
    {
        TestRuntime rt;
        float field = 0.0f;
        tween = FloatTween(field, 1.0f, 1.0f);
        tween->WithLoops(-1);
        ended = AwaitEnd(tween);
        rt.Step(kQuarter);
        EXPECT_NE(TweenManager::Find(rt.GetRuntime()), nullptr);
    }
    EXPECT_FALSE(tween->IsActive());
    // Losing the runtime cancels the awaiting task, while an explicit kill gives it the result
    // Killed.
    EXPECT_TRUE(ended.IsCanceled());
    TestRuntime next;
    // A new runtime does not inherit the old manager, and looking one up with Find does not create
    // it.
    EXPECT_EQ(TweenManager::Find(next.GetRuntime()), nullptr);
}

TEST(TweenTests, BadArgumentsAreRefused) {
    TestRuntime rt;
    float field = 0.0f;
    EXPECT_THROW(FloatTween(field, 1.0f, -1.0f), ArgumentOutOfRangeException);
    auto tween = FloatTween(field, 1.0f, 1.0f);
    // Zero loops is refused, while -1 is accepted elsewhere as endless.
    EXPECT_THROW(tween->WithLoops(0), ArgumentOutOfRangeException);
    EXPECT_THROW(tween->WithDelay(-0.5f), ArgumentOutOfRangeException);
    EXPECT_THROW(AnimateFloat(0.0f, 1.0f, 1.0f, nullptr), ArgumentNullException);
}

TEST(TweenTests, NoRuntimeNoTween) {
    float field = 0.0f;
    // Creation itself fails, not the first update. This relies on no other test leaving a runtime
    // alive.
    EXPECT_THROW(FloatTween(field, 1.0f, 1.0f), InvalidOperationException);
}

} // namespace
} // namespace engine::tween
