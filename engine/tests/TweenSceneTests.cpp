/*
 * Runs tweens against live scene objects and components, stepping a fixture's runtime by fixed
 * frames and comparing what the tweens wrote with values worked out by hand. Most cases follow one
 * path: create an object, start a tween on its transform or component, step, then read the
 * property back. Around that they pin down how tweens depend on the scene: they end when their
 * target is destroyed, can be killed by target, and advance after component updates within a
 * frame. The fixture must exist before an object or tween is created, because both belong to its
 * runtime.
 */
#include "engine/math/Mathf.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "testkit/SceneTestSupport.h"
#include "engine/tween/Animate.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::tween {
namespace {

using testkit::SceneFixture;

// A power of two, so four steps add up to exactly one second and a one-second tween ends on the
// fourth step with no rounding remainder.
constexpr float kQuarter = 0.25f;

// A component whose value only a live object may hand out.
class Gauge : public Component {
public:
    float value = 0.0f;
};

// Compares by component with a tolerance of 0.001; the label tells apart several calls made in one
// test.
void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

TEST(TweenSceneTests, PropertyHelpersReachTheirEnds) {
    SceneFixture f;
    auto* ui = SceneObject::Create("Panel");
    auto* rect = ui->AddComponent<RectTransform>();
    auto* t = SceneObject::Create("Thing")->GetTransform();
    t->SetLocalPosition({1.0f, 2.0f, 3.0f});
    // Only x may change: from (1, 2, 3) the end must be (5, 2, 3), so the y and z already set have
    // to survive.
    TweenLocalX(t, 5.0f, 1.0f);
    TweenLocalScale(t, 2.0f, 1.0f);
    TweenAnchoredPosition(rect, {10.0f, -10.0f}, 1.0f);
    // OutBack overshoots its end before settling. The exact comparison below therefore also shows
    // that the last update lands on the end value itself.
    TweenSizeDelta(rect, {0.0f, 300.0f}, 1.0f)->WithEase(Ease::OutBack);
    f.rt.StepFrames(4, kQuarter);
    ExpectNear(t->LocalPosition(), {5.0f, 2.0f, 3.0f}, "local x");
    ExpectNear(t->LocalScale(), {2.0f, 2.0f, 2.0f}, "uniform scale");
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(10.0f, -10.0f));
    EXPECT_EQ(rect->SizeDelta(), Vector2(0.0f, 300.0f));
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 0u);
}

TEST(TweenSceneTests, RotationTakesTheShortestWayUnlessToldOtherwise) {
    SceneFixture f;
    auto* shortest = SceneObject::Create("A")->GetTransform();
    auto* written = SceneObject::Create("B")->GetTransform();
    // From 350 to 10 degrees is +20 by the short way through 0, but -340 when the numbers are
    // followed as written.
    for (auto* t : {shortest, written}) t->SetLocalEulerAngles({0.0f, 0.0f, 350.0f});
    TweenLocalRotation(shortest, {0.0f, 0.0f, 10.0f}, 1.0f)->WithEase(Ease::Linear);
    TweenLocalRotation(written, {0.0f, 0.0f, 10.0f}, 1.0f, RotationPath::AsWritten)->WithEase(Ease::Linear);
    f.rt.Step(kQuarter);
    // A quarter of +20 is 5, so the angle is 355. DeltaAngle reports that as -5 and spares the
    // check from the 0/360 wrap.
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, shortest->LocalEulerAngles().z), -5.0f, 1e-2f);
    f.rt.Step(kQuarter);
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, shortest->LocalEulerAngles().z), 0.0f, 1e-2f);
    // Half of -340 is -170, and 350 - 170 = 180: the opposite side of the circle from the short
    // way, which is at 0 by now.
    EXPECT_NEAR(Mathf::DeltaAngle(180.0f, written->LocalEulerAngles().z), 0.0f, 1e-2f);
    f.rt.StepFrames(2, kQuarter);
    EXPECT_NEAR(Mathf::DeltaAngle(10.0f, shortest->LocalEulerAngles().z), 0.0f, 1e-2f);
    EXPECT_NEAR(Mathf::DeltaAngle(10.0f, written->LocalEulerAngles().z), 0.0f, 1e-2f);
}

TEST(TweenSceneTests, RotateByTurnsAboutTheWorldAxisFromWhereItStartsTheWholeWay) {
    SceneFixture f;
    auto* parent = SceneObject::Create("Tilted")->GetTransform();
    parent->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    auto* t = SceneObject::Create("Star", parent->GetSceneObject())->GetTransform();
    t->SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    // The parent's 90 plus the local 30 puts the start at 120 in the world. A full turn ends where
    // it began, so interpolating between the end orientations alone would show no movement.
    auto spin = TweenRotateBy(t, {0.0f, 0.0f, -360.0f}, 1.0f);
    spin->WithEase(Ease::Linear);
    f.rt.Step(kQuarter);
    // A quarter of a full turn clockwise from 120 in the world: no shortest way back to the start.
    EXPECT_NEAR(Mathf::DeltaAngle(30.0f, t->EulerAngles().z), 0.0f, 1e-2f);
    // The same pose seen from the parent: 30 in the world minus the parent's 90 is -60.
    EXPECT_NEAR(Mathf::DeltaAngle(-60.0f, t->LocalEulerAngles().z), 0.0f, 1e-2f);
    f.rt.Step(kQuarter);
    // Half a turn: 120 - 180 = -60, which is 300.
    EXPECT_NEAR(Mathf::DeltaAngle(300.0f, t->EulerAngles().z), 0.0f, 1e-2f);
    f.rt.StepFrames(2, kQuarter);
    EXPECT_NEAR(Mathf::DeltaAngle(120.0f, t->EulerAngles().z), 0.0f, 1e-2f);
    EXPECT_FALSE(spin->IsActive());
}

TEST(TweenSceneTests, ATweenDiesWithItsTargetWithoutTouchingIt) {
    // Covers both ways an object can go: freed at the end of the frame, or at once inside the
    // call.
    for (const bool immediate : {false, true}) {
        SceneFixture f;
        auto* object = SceneObject::Create("Doomed");
        auto* gauge = object->AddComponent<Gauge>();
        // Raw pointers in the getter and setter: only the target check keeps them from dangling.
        auto tween = Animate<float>(gauge, [gauge] { return gauge->value; },
                                    [gauge](const float& v) { gauge->value = v; }, 1.0f, 1.0f);
        auto move = TweenLocalPosition(object->GetTransform(), {5.0f, 0.0f, 0.0f}, 1.0f);
        int kills = 0;
        tween->OnKill += [&kills] { ++kills; };
        auto ended = tween->Await();
        f.rt.Step(kQuarter);
        if (immediate) {
            Object::DestroyImmediate(object);
        } else {
            Object::Destroy(object);
            f.rt.Step(kQuarter); // freed at the end of this frame
        }
        // Runs beyond the tweens' one second, so a tween that had outlived its target would call
        // the setter on a freed component here.
        f.rt.StepFrames(4, kQuarter);
        EXPECT_FALSE(tween->IsActive());
        EXPECT_FALSE(move->IsActive());
        // Exactly one kill is expected, however many frames pass after the target has gone.
        EXPECT_EQ(kills, 1);
        ASSERT_TRUE(ended.IsCompletedSuccessfully());
        EXPECT_EQ(ended.GetResult(), TweenEnd::Killed);
        EXPECT_EQ(tween->Target(), nullptr);
    }
}

TEST(TweenSceneTests, KillTargetStopsOnlyThatTargetsTweens) {
    SceneFixture f;
    auto* a = SceneObject::Create("A")->GetTransform();
    auto* b = SceneObject::Create("B")->GetTransform();
    auto scale = TweenLocalScale(a, 2.0f, 1.0f);
    auto move = TweenLocalPosition(a, {1.0f, 1.0f, 1.0f}, 1.0f);
    auto other = TweenLocalScale(b, 2.0f, 1.0f);
    f.rt.Step(kQuarter);
    auto& manager = TweenManager::Current();
    // Returns how many tweens it ended: the scale and the move on a, but not the scale on b.
    EXPECT_EQ(manager.KillTarget(a), 2);
    EXPECT_FALSE(scale->IsActive());
    EXPECT_FALSE(move->IsActive());
    EXPECT_TRUE(other->IsActive());
    // Taken a quarter of the way through. Killing must leave the value there, neither completing
    // it nor rewinding it.
    const Vector3 held = a->LocalScale();
    f.rt.StepFrames(4, kQuarter);
    EXPECT_EQ(a->LocalScale(), held);
    ExpectNear(b->LocalScale(), {2.0f, 2.0f, 2.0f}, "other target");
    // The tween on b finished during the four steps, and finished tweens are not counted.
    EXPECT_EQ(manager.KillTarget(b), 0);
}

TEST(TweenSceneTests, TweensAdvanceAfterComponentUpdatesInTheSameFrame) {
    // Declared before the fixture: the scene's teardown still calls into the recorder.
    std::vector<std::string> log;
    float value = 0.0f;
    std::vector<float> seenInUpdate;
    SceneFixture f;
    auto* object = SceneObject::Create("Host");
    auto* recorder = object->AddComponent<testkit::Recorder>("r", &log);
    recorder->onUpdate = [&](testkit::Recorder&) {
        seenInUpdate.push_back(value);
        // Only the first update may create the tween; a new one each frame would keep setting
        // value back towards 0.
        if (seenInUpdate.size() == 1) {
            AnimateFloat(0.0f, 1.0f, 1.0f, [&value](float v) { value = v; })->WithEase(Ease::Linear);
        }
    };
    f.rt.Step(kQuarter); // made in Update, advanced by this frame's delta
    EXPECT_FLOAT_EQ(value, 0.25f);
    f.rt.Step(kQuarter);
    // The second update sees 0.25, written after the first frame's updates. The 0.5 of the second
    // frame arrives only once that update has run.
    EXPECT_EQ(seenInUpdate, (std::vector<float>{0.0f, 0.25f}));
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST(TweenSceneTests, PunchSwingsAndComesBack) {
    SceneFixture f;
    auto* t = SceneObject::Create("Icon")->GetTransform();
    t->SetPosition({1.0f, 1.0f, 0.0f});
    // Two vibrations over one second with no elasticity: the offset swings out along +y and
    // returns to the start, but does not cross it.
    auto punch = PunchPosition(t, {0.0f, 2.0f, 0.0f}, 1.0f, 2, 0.0f);
    float highest = 1.0f;
    float lowest = 1.0f;
    punch->OnUpdate += [&] {
        highest = std::max(highest, t->Position().y);
        lowest = std::min(lowest, t->Position().y);
    };
    // Steps of 1/32 s are exact in binary, so 32 of them reach one second precisely, and they are
    // fine enough to sample near the peaks.
    f.rt.StepFrames(32, 1.0f / 32.0f);
    EXPECT_FALSE(punch->IsActive());
    ExpectNear(t->Position(), {1.0f, 1.0f, 0.0f}, "back at the start");
    EXPECT_GT(highest, 2.0f);
    EXPECT_GE(lowest, 1.0f - 1e-5f); // no elasticity: never back past the start
    EXPECT_NEAR(punch->OffsetAt(0.125f).y, 2.0f * 0.875f, 1e-5f); // the first swing's peak
}

TEST(TweenSceneTests, APunchWithoutVibratoKicksOnceAndComesBack) {
    SceneFixture f;
    auto* t = SceneObject::Create("Banner")->GetTransform();
    // With no vibrato the offset is a single half sine, sin(pi * t) / 3, without the decay that
    // the vibrating punch shows.
    auto punch = PunchScale(t, {1.0f / 3, 1.0f / 3, 1.0f / 3}, 0.75f, 0, 0.0f);
    EXPECT_NEAR(punch->OffsetAt(0.5f).x, 1.0f / 3, 1e-5f);
    // The argument is a fraction of the duration, not seconds: at 0.25 the sine is about 0.707,
    // giving about 0.236, although the punch lasts 0.75 s.
    EXPECT_NEAR(punch->OffsetAt(0.25f).x, std::sin(Mathf::PI * 0.25f) / 3, 1e-5f);
    f.rt.StepFrames(24, 1.0f / 32.0f);
    EXPECT_FALSE(punch->IsActive());
    ExpectNear(t->LocalScale(), {1.0f, 1.0f, 1.0f}, "back at the start");
    // Zero vibrato is a valid choice; a negative count is refused at creation.
    EXPECT_THROW(PunchScale(t, {1, 1, 1}, 1.0f, -1), ArgumentOutOfRangeException);
}

} // namespace
} // namespace engine::tween
