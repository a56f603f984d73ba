/*
 * Checks ray queries against box, sphere and mesh colliders, and then the dispatch of pointer
 * events through an event trigger. A test places shapes along the z axis, shoots a ray down at
 * them and reads the result out of a buffer of four hits that the fixture owns. The fixture
 * registers the component types when it is built, before objects are created or documents are
 * read. Distances are measured from z = 10, where the helper's rays start, so a surface at height
 * z is hit at 10 - z.
 */
#include "testkit/GlobalsGuard.h"
#include "testkit/SceneTestSupport.h"

#include "engine/EngineTypes.h"
#include "engine/content/Document.h"
#include "engine/content/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Transform.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEventData.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

// The guard is the first base, so it is constructed before the scene fixture and destroyed after
// it.
struct PhysicsFixture : testkit::GlobalsGuard, testkit::SceneFixture {
    PhysicsFixture() { RegisterTypes(TypeRegistry::Global()); }

    // Creates a new object, moves it and only then adds the collider. The returned pointer is not
    // for the caller to delete; the tests remove such objects through Object::DestroyImmediate.
    template <class C>
    C* Place(const std::string& name, Vector3 position) {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform()->SetPosition(position);
        return object->AddComponent<C>();
    }
    // A ray down -z from z = 10 through (x, y).
    static Ray Down(float x, float y) { return Ray({x, y, 10.0f}, {0.0f, 0.0f, -1.0f}); }

    // Four slots on purpose: enough for the nearest-first test, too few for the six boxes of the
    // full-buffer test. Slots past the returned count may still hold hits of an earlier query in
    // the same test.
    std::array<RaycastHit, 4> hits{};
};

// The colliders are created out of depth order, with the farthest first, so creation order alone
// can't produce the expected result.
TEST(PhysicsTests, HitsComeNearestFirstThroughEveryShapeAndTiesGoByInstanceId) {
    PhysicsFixture f;
    auto* far = f.Place<BoxCollider>("Far", {0, 0, -5});
    auto* sphere = f.Place<SphereCollider>("Sphere", {0, 0, 3});
    auto* mesh = f.Place<MeshCollider>("Mesh", {0, 0, 0});
    auto* twin = f.Place<BoxCollider>("Twin", {0, 0, 0});
    f.Place<BoxCollider>("Aside", {5, 0, 0});

    const int count = Physics::RaycastNonAlloc(PhysicsFixture::Down(0, 0), f.hits);
    ASSERT_EQ(count, 4);
    EXPECT_EQ(f.hits[0].collider, sphere);
    // The sphere's centre is at z = 3 and its default radius is 0.5, so the ray enters at z = 3.5,
    // which is 10 - 3.5 = 6.5 from the start.
    EXPECT_FLOAT_EQ(f.hits[0].distance, 6.5f);
    EXPECT_FLOAT_EQ(f.hits[0].point.z, 3.5f);
    // Mesh and twin enter at one distance: the older object first.
    EXPECT_EQ(f.hits[1].collider, mesh);
    EXPECT_EQ(f.hits[2].collider, twin);
    EXPECT_EQ(f.hits[3].collider, far);
    EXPECT_EQ(f.hits[3].gameObject()->Name(), "Far");
}

// Six boxes stand at z = 0, -2, ... -10 in the ray's path, and only Box0 to Box3 fit. The returned
// count is what was stored, not what was crossed.
TEST(PhysicsTests, AFullBufferKeepsTheNearestAndAMissStoresNothing) {
    PhysicsFixture f;
    for (int i = 0; i < 6; ++i) f.Place<BoxCollider>("Box" + std::to_string(i), {0, 0, -2.0f * static_cast<float>(i)});
    ASSERT_EQ(Physics::RaycastNonAlloc(PhysicsFixture::Down(0, 0), f.hits), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f.hits[static_cast<std::size_t>(i)].gameObject()->Name(), "Box" + std::to_string(i));
    EXPECT_EQ(Physics::RaycastNonAlloc(PhysicsFixture::Down(3, 3), f.hits), 0);
    // An empty buffer is allowed and gives 0, even though the ray crosses six boxes.
    EXPECT_EQ(Physics::RaycastNonAlloc(PhysicsFixture::Down(0, 0), std::span<RaycastHit>()), 0);
}

// Three ways to drop out of queries are tried at once: a disabled collider, an inactive object and
// a destroyed one. The one left is the farthest, so a wrongly kept collider would show up ahead of
// it.
TEST(PhysicsTests, OnlyEnabledCollidersOnActiveObjectsAndLiveOnesAreHit) {
    PhysicsFixture f;
    auto* disabled = f.Place<BoxCollider>("Disabled", {0, 0, 0});
    auto* hidden = f.Place<BoxCollider>("Hidden", {0, 0, -2});
    auto* gone = f.Place<BoxCollider>("Gone", {0, 0, -4});
    auto* kept = f.Place<SphereCollider>("Kept", {0, 0, -6});
    disabled->SetEnabled(false);
    hidden->GetSceneObject()->SetActive(false);
    Object::DestroyImmediate(gone->GetSceneObject());
    ASSERT_EQ(Physics::RaycastNonAlloc(PhysicsFixture::Down(0, 0), f.hits), 1);
    EXPECT_EQ(f.hits[0].collider, kept);

    // The first two ways can be undone, the destroyed object stays gone: 1 + 2 = 3 hits.
    disabled->SetEnabled(true);
    hidden->GetSceneObject()->SetActive(true);
    EXPECT_EQ(Physics::RaycastNonAlloc(PhysicsFixture::Down(0, 0), f.hits), 3);
}

TEST(PhysicsTests, ShapesFollowTheirTransformAndARayFromInsideMissesThem) {
    PhysicsFixture f;
    auto* box = f.Place<BoxCollider>("Box", {10, 0, 0});
    box->SetCenter({0, 0, 1});
    box->GetTransform()->SetLocalScale({4, 4, 4});
    box->GetTransform()->SetEulerAngles({0, 0, 45});
    // The centre lands at (10, 0, 4); turned, the box's corners reach sqrt(8) along x and y.
    ASSERT_EQ(Physics::RaycastNonAlloc(PhysicsFixture::Down(10, 2.5f), f.hits), 1);
    // The centre offset is scaled with the object, 1 * 4 = 4, and half the scaled depth is 2, so
    // the top face is at z = 6 and the way there is 10 - 6 = 4.
    EXPECT_FLOAT_EQ(f.hits[0].distance, 4.0f);
    EXPECT_EQ(Physics::RaycastNonAlloc(PhysicsFixture::Down(10 + 2.8f, 0), f.hits), 1);
    // Unturned, the box would reach exactly 2 along x and y. Turned by 45 degrees it covers |x| +
    // |y| <= 2.83, and 2 + 2 = 4 lies outside.
    EXPECT_EQ(Physics::RaycastNonAlloc(PhysicsFixture::Down(10 + 2.0f, 2.0f), f.hits), 0) << "beside the turned edge";
    EXPECT_EQ(Physics::RaycastNonAlloc(Ray({10, 0, 4}, {0, 0, -1}), f.hits), 0) << "starts inside";
    // Scale grows a sphere by its largest axis; a limit shorter than the way there misses.
    auto* ball = f.Place<SphereCollider>("Ball", {-10, 0, 0});
    ball->GetTransform()->SetLocalScale({1, 6, 1});
    // Radius 0.5 times the largest scale 6 gives 3, so 2.9 along y still hits. The top is at z =
    // 3, a distance of 7: a limit of 6 misses and a limit of exactly 7 hits.
    EXPECT_EQ(Physics::RaycastNonAlloc(PhysicsFixture::Down(-10, 2.9f), f.hits), 1);
    EXPECT_EQ(Physics::RaycastNonAlloc(PhysicsFixture::Down(-10, 0), f.hits, 6.0f), 0);
    EXPECT_EQ(Physics::RaycastNonAlloc(PhysicsFixture::Down(-10, 0), f.hits, 7.0f), 1);
}

TEST(PhysicsTests, CollidersAndBodiesComeFromADocument) {
    PhysicsFixture f;
    const auto prototype = content::LoadDocumentText(R"({
      "name": "Level",
      "children": [
        {"name": "Ball", "components": [{"type": "SphereCollider", "fields": {"radius": 2, "enabled": false}},
                                         {"type": "Rigidbody", "fields": {"useGravity": false, "isKinematic": true}}]},
        {"name": "Cup", "components": [{"type": "MeshCollider", "fields": {"size": {"x": 2, "y": 3, "z": 4}}}]}
      ]
    })", "Level");
    SceneObject* level = content::Instantiate(*prototype.Root());
    auto* ball = level->GetTransform()->Find("Ball")->GetSceneObject();
    EXPECT_FLOAT_EQ(ball->GetComponent<SphereCollider>()->radius, 2.0f);
    EXPECT_FALSE(ball->GetComponent<Collider>()->Enabled());
    EXPECT_FALSE(ball->GetComponent<Rigidbody>()->useGravity);
    EXPECT_TRUE(ball->GetComponent<Rigidbody>()->isKinematic);
    // The ball would also lie under this ray with its radius of 2, so a count of 1 shows that the
    // document's "enabled": false took effect. The cup reaches 1.5 along y and its top is at z =
    // 2, hence the distance of 8.
    ASSERT_EQ(Physics::RaycastNonAlloc(PhysicsFixture::Down(0, 1.4f), f.hits), 1);
    EXPECT_EQ(f.hits[0].gameObject()->Name(), "Cup");
    EXPECT_FLOAT_EQ(f.hits[0].distance, 8.0f);
}

TEST(EventTriggerTests, EntriesOfTheEventsIdRunInOrderWithItsData) {
    PhysicsFixture f;
    auto* trigger = SceneObject::Create("Trigger")->AddComponent<ui::EventTrigger>();
    std::vector<std::string> calls;
    trigger->triggers.push_back({ui::EventTriggerType::PointerDown, [&](ui::PointerEventData& data) {
                                     calls.push_back("down1:" + std::to_string(data.pointerId));
                                 }});
    trigger->triggers.push_back({ui::EventTriggerType::PointerUp, [&](ui::PointerEventData&) { calls.push_back("up"); }});
    trigger->triggers.push_back({ui::EventTriggerType::PointerDown, [&](ui::PointerEventData&) { calls.push_back("down2"); }});
    // An entry without a callback must be passed over when its event comes, not called.
    trigger->triggers.push_back({ui::EventTriggerType::PointerDown, nullptr});
    ui::PointerEventData data;
    data.pointerId = 3;
    trigger->OnPointerDown(data);
    // No entry has the drag id, so this adds nothing to the calls.
    trigger->OnDrag(data);
    EXPECT_EQ(calls, (std::vector<std::string>{"down1:3", "down2"}));
}

} // namespace
} // namespace engine
