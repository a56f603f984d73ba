/*
 * Builds sequences out of small float tweens, steps a runtime in eighths of a second, and checks
 * which value or callback belongs to each moment. A sequence lays tweens, gaps and callbacks on
 * one time line and then drives them itself, so the manager counts just the sequence. The cases
 * cover placing items, handing a property from one step to the next, looping, killing, completing,
 * and what may be added and when. Composition has to be finished before the first step, since a
 * sequence that has begun refuses additions.
 */
#include "engine/core/Exceptions.h"
#include "testkit/TestRuntime.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace engine::tween {
namespace {

using testkit::TestRuntime;

constexpr float kEighth = 0.125f;

// Builds an unstarted linear tween, so that expected values are plain proportions. The lambdas
// hold a reference to field, which must outlive the tween.
std::shared_ptr<ValueTween<float>> FloatTween(float& field, float end, float duration) {
    auto tween = Animate<float>([&field] { return field; }, [&field](const float& v) { field = v; }, end, duration);
    tween->WithEase(Ease::Linear);
    return tween;
}

TEST(TweenSequenceTests, AppendJoinInsertIntervalsAndCallbacksKeepTheirTimes) {
    TestRuntime rt;
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    std::vector<float> calls; // sequence time (in frames of 1/8 s) at which each callback ran
    // Advanced before each step, so a callback that runs inside the step records the time at which
    // that frame ends.
    int frame = 0;
    auto sequence = Sequence::Create();
    sequence->Append(FloatTween(a, 1.0f, 1.0f))           // 0.5 .. 1.5 after the prepend
        .Join(FloatTween(b, 1.0f, 0.5f))                  // 0.5 .. 1.0
        .AppendInterval(0.5f)                             // 1.5 .. 2.0
        .AppendCallback([&] { calls.push_back(frame * kEighth); })
        .Insert(0.25f, FloatTween(c, 1.0f, 0.5f))         // 0.75 .. 1.25
        .InsertCallback(0.0f, [&] { calls.push_back(frame * kEighth); })
        .PrependInterval(0.5f);
    // The 0.5 prepended, the 1.0 of the appended tween and the 0.5 interval. The joined and
    // inserted tweens lie within that span and add nothing.
    EXPECT_FLOAT_EQ(sequence->Duration(), 2.0f);

    auto stepTo = [&](float seconds) {
        while (frame * kEighth < seconds) {
            ++frame;
            rt.Step(kEighth);
        }
    };
    stepTo(0.5f);
    // The first tween begins exactly at 0.5, so it has not moved yet.
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(calls, (std::vector<float>{0.5f})); // the callback at 0 moved to 0.5
    stepTo(1.0f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    // Inserted at 0.25 and shifted to 0.75 by the prepend; at 1.0 it is halfway through its 0.5 s.
    EXPECT_FLOAT_EQ(c, 0.5f);
    stepTo(1.875f);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(c, 1.0f);
    // One frame short of 2.0, the callback after the interval must still be waiting.
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_TRUE(sequence->IsActive());
    stepTo(2.0f);
    EXPECT_EQ(calls, (std::vector<float>{0.5f, 2.0f}));
    EXPECT_EQ(sequence->Result(), TweenEnd::Completed);
}

// Three tweens share one field, and each reads its start value when its turn comes, not when it is
// built. Read at build time, all three would start from 1.0.
TEST(TweenSequenceTests, StepsOnOnePropertyStartWhereThePreviousEnded) {
    TestRuntime rt;
    float scale = 1.0f;
    auto sequence = Sequence::Create();
    sequence->Append(FloatTween(scale, 1.2f, 0.25f)).Append(FloatTween(scale, 0.9f, 0.25f)).Append(FloatTween(scale, 1.0f, 0.25f));
    sequence->WithTime(TweenTime::Unscaled);
    // Scaled time stands still from here, so movement can come only from the sequence's unscaled
    // clock, which its nested tweens follow too.
    rt.SetTimeScale(0.0f);
    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        rt.Step(kEighth);
        seen.push_back(scale);
    }
    // Two frames per step: 1.0 to 1.2 passes 1.1, 1.2 to 0.9 passes 1.05, and 0.9 to 1.0 passes
    // 0.95.
    const std::vector<float> expected = {1.1f, 1.2f, 1.05f, 0.9f, 0.95f, 1.0f};
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-5f) << i;
    EXPECT_FALSE(sequence->IsActive());
}

TEST(TweenSequenceTests, YoyoLoopsPlayTheTimeLineBackwards) {
    TestRuntime rt;
    float value = 0.0f;
    auto sequence = Sequence::Create();
    sequence->Append(FloatTween(value, 1.0f, 1.0f)).Append(FloatTween(value, 3.0f, 1.0f));
    // The second loop mirrors the whole time line, not each tween by itself. Frame 20 is 2.5 s, or
    // 0.5 s into the way back, which is position 1.5 s: halfway from 1 to 3, hence 2.
    sequence->WithLoops(2, LoopType::Yoyo);
    struct Point {
        int frames; // of 1/8 s, from the start
        float value;
    };
    int done = 0;
    for (const Point p : {Point{4, 0.5f}, Point{12, 2.0f}, Point{20, 2.0f}, Point{28, 0.5f}, Point{32, 0.0f}}) {
        while (done < p.frames) {
            rt.Step(kEighth);
            ++done;
        }
        EXPECT_FLOAT_EQ(value, p.value) << "after " << p.frames << " frames";
    }
    EXPECT_EQ(sequence->Result(), TweenEnd::Completed);
}

TEST(TweenSequenceTests, RestartLoopsRewindAndRunCallbacksEachLoop) {
    TestRuntime rt;
    float value = 5.0f;
    int atStart = 0;
    auto sequence = Sequence::Create();
    sequence->AppendCallback([&atStart] { ++atStart; }).Append(FloatTween(value, 6.0f, 0.5f));
    sequence->WithLoops(3);
    rt.StepFrames(2, kEighth);
    EXPECT_FLOAT_EQ(value, 5.5f);
    rt.StepFrames(3, kEighth); // 0.625 s: a quarter into the second loop
    // 0.125 s into a 0.5 s loop is a quarter of the way from 5 to 6. The second loop starts from 5
    // again, not from the 6 that the first one reached.
    EXPECT_FLOAT_EQ(value, 5.25f);
    EXPECT_EQ(atStart, 2);
    rt.StepFrames(7, kEighth);
    EXPECT_FLOAT_EQ(value, 6.0f);
    // Twelve frames make 1.5 s, three whole loops. The end of the last loop does not count as the
    // start of a fourth.
    EXPECT_EQ(atStart, 3);
    EXPECT_EQ(sequence->CompletedLoops(), 3);
}

TEST(TweenSequenceTests, NestedTweensEndWithTheirSequence) {
    TestRuntime rt;
    float a = 0.0f;
    float b = 0.0f;
    auto first = FloatTween(a, 1.0f, 0.5f);
    auto second = FloatTween(b, 1.0f, 0.5f);
    int nestedKills = 0;
    int nestedCompletes = 0;
    first->OnComplete += [&nestedCompletes] { ++nestedCompletes; };
    second->OnKill += [&nestedKills] { ++nestedKills; };
    auto sequence = Sequence::Create();
    sequence->Append(first).Append(second);
    // Appending takes both tweens over from the manager, leaving the sequence as the only active
    // entry.
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 1u);
    auto secondEnded = second->Await();
    // 0.75 s: the first tween is over and the second is halfway, which is why b stays at 0.5 after
    // the kill.
    rt.StepFrames(6, kEighth); // into the second step
    EXPECT_EQ(nestedCompletes, 1);
    // A nested tween that has reached its end stays active, because the sequence may need to play
    // it again; it ends together with the sequence.
    EXPECT_TRUE(first->IsActive()); // still the sequence's
    sequence->Kill();
    EXPECT_EQ(nestedKills, 1);
    ASSERT_TRUE(secondEnded.IsCompletedSuccessfully());
    EXPECT_EQ(secondEnded.GetResult(), TweenEnd::Killed);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_FALSE(first->IsActive());
}

TEST(TweenSequenceTests, CompleteRunsEverythingToTheEnd) {
    TestRuntime rt;
    float a = 0.0f;
    float b = 0.0f;
    int calls = 0;
    auto sequence = Sequence::Create();
    sequence->Append(FloatTween(a, 1.0f, 1.0f)).AppendCallback([&calls] { ++calls; }).Append(FloatTween(b, 2.0f, 1.0f));
    rt.Step(kEighth);
    // Called at 0.125 s, it has to finish the first tween, run the callback once, and both start
    // and finish the second tween.
    sequence->Complete();
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 2.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sequence->Result(), TweenEnd::Completed);
}

TEST(TweenSequenceTests, CompositionRules) {
    TestRuntime rt;
    float value = 0.0f;
    auto sequence = Sequence::Create();
    auto endless = FloatTween(value, 1.0f, 1.0f);
    // An endless tween has no finite length, so nothing could be placed after it.
    endless->WithLoops(-1);
    EXPECT_THROW(sequence->Append(endless), ArgumentException);
    auto fast = FloatTween(value, 1.0f, 1.0f);
    // A speed-based tween gets its length from its start value, which is unknown until it begins.
    fast->WithSpeedBased();
    EXPECT_THROW(sequence->Append(fast), ArgumentException);
    EXPECT_THROW(sequence->Append(nullptr), ArgumentNullException);
    auto nested = FloatTween(value, 1.0f, 1.0f);
    sequence->Append(nested);
    // A tween belongs to one sequence at most; a second one may not take it.
    EXPECT_THROW(Sequence::Create()->Append(nested), InvalidOperationException);
    rt.Step(kEighth);
    // After its first step the sequence's time line is fixed.
    EXPECT_THROW(sequence->AppendInterval(1.0f), InvalidOperationException);
    auto begun = FloatTween(value, 2.0f, 1.0f);
    rt.Step(kEighth);
    // This tween has already been advanced on its own, so it can no longer be nested.
    EXPECT_THROW(Sequence::Create()->Append(begun), InvalidOperationException);
}

} // namespace
} // namespace engine::tween
