// The secret-texting level from its real template and popup, held through the touch input.
#include "engine/core/Random.h"
#include "engine/scene/Camera.h"
#include "foundation/audio/SoundSetting.h"
#include "minigames/tests/MinigameFixture.h"
#include "minigames/texting/Level16SecretTextingController.h"
#include "minigames/texting/Level16SecretTextingPopupView.h"

#include <gtest/gtest.h>

namespace minigames {
namespace {

// Holds a finger on the phone while the partner sleeps, and follows the progress to a win or a
// loss. Start is called by each test and not by the constructor, so that a test can set the
// player's gender before the level loads. Press and Release go through the touch input, advance
// one frame and note the state in holding, which the playing loop relies on.
class SecretTextingTests : public testing::MinigameFixture {
protected:
    void Start() {
        // A fixed seed makes the partner's random waking the same on every run, and it has to be
        // set before the level starts.
        engine::Random::ResetShared(7);
        PlayLevel("Levels/Level16SecretTexting");
        level = engine::Object::FindObjectOfType<Level16SecretTextingController>(true);
        // The intro's end starts play.
        runtime.RunFor(1.0f);
        const auto* phone = level->GetTransform()->Find("Phone");
        const engine::Vector3 at = level->LevelCamera->WorldToScreenPoint(phone->Position());
        phoneAt = {at.x, at.y};
    }
    // The animator's flag is the warning: it is watched apart from IsAwake, and letting go when it
    // shows is early enough not to be caught.
    bool Waking() { return level->loverCharAnimator->GetBool("isWaking"); }
    void Press() {
        touches.Press(phoneAt);
        runtime.Step();
        holding = true;
    }
    void Release() {
        touches.Release(phoneAt);
        runtime.Step();
        holding = false;
    }

    Level16SecretTextingController* level = nullptr;
    engine::Vector2 phoneAt;
    testkit::ScriptedTouches touches{runtime};
    bool holding = false;
};

TEST_F(SecretTextingTests, HoldingOnlyWhileThePartnerSleepsFillsTheBarAndWins) {
    Start();
    auto* popup = engine::Object::FindObjectOfType<Level16SecretTextingPopupView>(true);
    EXPECT_TRUE(popup->caseMaleAvatar->ActiveSelf());
    EXPECT_FALSE(popup->caseFemaleAvatar->ActiveSelf());
    bool released = false;
    // Every branch advances exactly one frame, so the loop is bounded at 3600 frames even if no
    // win comes. At 8 points a second the bar needs 100 / 8 = 12.5 s of holding, which is why the
    // partner has time to wake in between.
    for (int frame = 0; frame < 60 * 60 && Wins() == 0; ++frame) {
        if (Waking() && holding) {
            Release();
            released = true;
        } else if (!Waking() && !level->IsAwake() && !holding) {
            Press();
        } else {
            runtime.Step();
        }
    }
    EXPECT_TRUE(released) << "the partner woke at least once";
    EXPECT_EQ(Wins(), 1u);
    EXPECT_EQ(Losses(), 0u);
    // The slider runs from 0 to 1, while CurrentProgress counts up to 100.
    EXPECT_FLOAT_EQ(popup->progressSlider->Value(), 1.0f);
}

TEST_F(SecretTextingTests, HoldingAsThePartnerWakesIsCaughtAndTheOutroLoses) {
    Start();
    Press();
    // The finger stays down through the warning, so the hold is still on when the partner is
    // awake.
    ASSERT_TRUE(runtime.RunUntil([&] { return level->IsAwake(); }, 60 * 10));
    runtime.Step();
    EXPECT_TRUE(level->outro->GetSceneObject()->ActiveSelf());
    const float caught = level->CurrentProgress();
    EXPECT_GT(caught, 0.0f);
    EXPECT_LT(caught, 100.0f);
    runtime.RunFor(2.0f);
    EXPECT_EQ(Losses(), 1u);
    EXPECT_EQ(Wins(), 0u);
    // Being caught freezes the progress, although the finger was never lifted.
    EXPECT_EQ(level->CurrentProgress(), caught);
}

TEST_F(SecretTextingTests, APressWhileHoldingLeavesOneTweenAndThePressTakesTheSoundVolume) {
    Start();
    project->Resolve<foundation::SoundSetting>()->SoundValue.SetValue(0.25f);
    // The handlers are called directly, because a second press without a release is what this test
    // is about.
    level->OnTouchDown();
    EXPECT_FLOAT_EQ(level->AudioSource->Volume(), 0.25f);
    runtime.RunFor(0.5f);
    level->OnTouchDown();
    runtime.RunFor(0.5f);
    level->OnTouchUp();
    // Two halves of a second at 8 a second give 4 + 4 = 8; the second press must carry on from 4
    // without restarting or doubling the rate.
    const float held = level->CurrentProgress();
    EXPECT_NEAR(held, 8.0f, 0.5f) << "8 a second";
    runtime.RunFor(1.0f);
    EXPECT_EQ(level->CurrentProgress(), held) << "no tween runs on after the release";
}

TEST_F(SecretTextingTests, AFemalePlayerSeesHerAvatarOnly) {
    // The popup picks its avatar when the level starts, so the gender has to be stored before
    // Start.
    userLocalData->ECharacterGender = game::StaticEnum::ECharacterGender::Female;
    Start();
    auto* popup = engine::Object::FindObjectOfType<Level16SecretTextingPopupView>(true);
    EXPECT_FALSE(popup->caseMaleAvatar->ActiveSelf());
    EXPECT_TRUE(popup->caseFemaleAvatar->ActiveSelf());
}

} // namespace
} // namespace minigames
