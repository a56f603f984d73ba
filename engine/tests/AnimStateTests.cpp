// Named animation states, the animator's state machine and particle effect timing, all on the
// runtime's clock.
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "testkit/SceneTestSupport.h"

#include <gtest/gtest.h>

namespace engine::scenetest {
namespace {

using anim::Animation;
using anim::AnimationClip;
using anim::Animator;
using anim::AnimatorController;
using anim::ParticleSystem;
using anim::WrapMode;

// A quarter second is exact in binary, so summed frame times carry no rounding error; four frames
// make one second.
constexpr float kFrame = 0.25f;

// Gives each test one looping and one single-shot clip, both one second long, so the two wrap
// modes can be compared over the same number of frames.
Animation* MakeAnimation() {
    auto* animation = SceneObject::Create("Hero")->AddComponent<Animation>();
    animation->AddClip(AnimationClip{"Idle", 1.0f, WrapMode::Loop});
    animation->AddClip(AnimationClip{"Jump", 1.0f, WrapMode::Once});
    return animation;
}

TEST(AnimStateTest, PlayStopsTheOtherStatesAndOnceEndsAtTheClipsLength) {
    testkit::SceneFixture fixture;
    auto* animation = MakeAnimation();
    ASSERT_TRUE(animation->Play("Idle"));
    fixture.rt.StepFrames(6, kFrame);
    EXPECT_TRUE(animation->IsPlaying("Idle"));
    // Six frames add up to 1.5 s: a looping state's time keeps counting past the clip's length of
    // 1 and is not wrapped.
    EXPECT_FLOAT_EQ(animation->GetState("Idle")->time, 1.5f);

    ASSERT_TRUE(animation->Play("Jump"));
    EXPECT_FALSE(animation->IsPlaying("Idle"));
    // The state that Play stops is also rewound to zero, not left at 1.5.
    EXPECT_FLOAT_EQ(animation->GetState("Idle")->time, 0.0f);
    // Three frames bring Jump to 0.75 s; the fourth reaches its length of 1 s and ends it.
    fixture.rt.StepFrames(3, kFrame);
    EXPECT_TRUE(animation->IsPlaying("Jump"));
    fixture.rt.Step(kFrame);
    EXPECT_FALSE(animation->IsPlaying("Jump"));
    EXPECT_FALSE(animation->IsPlaying());
    // An unknown clip name is reported by the return value, not by an exception.
    EXPECT_FALSE(animation->Play("Missing"));
}

TEST(AnimStateTest, CrossFadeFadesTheNewStateInAndTheOthersOut) {
    testkit::SceneFixture fixture;
    auto* animation = MakeAnimation();
    animation->Play("Idle");
    // One frame of 0.25 s is half of the 0.5 s fade, so both weights stand at 0.5 while both
    // states play. The second frame completes the fade and stops Idle.
    animation->CrossFade("Jump", 0.5f);
    fixture.rt.Step(kFrame);
    EXPECT_TRUE(animation->IsPlaying("Idle"));
    EXPECT_TRUE(animation->IsPlaying("Jump"));
    EXPECT_FLOAT_EQ(animation->GetState("Idle")->weight, 0.5f);
    EXPECT_FLOAT_EQ(animation->GetState("Jump")->weight, 0.5f);
    fixture.rt.Step(kFrame);
    EXPECT_FALSE(animation->IsPlaying("Idle"));
    EXPECT_TRUE(animation->IsPlaying("Jump"));
    EXPECT_FLOAT_EQ(animation->GetState("Jump")->weight, 1.0f);
}

TEST(AnimStateTest, AnAnimatorTakesATriggerTransitionAndConsumesTheTrigger) {
    testkit::SceneFixture fixture;
    // Opening has two ways out: back to Closed on the same trigger, or on to Idle by exit time. A
    // trigger that stayed set would take the first.
    auto controller = AnimatorController::Parse(R"({
        "parameters": [{"name": "Open", "type": "Trigger"}, {"name": "Broken", "type": "Bool"}],
        "defaultState": "Closed",
        "states": [{"name": "Closed", "loop": true}, {"name": "Opening", "length": 0.5}, {"name": "Idle"}],
        "transitions": [
            {"from": "Closed", "to": "Opening", "conditions": [{"parameter": "Open", "mode": "If"}]},
            {"from": "Opening", "to": "Closed", "conditions": [{"parameter": "Open", "mode": "If"}]},
            {"from": "Opening", "to": "Idle", "hasExitTime": true, "exitTime": 1},
            {"from": "Any", "to": "Closed", "conditions": [{"parameter": "Broken", "mode": "If"}]}]})",
                                                 "Door");
    auto* animator = SceneObject::Create("Door")->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller);
    EXPECT_EQ(animator->GetCurrentStateName(), "Closed");

    fixture.rt.Step(kFrame);
    EXPECT_TRUE(animator->IsInState("Closed"));
    animator->SetTrigger("Open");
    fixture.rt.Step(kFrame);
    EXPECT_TRUE(animator->IsInState("Opening"));
    // The trigger was used up, so the way back does not fire; the exit time leads on.
    fixture.rt.Step(kFrame);
    EXPECT_TRUE(animator->IsInState("Opening"));
    // The exit time is measured in lengths of the state: 1 times 0.5 s is two frames after
    // entering Opening. Counted in seconds, it would take four.
    fixture.rt.Step(kFrame);
    EXPECT_TRUE(animator->IsInState("Idle"));

    // Idle has no transition of its own, so only the one from Any can lead back to Closed.
    animator->SetBool("Broken", true);
    fixture.rt.Step(kFrame);
    EXPECT_TRUE(animator->IsInState("Closed"));
    // Cleared so that the next check rests on ResetTrigger alone; with Broken still true, the Any
    // transition could hold the animator in Closed and hide a trigger that had fired.
    animator->SetBool("Broken", false);
    animator->SetTrigger("Open");
    animator->ResetTrigger("Open");
    fixture.rt.Step(kFrame);
    EXPECT_TRUE(animator->IsInState("Closed"));
    // Play changes the state at once, without a frame in between and without a transition from
    // Closed to Idle.
    animator->Play("Idle");
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
}

TEST(AnimStateTest, AnAvatarSwapKeepsTheStateAndAPendingTrigger) {
    testkit::SceneFixture fixture;
    // This controller names no defaultState, and the animator starts in Idle, the first state
    // listed.
    auto controller = AnimatorController::Parse(R"({
        "parameters": [{"name": "Look", "type": "Trigger"}],
        "states": [{"name": "Idle", "loop": true}, {"name": "Looking"}],
        "transitions": [{"from": "Idle", "to": "Looking", "conditions": [{"parameter": "Look", "mode": "If"}]}]})",
                                                 "Head");
    auto* animator = SceneObject::Create("Head")->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller);
    fixture.rt.Step(kFrame);
    animator->SetTrigger("Look");
    // The swap falls between setting the trigger and the frame that uses it, so a swap that reset
    // the animator would lose the move to Looking.
    animator->SetAvatar(content::AssetKey{"Avatars/Side"});
    EXPECT_EQ(animator->GetAvatar().key, "Avatars/Side");
    EXPECT_TRUE(animator->IsInState("Idle"));
    fixture.rt.Step(kFrame);
    EXPECT_TRUE(animator->IsInState("Looking"));
}

TEST(AnimStateTest, AControllerNamingAnUnknownStateIsRefused) {
    EXPECT_THROW(AnimatorController::Parse(R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B"}]})", "c"),
                 FormatException);
    try {
        // The field is called loop, so loops is refused instead of being ignored. The message
        // joins the name passed to Parse, the path of the field and the reason.
        AnimatorController::Parse(R"({"states": [{"name": "A", "loops": true}]})", "c");
        FAIL() << "no exception";
    } catch (const FormatException& e) {
        EXPECT_EQ(std::string(e.what()), "c: $.states[0].loops: unknown field 'loops'");
    }
}

TEST(AnimStateTest, AParticleEffectPlaysForItsDurationInScaledTime) {
    testkit::SceneFixture fixture;
    auto* object = SceneObject::Create("Sparkle");
    auto* effect = object->AddComponent<ParticleSystem>();
    effect->duration = 1.0f;
    effect->loop = false;
    effect->startLifetime = 0.5f;
    // Stops and clears the effect first, so the checks below start from one that is neither
    // emitting nor holding particles.
    effect->Stop(ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(effect->IsAlive());
    effect->Play();
    fixture.rt.SetTimeScale(0.0f);
    // Eight frames are 2 s of real time, twice the duration. Still playing afterwards shows that
    // the effect follows scaled time.
    fixture.rt.StepFrames(8, kFrame);
    EXPECT_TRUE(effect->IsPlaying());
    fixture.rt.SetTimeScale(1.0f);
    fixture.rt.StepFrames(3, kFrame);
    EXPECT_TRUE(effect->IsPlaying());
    // The fourth scaled frame reaches the duration of 1 s and ends emission. Particles already
    // emitted live up to 0.5 s longer, so the effect stays alive for the next two frames.
    fixture.rt.Step(kFrame);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_TRUE(effect->IsAlive());
    fixture.rt.StepFrames(2, kFrame);
    EXPECT_FALSE(effect->IsAlive());

    effect->loop = true;
    effect->Play();
    // Ten frames are 2.5 s, well beyond one duration, so only looping can keep the effect playing.
    fixture.rt.StepFrames(10, kFrame);
    EXPECT_TRUE(effect->IsPlaying());
}

} // namespace
} // namespace engine::scenetest
