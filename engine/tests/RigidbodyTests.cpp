/*
 * Checks how rigid bodies move, sleep and report triggers, and how rays from a camera or along a
 * direction find colliders. Tests set up boxes and bodies through the fixture, then advance time
 * in one of two ways: by running frames through the runtime, which takes fixed steps as time
 * allows, or by calling the physics step directly when the exact number of steps matters. Results
 * are read back from the transforms, the bodies' velocities or a log written by trigger callbacks.
 */
#include "testkit/GlobalsGuard.h"
#include "testkit/SceneTestSupport.h"

#include "engine/EngineTypes.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/types/TypeRegistry.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace {

struct BodyFixture : testkit::GlobalsGuard, testkit::SceneFixture {
    BodyFixture() { RegisterTypes(TypeRegistry::Global()); }

    // The position is set before the collider is added, and the size before the caller can attach
    // a body, so a body starts out with its final shape and place.
    BoxCollider* Box(const std::string& name, Vector3 position, Vector3 size) {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform()->SetPosition(position);
        auto* box = object->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }
    // A floor whose top is y = 0.
    BoxCollider* Floor() { return Box("Floor", {0, -0.5f, 0}, {40, 1, 4}); }
    // The body goes on the collider's own object, so it moves that object's transform.
    Rigidbody* Body(Collider* collider) { return collider->GetSceneObject()->AddComponent<Rigidbody>(); }
};

struct Pose {
    std::uint32_t bits[7];
    bool operator==(const Pose&) const = default;
};

Pose PoseOf(const Transform& transform) {
    const Vector3 p = transform.Position();
    const Quaternion q = transform.Rotation();
    return {{std::bit_cast<std::uint32_t>(p.x), std::bit_cast<std::uint32_t>(p.y), std::bit_cast<std::uint32_t>(p.z),
             std::bit_cast<std::uint32_t>(q.x), std::bit_cast<std::uint32_t>(q.y), std::bit_cast<std::uint32_t>(q.z),
             std::bit_cast<std::uint32_t>(q.w)}};
}

// A die-like throw: seeded pushes and turns, a tumble onto the floor between two walls.
Pose Throw(std::uint64_t seed, int frames) {
    BodyFixture f;
    // Has to come before the two Range calls below, whose values and order depend on the shared
    // generator's state.
    Random::ResetShared(seed);
    f.Floor();
    f.Box("WallLeft", {-3, 2, 0}, {1, 6, 4});
    f.Box("WallRight", {3, 2, 0}, {1, 6, 4});
    auto* die = f.Box("Die", {-0.2f, 2, 0}, {0.4f, 0.4f, 0.4f});
    die->GetTransform()->SetEulerAngles({30, 30, 0});
    Rigidbody* body = f.Body(die);
    auto& random = Random::Shared();
    body->AddForce({random.Range(-2.0f, 2.0f), 3, -0.5f}, ForceMode::Impulse);
    body->AddTorque({1, 2, random.Range(-0.5f, 0.5f)}, ForceMode::Impulse);
    f.rt.StepFrames(frames);
    return PoseOf(*die->GetTransform());
}

// Each throw builds a new fixture, so nothing but the seed and the frame count is carried into it.
// The third throw guards against a pose that ignores the seed, which would make the first
// comparison pass for nothing.
TEST(RigidbodyTests, TheSameSeedAndFramesGiveTheSamePoseToTheBit) {
    const Pose first = Throw(7, 120);
    EXPECT_EQ(Throw(7, 120), first);
    EXPECT_FALSE(Throw(8, 120) == first) << "another seed throws otherwise";
}

TEST(RigidbodyTests, ABodyDroppedOnTheFloorComesToRestThereAndSleeps) {
    BodyFixture f;
    f.Floor();
    auto* crate = f.Box("Crate", {0, 3, 1}, {1, 1, 1});
    Rigidbody* body = f.Body(crate);
    EXPECT_FALSE(body->IsSleeping()) << "a new body is awake";
    f.rt.RunFor(0.5f);
    EXPECT_LT(crate->GetTransform()->Position().y, 3.0f) << "it falls";
    EXPECT_FALSE(body->IsSleeping());
    f.rt.RunFor(3.0f);
    ASSERT_TRUE(body->IsSleeping());
    const Vector3 rest = crate->GetTransform()->Position();
    // The floor's top is at y = 0 and the crate is 1 high, so its centre rests at 0.5; the
    // tolerance leaves room for the solver's contact slack.
    EXPECT_NEAR(rest.y, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(rest.z, 1.0f) << "depth is not simulated";
    f.rt.RunFor(1.0f);
    // Compared exactly, not within a tolerance: a sleeping body must not creep.
    EXPECT_EQ(crate->GetTransform()->Position(), rest);
    body->AddForce({0, 1, 0}, ForceMode::Impulse);
    EXPECT_FALSE(body->IsSleeping()) << "a push wakes it";
}

TEST(RigidbodyTests, ForcesActOverAStepAndImpulsesAtOnceAndTorqueOutOfThePlaneIsDropped) {
    struct Case {
        ForceMode mode;
        float mass;
        float expected; // velocity along x after one fixed step of 0.02 s
    };
    // An impulse changes velocity by impulse / mass, here 1 / 2 = 0.5 and 1 / 0.5 = 2. A force is
    // also multiplied by the step: 1 * 0.02 / 2 = 0.01.
    for (const Case& c : {Case{ForceMode::Impulse, 2.0f, 0.5f}, Case{ForceMode::Force, 2.0f, 0.01f},
                          Case{ForceMode::Impulse, 0.5f, 2.0f}}) {
        BodyFixture f;
        auto* ball = f.Box("Ball", {0, 0, 0}, {1, 1, 1});
        Rigidbody* body = f.Body(ball);
        body->useGravity = false;
        body->mass = c.mass;
        body->AddForce({1, 0, 0}, c.mode);
        // Only torque about z could turn a body that is simulated in the x-y plane, so the
        // rotation must stay exactly the identity.
        body->AddTorque({5, 5, 0}, ForceMode::Impulse);
        Physics::Simulate(0.02f);
        EXPECT_NEAR(body->Velocity().x, c.expected, 1e-5f);
        EXPECT_EQ(body->Velocity().y, 0.0f) << "no gravity";
        EXPECT_EQ(ball->GetTransform()->Rotation(), Quaternion::Identity()) << "torque about x and y turns nothing";
    }
}

TEST(RigidbodyTests, AKinematicBodyFollowsItsTransformAndADynamicOneTheSolver) {
    BodyFixture f;
    f.Floor();
    auto* held = f.Box("Held", {0, 4, 0}, {1, 1, 1});
    Rigidbody* body = f.Body(held);
    body->isKinematic = true;
    f.rt.RunFor(1.0f);
    EXPECT_EQ(held->GetTransform()->Position(), Vector3(0, 4, 0)) << "gravity leaves it";
    // Setting the transform is how code moves a kinematic body; the simulation must leave the new
    // place as it is.
    held->GetTransform()->SetPosition({2, 5, 0});
    f.rt.RunFor(0.1f);
    EXPECT_EQ(held->GetTransform()->Position(), Vector3(2, 5, 0));
    // Let go: it falls from where code put it, and a teleport while falling starts it there again.
    body->isKinematic = false;
    EXPECT_FALSE(body->IsSleeping()) << "the switch wakes it";
    f.rt.RunFor(0.3f);
    EXPECT_LT(held->GetTransform()->Position().y, 5.0f);
    EXPECT_FLOAT_EQ(held->GetTransform()->Position().x, 2.0f);
    held->GetTransform()->SetPosition({-2, 8, 0});
    // A single step, so the fall since the teleport is far below the tolerance of 0.1. Had the
    // solver kept its old position, y would be near 5 instead of 8.
    Physics::Simulate(0.02f);
    EXPECT_NEAR(held->GetTransform()->Position().y, 8.0f, 0.1f);
    EXPECT_FLOAT_EQ(held->GetTransform()->Position().x, -2.0f);
}

TEST(RigidbodyTests, EachSceneHasItsOwnWorldAndADisabledBodyLeavesIt) {
    BodyFixture f;
    f.Floor();
    auto* crate = f.Box("Crate", {0, 3, 0}, {1, 1, 1});
    Rigidbody* body = f.Body(crate);
    f.rt.RunFor(0.2f);
    body->SetEnabled(false);
    // Taken after the body is disabled and while the crate is still in the air, so a body that
    // went on being simulated would move away from it.
    const Vector3 stopped = crate->GetTransform()->Position();
    f.rt.RunFor(0.5f);
    EXPECT_EQ(crate->GetTransform()->Position(), stopped) << "a disabled body is not simulated";
    body->SetEnabled(true);
    f.rt.RunFor(3.0f);
    EXPECT_NEAR(crate->GetTransform()->Position().y, 0.5f, 0.02f) << "enabled again, it falls onto the floor";
}

// Writes each callback as "owner:event:other", so one shared vector shows the order across several
// listeners.
class TriggerLog : public Component, public ITriggerListener {
public:
    // Not owned, and written through without a null check: it has to be set before the first
    // physics step and must outlive the steps that report to it.
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter(Collider& other) override { Write("enter", other); }
    void OnTriggerStay(Collider& other) override { Write("stay", other); }
    void OnTriggerExit(Collider& other) override { Write("exit", other); }

private:
    void Write(const char* what, Collider& other) {
        log->push_back(GetSceneObject()->Name() + ":" + what + ":" + other.GetSceneObject()->Name());
    }
};

// Both objects carry a listener, so an event appears twice, once from either side, with the
// trigger's line first.
TEST(RigidbodyTests, ATriggerReportsEnterOneStayPerStepAndExit) {
    BodyFixture f;
    std::vector<std::string> log;
    auto* zone = f.Box("Zone", {0, 0, 0}, {2, 2, 2});
    zone->isTrigger = true;
    zone->GetSceneObject()->AddComponent<TriggerLog>()->log = &log;
    auto* hand = f.Box("Hand", {5, 0, 0}, {1, 1, 1});
    Rigidbody* body = f.Body(hand);
    body->isKinematic = true;
    hand->GetSceneObject()->AddComponent<TriggerLog>()->log = &log;
    // A solid collider without a body inside the zone counts for nothing.
    f.Box("Stone", {0, 0, 0.5f}, {0.5f, 0.5f, 0.5f});

    // The zone covers x from -1 to 1 and the hand starts at 4.5, so nothing touches yet.
    Physics::Simulate(0.02f);
    EXPECT_TRUE(log.empty());
    hand->GetTransform()->SetPosition({0.5f, 0, 0});
    // Three steps of overlap give one enter and two stays: the step that reports the enter reports
    // no stay.
    for (int step = 0; step < 3; ++step) Physics::Simulate(0.02f);
    hand->GetTransform()->SetPosition({5, 0, 0});
    Physics::Simulate(0.02f);
    // A second step after leaving shows that the exit is reported once and not repeated.
    Physics::Simulate(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"Zone:enter:Hand", "Hand:enter:Zone", "Zone:stay:Hand", "Hand:stay:Zone",
                                             "Zone:stay:Hand", "Hand:stay:Zone", "Zone:exit:Hand", "Hand:exit:Zone"}));

    // Through the runtime: one stay per fixed step, however long the frames.
    log.clear();
    hand->GetTransform()->SetPosition({0, 0, 0});
    f.rt.StepFrames(1, 0.1f); // five fixed steps
    // The first step logs an enter pair and the other four a stay pair: 2 + 4 * 2 = 10 lines, so
    // index 2 is the first stay.
    ASSERT_EQ(log.size(), 10u);
    EXPECT_EQ(log[2], "Zone:stay:Hand");
    // A collider switched off leaves without an exit.
    log.clear();
    zone->SetEnabled(false);
    f.rt.StepFrames(2);
    EXPECT_TRUE(log.empty());
}

TEST(RigidbodyTests, RaysFromACameraAndAlongADirectionFindEveryHitNearestFirst) {
    BodyFixture f;
    // With a square screen of 1000 pixels, the point (500, 500) is its centre and the ray runs
    // straight ahead along z.
    Screen::SetResolution(1000, 1000);
    SceneObject* eye = SceneObject::Create("Eye");
    eye->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Camera>();
    auto* back = f.Box("Back", {0, 0, 4}, {2, 2, 1});
    auto* front = f.Box("Front", {0, 0, 0}, {2, 2, 1});
    f.Box("Aside", {6, 0, 0}, {1, 1, 1});

    const std::vector<RaycastHit> all = Physics::RaycastAll(camera->ScreenPointToRay({500, 500, 0}));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, front);
    EXPECT_NEAR(all[0].distance, 9.2f, 1e-4f) << "from the near plane";
    EXPECT_EQ(all[1].collider, back);
    // The ray starts 0.3 in front of the camera, at z = -9.7. The front box's face at -0.5 is 9.2
    // away, the back one's at 3.5 is 13.2 away and so beyond the limit of 12.
    EXPECT_EQ(Physics::RaycastAll(camera->ScreenPointToRay({500, 500, 0}), 12.0f).size(), 1u) << "within a distance";

    RaycastHit hit;
    // The direction has length 2 on purpose: the hit point must still lie on the face at z = 4.5,
    // whatever the length of the vector passed in.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 10), Vector3(0, 0, -2), hit));
    EXPECT_EQ(hit.collider, back);
    EXPECT_FLOAT_EQ(hit.point.z, 4.5f);
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 5, 10), Vector3(0, 0, -1), hit));
}

} // namespace
} // namespace engine
