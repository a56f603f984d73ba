/*
 * Checks transforms in a scene hierarchy: world values computed through parents, moving an object
 * between parents, sibling order and lookup by path, the effect on active state, and the swap of a
 * plain transform for a RectTransform. Each test creates a SceneFixture before any object, and
 * objects made without a parent become roots of its active scene. World values are cached, so
 * several checks read a value, change something above it and read it again.
 */
#include "testkit/SceneTestSupport.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using testkit::SceneFixture;

// Compares each component separately, so a failure shows which axis is off. The tolerance absorbs
// the float rounding left by rotations.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Creates a root object with the given local values. Having no parent, its local values are its
// world values too.
Transform* MakeParent(const Vector3& position, const Vector3& euler, const Vector3& scale) {
    Transform* t = SceneObject::Create("Parent")->GetTransform();
    t->SetLocalPosition(position);
    t->SetLocalEulerAngles(euler);
    t->SetLocalScale(scale);
    return t;
}

TEST(TransformTests, WorldValuesComeThroughRotatedAndScaledParents) {
    SceneFixture f;
    Transform* parent = MakeParent({1, 2, 3}, {0, 90, 0}, {2, 2, 2});
    Transform* child = SceneObject::Create("Child", parent->GetSceneObject())->GetTransform();
    child->SetLocalPosition({1, 0, 0});
    // Local x of 1, scaled by 2, turned right by 90 degrees: 2 units along -Z.
    ExpectNear(child->Position(), {1, 2, 1});
    ExpectNear(child->Forward(), {1, 0, 0});
    ExpectNear(child->LossyScale(), {2, 2, 2});

    // Moving the parent moves the child: the cached matrix is invalidated below it.
    parent->SetLocalPosition({0, 0, 0});
    // The offset of (0, 0, -2) stays and only the parent's own (1, 2, 3) is gone.
    ExpectNear(child->Position(), {0, 0, -2});

    // World setters and the point conversions invert each other.
    child->SetPosition({5, -1, 4});
    ExpectNear(child->Position(), {5, -1, 4});
    // The parent's inverse of the world point must equal the local position that the world setter
    // stored.
    ExpectNear(child->LocalPosition(), parent->InverseTransformPoint({5, -1, 4}));
    child->SetRotation(Quaternion::Euler(10, 20, 30));
    EXPECT_TRUE(child->Rotation() == Quaternion::Euler(10, 20, 30));
    // By now the child is rotated on its own and sits under a rotated parent scaled by 2, so the
    // round trips pass through both levels.
    for (const Vector3& p : {Vector3(0, 0, 0), Vector3(1, 2, 3), Vector3(-4, 0.5f, 7)}) {
        ExpectNear(child->InverseTransformPoint(child->TransformPoint(p)), p);
        ExpectNear(child->InverseTransformDirection(child->TransformDirection(p)), p);
        ExpectNear(child->InverseTransformVector(child->TransformVector(p)), p);
    }

    // A non-uniform parent scale reaches the child's lossy scale.
    parent->SetLocalRotation(Quaternion::Identity());
    // Both rotations are reset, so the axes line up and the scales multiply one by one: 2 x 0.5, 3
    // x 1 and 4 x 2 give (1, 3, 8).
    parent->SetLocalScale({2, 3, 4});
    child->SetLocalRotation(Quaternion::Identity());
    child->SetLocalScale({0.5f, 1, 2});
    ExpectNear(child->LossyScale(), {1, 3, 8});
}

struct ReparentCase {
    const char* name;
    bool worldPositionStays;
};

TEST(TransformTests, SetParentKeepsWorldOrLocalPlacement) {
    for (const ReparentCase c : {ReparentCase{"world stays", true}, ReparentCase{"local stays", false}}) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, so the root count at the end covers just these two objects.
        SceneFixture f;
        Transform* parent = MakeParent({10, 0, 0}, {0, 90, 0}, {2, 2, 2});
        Transform* child = SceneObject::Create("Child")->GetTransform();
        child->SetLocalPosition({1, 2, 3});
        child->SetLocalEulerAngles({0, 45, 0});
        child->SetLocalScale({4, 4, 4});
        const Vector3 worldBefore = child->Position();
        const Quaternion rotationBefore = child->Rotation();

        child->SetParent(parent, c.worldPositionStays);
        EXPECT_EQ(child->Parent(), parent);
        EXPECT_EQ(parent->ChildCount(), 1);
        if (c.worldPositionStays) {
            ExpectNear(child->Position(), worldBefore);
            EXPECT_TRUE(child->Rotation() == rotationBefore);
            ExpectNear(child->LossyScale(), {4, 4, 4});
            // Keeping a world scale of 4 under a parent scaled by 2 means the local scale is
            // rewritten to 2.
            ExpectNear(child->LocalScale(), {2, 2, 2});
        } else {
            ExpectNear(child->LocalPosition(), {1, 2, 3});
            // Local (1, 2, 3) doubles to (2, 4, 6), turns to (6, 4, -2) and shifts by 10 along x,
            // ending at (16, 4, -2).
            ExpectNear(child->Position(), parent->TransformPoint({1, 2, 3}));
            ExpectNear(child->LossyScale(), {8, 8, 8});
        }

        // Back to a root: the world placement again stays (or the local values do).
        const Vector3 worldInParent = child->Position();
        const Vector3 localInParent = child->LocalPosition();
        child->SetParent(nullptr, c.worldPositionStays);
        EXPECT_EQ(child->Parent(), nullptr);
        // In the second case the unchanged local (1, 2, 3) becomes the world position, as there is
        // no parent left to transform it.
        ExpectNear(child->Position(), c.worldPositionStays ? worldInParent : localInParent);
        EXPECT_EQ(f.scenes.GetActiveScene().RootCount(), 2);
    }
}

TEST(TransformTests, HierarchyOrderFindAndCycles) {
    SceneFixture f;
    auto* canvas = SceneObject::Create("Canvas");
    auto* content = SceneObject::Create("Content", canvas);
    std::vector<Transform*> items;
    for (const char* name : {"A", "B", "C"}) items.push_back(SceneObject::Create(name, content)->GetTransform());
    Transform* t = content->GetTransform();

    // Joins the children's names in sibling order, reading the list afresh on each call. The items
    // vector keeps its own order, so index 0 stays A however the siblings move.
    auto names = [t] {
        std::string out;
        for (int i = 0; i < t->ChildCount(); ++i) out += t->GetChild(i)->Name();
        return out;
    };
    EXPECT_EQ(names(), "ABC");
    items[0]->SetAsLastSibling();
    EXPECT_EQ(names(), "BCA");
    // The index is the final place after the move: A leaves the end of BCA and lands at 1, giving
    // BAC.
    items[0]->SetSiblingIndex(1);
    EXPECT_EQ(names(), "BAC");
    items[2]->SetAsFirstSibling();
    EXPECT_EQ(names(), "CBA");
    // Index 99 is past the end, so B goes last. The lookup by index below is stricter and throws
    // for 3, as three children allow 0 to 2.
    items[1]->SetSiblingIndex(99); // clamped
    EXPECT_EQ(names(), "CAB");
    EXPECT_EQ(items[1]->GetSiblingIndex(), 2);
    EXPECT_THROW(t->GetChild(3), ArgumentOutOfRangeException);

    EXPECT_EQ(canvas->GetTransform()->Find("Content/B"), items[1]);
    EXPECT_EQ(canvas->GetTransform()->Find("Content/Missing"), nullptr);
    EXPECT_EQ(canvas->GetTransform()->Find("B"), nullptr); // relative to the direct children
    // An empty part of the path matches nothing; it is not skipped.
    EXPECT_EQ(canvas->GetTransform()->Find("Content//B"), nullptr);
    items[1]->GetSceneObject()->SetActive(false);
    EXPECT_EQ(canvas->GetTransform()->Find("Content/B"), items[1]); // inactive ones too

    EXPECT_EQ(items[0]->Root(), canvas->GetTransform());
    EXPECT_TRUE(items[0]->IsChildOf(canvas->GetTransform()));
    // The canvas is an ancestor of this item, so the move would close a loop. The last check shows
    // that the refused calls left the parent as it was.
    EXPECT_THROW(canvas->GetTransform()->SetParent(items[0]), InvalidOperationException);
    EXPECT_THROW(t->SetParent(t), InvalidOperationException);
    EXPECT_EQ(t->Parent(), canvas->GetTransform());
}

TEST(TransformTests, ReparentingUpdatesActiveInHierarchy) {
    // Declared before the fixture and so destroyed after it, because the recorder component holds
    // a pointer to this log for as long as the scene lives.
    std::vector<std::string> log;
    testkit::SceneFixture f;
    auto* inactive = SceneObject::Create("Inactive");
    inactive->SetActive(false);
    auto* child = SceneObject::Create("Child");
    child->AddComponent<testkit::Recorder>("c", &log);
    child->GetTransform()->SetParent(inactive->GetTransform());
    EXPECT_FALSE(child->ActiveInHierarchy());
    // The object's own flag is untouched; the inactive parent is what switches it off.
    EXPECT_TRUE(child->ActiveSelf());
    child->GetTransform()->SetParent(nullptr);
    EXPECT_TRUE(child->ActiveInHierarchy());
    // Moving under the inactive parent disables the component and moving out enables it again.
    // Awake is not repeated.
    EXPECT_EQ(log, (std::vector<std::string>{"c:Awake", "c:OnEnable", "c:OnDisable", "c:OnEnable"}));
}

TEST(TransformTests, RectTransformReplacesThePlainTransform) {
    SceneFixture f;
    auto* panel = SceneObject::Create("Panel");
    auto* child = SceneObject::Create("Child", panel);
    panel->GetTransform()->SetLocalPosition({1, 2, 3});
    // Tracks the old transform so the test can see it go: the reference turns false once the
    // replacement has been added. A raw pointer kept across the swap would give no such sign.
    Ref<Transform> plain = panel->GetTransform();
    (void)child->GetTransform()->Position(); // caches the child's world matrix

    auto* rect = panel->AddComponent<RectTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(panel->GetTransform(), rect);
    EXPECT_EQ(panel->GetComponents<Transform>(), (std::vector<Transform*>{rect}));
    EXPECT_FALSE(plain);
    ExpectNear(rect->LocalPosition(), {1, 2, 3});
    // The child must be linked to the new transform, or it would keep pointing at the one that was
    // removed.
    EXPECT_EQ(child->GetTransform()->Parent(), rect);
    // The children's cached world values follow the new transform.
    rect->SetLocalPosition({0, 0, 0});
    ExpectNear(child->GetTransform()->Position(), {0, 0, 0});
    // An object has exactly one transform, so with a RectTransform in place neither kind can be
    // added.
    EXPECT_THROW(panel->AddComponent<RectTransform>(), InvalidOperationException);
    EXPECT_THROW(panel->AddComponent<Transform>(), InvalidOperationException);

    // Offsets are the corners around the anchors; moving one keeps the other.
    rect->SetPivot({0, 0});
    // With the pivot at (0, 0) the anchored position is the lower corner itself: that corner is
    // (10, 20), and adding the size of (100, 50) puts the upper one at (110, 70).
    rect->SetSizeDelta({100, 50});
    rect->SetAnchoredPosition({10, 20});
    EXPECT_TRUE(rect->OffsetMin() == Vector2(10, 20));
    EXPECT_TRUE(rect->OffsetMax() == Vector2(110, 70));
    // The upper corner stays at (110, 70), so the size has to grow from (100, 50) to (110, 70).
    rect->SetOffsetMin({0, 0});
    EXPECT_TRUE(rect->OffsetMax() == Vector2(110, 70));
    EXPECT_TRUE(rect->SizeDelta() == Vector2(110, 70));
    // Now the lower corner stays at (0, 0) and the size shrinks to (50, 50).
    rect->SetOffsetMax({50, 50});
    EXPECT_TRUE(rect->OffsetMin() == Vector2(0, 0));
    EXPECT_TRUE(rect->SizeDelta() == Vector2(50, 50));
}

} // namespace
} // namespace engine
