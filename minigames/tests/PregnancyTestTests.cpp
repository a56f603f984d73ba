// Level 25's test stick from its real template, dragged into the cup by a finger through the touch
// input, counted by the physics steps' trigger stays.
#include "engine/anim/PlayableDirector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Transform.h"
#include "minigames/tasks/PregnancyTest.h"
#include "minigames/tests/MinigameFixture.h"

#include <gtest/gtest.h>

namespace minigames {
namespace {

// Drags the stick into the cup with a held finger and counts how long it stays there. The
// constructor plays the level, finds stick and cup, waits until the stick can be moved and adds a
// counting listener to its finish event. Tests then advance by the fixed time step, so each frame
// holds one physics step and each trigger touched in it adds one to the progress. The event fires
// once, when the progress passes 100.
class PregnancyTestTests : public testing::MinigameFixture {
protected:
    PregnancyTestTests() {
        PlayLevel("Levels/Level25PregnancyTest");
        stick = engine::Object::FindObjectOfType<PregnancyTest>(true);
        cup = stick->GetTransform()->Parent()->Find("Cup")->GetSceneObject();
        // The intro's first marker lets the stick follow the finger.
        runtime.RunFor(0.3f);
        finishes.target = engine::Ref<engine::Component>(stick);
        finishes.invoke = [this](engine::Component&, const engine::content::Argument&) { ++finished; };
        // Added behind the calls the template already has, so the template's own reaction still
        // plays and can be checked next to the count.
        stick->finishTest.calls.push_back(finishes);
    }
    engine::Vector2 ScreenOf(const engine::Vector3& world) const {
        const engine::Vector3 at = engine::Camera::Main()->WorldToScreenPoint(world);
        return {at.x, at.y};
    }
    // The finger takes the stick and holds it over `where`.
    void HoldOver(const engine::Vector3& where) {
        // The press has to land on the stick to take hold of it. The finger is never lifted here,
        // so the stick stays held while the test steps on.
        touches.Press(ScreenOf(stick->GetTransform()->Position()));
        touches.MoveTo(ScreenOf(where));
    }
    // One physics step per frame.
    void Steps(int steps) { runtime.StepFrames(steps, runtime.GetRuntime().FixedDeltaTime()); }
    bool UntilProgress(float progress) {
        // Stops at the first frame that reaches the value, or fails after 1000 frames. With one
        // trigger the progress grows by one a frame, so it stops exactly on a whole target.
        return runtime.RunUntil([&] { return stick->currentProgress >= progress; }, 1000,
                                runtime.GetRuntime().FixedDeltaTime());
    }
    bool ResultPlaying() const {
        auto* result = stick->GetTransform()->Parent()->Find("Result")->GetComponent<engine::anim::PlayableDirector>();
        return result->IsPlaying();
    }

    PregnancyTest* stick = nullptr;
    engine::SceneObject* cup = nullptr;
    testkit::ScriptedTouches touches{runtime};
    engine::content::PersistentCall finishes;
    int finished = 0;
};

TEST_F(PregnancyTestTests, TheHundredAndFirstStayFiresOnceSwitchesTheStickOffAndWins) {
    ASSERT_NE(stick, nullptr);
    HoldOver(cup->GetTransform()->Position());
    ASSERT_TRUE(UntilProgress(100.0f));
    EXPECT_EQ(stick->currentProgress, 100.0f);
    EXPECT_EQ(finished, 0) << "100 does not pass the target";
    EXPECT_FALSE(ResultPlaying());
    // The comparison is strict: step 100 leaves the event silent, and step 101 fires it.
    Steps(1);
    EXPECT_EQ(stick->currentProgress, 101.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(ResultPlaying()) << "the template's reaction";
    // Switching off the collider is what ends the counting, since the physics then reports no more
    // stays.
    EXPECT_FALSE(stick->GetComponent<engine::MeshCollider>()->Enabled());
    EXPECT_TRUE(runtime.Log().Contains("Pregnancy test progress: 101"));
    Steps(20);
    EXPECT_EQ(stick->currentProgress, 101.0f) << "no collider, no stays";
    runtime.RunFor(2.5f);
    EXPECT_EQ(Wins(), 1u);
    EXPECT_EQ(finished, 1);
}

TEST_F(PregnancyTestTests, LeavingTheCupKeepsTheCountAndReenablingTheStickResetsIt) {
    HoldOver(cup->GetTransform()->Position());
    ASSERT_TRUE(UntilProgress(30.0f));
    touches.MoveTo(ScreenOf({-3.0f, 3.0f, 0.0f}));
    // Read after the finger has moved but before a physics step runs, so even one further stay
    // would show.
    const float kept = stick->currentProgress;
    Steps(10);
    EXPECT_EQ(stick->currentProgress, kept) << "outside the cup nothing counts";
    touches.MoveTo(ScreenOf(cup->GetTransform()->Position()));
    Steps(5);
    EXPECT_GT(stick->currentProgress, kept) << "back inside it goes on from where it was";
    // Switching the component off and on again starts the count from zero, unlike leaving the cup.
    stick->SetEnabled(false);
    stick->SetEnabled(true);
    EXPECT_EQ(stick->currentProgress, 0.0f);
}

TEST_F(PregnancyTestTests, TwoOverlappingTriggersCountTwicePerStep) {
    auto* second = cup->AddComponent<engine::BoxCollider>();
    // A second trigger on the same cup, large enough to overlap the held stick as well.
    second->isTrigger = true;
    second->SetSize({1.0f, 1.0f, 2.0f});
    HoldOver(cup->GetTransform()->Position());
    ASSERT_TRUE(UntilProgress(10.0f));
    const float before = stick->currentProgress;
    Steps(5);
    // Five steps with two triggers make 5 * 2 = 10; the progress measures stays, not time.
    EXPECT_EQ(stick->currentProgress - before, 10.0f);
}

TEST_F(PregnancyTestTests, WithoutAMeshColliderTheStaysGoOnCountingButFireOnlyOnce) {
    auto* mesh = stick->GetComponent<engine::MeshCollider>();
    // The finish switches off only a MeshCollider. A box of the same size takes its place, so the
    // stays go on after the target. The size has to be copied before the mesh collider is
    // destroyed.
    auto* box = stick->GetSceneObject()->AddComponent<engine::BoxCollider>();
    box->SetSize(mesh->size);
    engine::Object::DestroyImmediate(mesh);
    HoldOver(cup->GetTransform()->Position());
    // Twenty counts beyond the target, each of them above 100, and the event must still have fired
    // just once.
    ASSERT_TRUE(UntilProgress(120.0f));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(runtime.Log().Contains("Pregnancy test progress: 120"));
}

} // namespace
} // namespace minigames
