// Cloning templates and live objects, and template-bound events.
#include "engine/content/Document.h"
#include "engine/content/Instantiate.h"
#include "engine/tests/ContentTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace engine::contenttest {
namespace {

using content::Instantiate;
using content::LoadDocumentText;

// The root's Controller holds a reference of each shape the tests follow: an object, a component
// (camera), a Transform in a list, one nested in limits, and event targets and arguments. An empty
// path stands for the object that holds the component, so the second item and the first four call
// targets lead back to the root. Item and Special start inactive, which leaves the root's
// Controller as the one that wakes on cloning. Eye has no position of its own, so it sits where
// Content does, at (0, 1, 0) from the root.
constexpr const char* kTemplate = R"({
  "name": "Panel",
  "components": [
    {"type": "Transform", "fields": {"localPosition": {"x": 1, "y": 2, "z": 3}}},
    {"type": "Controller", "fields": {
      "speed": 7, "title": "Go", "mode": "Running",
      "limits": {"owner": {"ref": "Content"}},
      "sibling": {"ref": "Content/Item"},
      "camera": {"ref": "Content/Eye"},
      "items": [{"ref": "Content/Item"}, {"ref": ""}],
      "onNext": {"calls": [
        {"target": "", "operation": "OnNext", "argument": 3},
        {"target": "", "operation": "Rename", "argument": "next"},
        {"target": "", "operation": "Scale", "argument": 1.5},
        {"target": "", "operation": "Toggle", "argument": true},
        {"target": "Content/Item", "operation": "Select", "argument": {"ref": "Content/Eye"}},
        {"target": "Content/Special", "operation": "Reset"}
      ]}
    }}
  ],
  "children": [
    {"name": "Content", "components": [{"type": "Transform", "fields": {"localPosition": {"x": 0, "y": 1, "z": 0}}}],
     "children": [
      {"name": "Item", "active": false, "components": [{"type": "Controller", "fields": {"speed": 2}}]},
      {"name": "Eye", "components": [{"type": "Camera", "fields": {"depth": 2}}]},
      {"name": "Special", "active": false, "components": [{"type": "SpecialController"}]}
    ]}
  ]
})";

using ContentInstantiateTest = ContentTest;

// References are checked by address: one that leads inside the copied tree must land on the
// counterpart in the clone, and one that leads out of it must keep its old target.
TEST_F(ContentInstantiateTest, InnerReferencesPointIntoTheCloneAndOuterOnesStay) {
    const auto prototype = LoadDocumentText(kTemplate, "Panel");
    SceneObject* outside = SceneObject::Create("Outside");
    auto* original = prototype.Root()->GetComponent<Controller>();
    // The template text has no entry for this field. It is set by hand to an object that is not
    // under the prototype's root, which makes it the one reference the clone must share with the
    // original.
    original->outside = outside;

    SceneObject* clone = Instantiate(*prototype.Root());
    ASSERT_NE(clone, nullptr);
    auto* copy = clone->GetComponent<Controller>();
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, original);
    SceneObject* item = At(*clone, "Content/Item");
    SceneObject* eye = At(*clone, "Content/Eye");
    ASSERT_NE(item, nullptr);
    ASSERT_NE(eye, nullptr);

    EXPECT_EQ(copy->speed, 7);
    EXPECT_EQ(copy->title, "Go");
    EXPECT_EQ(copy->mode, Mode::Running);
    EXPECT_EQ(copy->sibling.TryGet(), item);
    EXPECT_EQ(copy->camera.TryGet(), eye->GetComponent<Camera>());
    EXPECT_EQ(copy->limits.owner.TryGet(), At(*clone, "Content"));
    ASSERT_EQ(copy->items.size(), 2u);
    EXPECT_EQ(copy->items[0].TryGet(), item->GetTransform());
    // This entry was written as an empty path. Since the list holds Transforms, it resolves to the
    // Transform of the root that carries the Controller.
    EXPECT_EQ(copy->items[1].TryGet(), clone->GetTransform());
    EXPECT_EQ(copy->outside.TryGet(), outside);
    EXPECT_EQ(copy->onNext.calls[0].target.TryGet(), copy);
    EXPECT_EQ(copy->onNext.calls[4].target.TryGet(), item->GetComponent<Controller>());
    // The argument resolves to the SceneObject itself and not to a component on it, because Select
    // takes a SceneObject pointer.
    EXPECT_EQ(copy->onNext.calls[4].argument.objectValue.TryGet(), eye);
    EXPECT_FALSE(item->ActiveSelf());

    // The template is untouched.
    EXPECT_EQ(original->sibling.TryGet(), At(*prototype.Root(), "Content/Item"));

    // A clone of the clone points into the second clone.
    SceneObject* second = Instantiate(*clone);
    // The source is now a live object in the scene and no longer a loaded template. A reference
    // still aimed at the first clone's Item would fail here.
    EXPECT_EQ(second->GetComponent<Controller>()->sibling.TryGet(), At(*second, "Content/Item"));
    EXPECT_EQ(second->GetComponent<Controller>()->outside.TryGet(), outside);
}

TEST_F(ContentInstantiateTest, TheCloneWakesWithItsFieldsSetAndOnlyWhereActive) {
    const auto prototype = LoadDocumentText(kTemplate, "Panel");
    SceneObject* clone = Instantiate(*prototype.Root());
    const auto* copy = clone->GetComponent<Controller>();

    // Two calls in all mean that loading the prototype woke nothing and that the inactive Item and
    // Special stayed asleep. The text "speed=7" also proves the order: had Awake run before the
    // fields were copied, it would have recorded the default, speed=1.
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0].self, copy);
    EXPECT_EQ(Calls()[0].what, "Awake speed=7");
    EXPECT_EQ(Calls()[1].what, "OnEnable");
    EXPECT_TRUE(clone->ActiveInHierarchy());
    EXPECT_EQ(clone->GetScene(), &scene.scenes.GetActiveScene());
    // Only the clone: the staging object is gone.
    EXPECT_EQ(scene.scenes.GetActiveScene().RootCount(), 1);
    // The prototype's own Controller still exists at this point, but the search must not return
    // it.
    EXPECT_EQ(Object::FindObjectOfType<Controller>(), copy);

    // Activating the inactive part wakes it then, with its own fields.
    At(*clone, "Content/Item")->SetActive(true);
    // Item adds its own Awake and OnEnable to the first two calls. Special is a sibling of Item
    // and stays inactive, so it adds none.
    ASSERT_EQ(Calls().size(), 4u);
    EXPECT_EQ(Calls()[2].what, "Awake speed=2");
}

// Each case makes a fresh clone through a different overload and compares its world position, then
// checks that a grandchild moved along with the root.
TEST_F(ContentInstantiateTest, TheCloneIsPlacedAsAskedAndItsChildrenFollow) {
    const auto prototype = LoadDocumentText(kTemplate, "Panel");
    SceneObject* parent = SceneObject::Create("Parent");
    // The offset and the scale make local and world placement give different results. The
    // template's local (1, 2, 3) under this parent becomes 10 + 2*1 = 12, 2*2 = 4 and 2*3 = 6,
    // while a clone that keeps its world placement stays at (1, 2, 3).
    parent->GetTransform()->SetPosition({10, 0, 0});
    parent->GetTransform()->SetLocalScale({2, 2, 2});

    struct Case {
        const char* name;
        // The call is stored and not made here, so that each clone is created inside the loop,
        // under the trace that names its case.
        std::function<SceneObject*()> make;
        Vector3 position;
        Transform* parent;
    };
    const Case cases[] = {
        {"no parent: the original's world placement", [&] { return Instantiate(*prototype.Root()); }, {1, 2, 3}, nullptr},
        {"parent: the original's local placement",
         [&] { return Instantiate(*prototype.Root(), parent->GetTransform()); }, {12, 4, 6}, parent->GetTransform()},
        {"parent, in world space", [&] { return Instantiate(*prototype.Root(), parent->GetTransform(), true); },
         {1, 2, 3}, parent->GetTransform()},
        {"position and rotation",
         [&] { return Instantiate(*prototype.Root(), Vector3{5, 5, 5}, Quaternion::Identity(), parent->GetTransform()); },
         {5, 5, 5}, parent->GetTransform()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* clone = c.make();
        EXPECT_EQ(clone->GetTransform()->Parent(), c.parent);
        const Vector3 position = clone->GetTransform()->Position();
        // A small distance is allowed because the position passes through the parent's scale in
        // floating point.
        EXPECT_NEAR(Vector3::Distance(position, c.position), 0.0f, 1e-4f);
        // Eye sits at (0, 1, 0) under the clone's root, through "Content".
        const Vector3 eye = At(*clone, "Content/Eye")->GetTransform()->Position();
        // Going through the clone's own Transform takes in whatever scale and rotation it ended up
        // with, so the same check holds for all the cases.
        const Vector3 expected = clone->GetTransform()->TransformPoint({0, 1, 0});
        EXPECT_NEAR(Vector3::Distance(eye, expected), 0.0f, 1e-4f);
    }
}

TEST_F(ContentInstantiateTest, APersistentEventCallsTheBoundOperationsWithTheirArguments) {
    const auto prototype = LoadDocumentText(kTemplate, "Panel");
    SceneObject* clone = Instantiate(*prototype.Root());
    auto* copy = clone->GetComponent<Controller>();
    const auto* item = At(*clone, "Content/Item")->GetComponent<Controller>();
    const auto* special = At(*clone, "Content/Special")->GetComponent<SpecialController>();
    // Drops the Awake and OnEnable calls that cloning recorded, so that index 0 below is the first
    // call made by the event.
    Calls().clear();

    copy->onNext.Invoke();

    // The order is that of the template's list. Item and Special are inactive and still receive
    // their calls, so a bound operation does not depend on its target being active. Scale shows
    // six decimals because std::to_string prints floats that way.
    const std::vector<std::pair<const Component*, std::string>> expected = {
        {copy, "OnNext(3)"},       {copy, "Rename(next)"}, {copy, "Scale(1.500000)"},
        {copy, "Toggle(true)"},    {item, "Select(Eye)"},  {special, "Reset()"},
    };
    // This must stop the test on a mismatch, since the loop indexes Calls() by the expected size.
    ASSERT_EQ(Calls().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Calls()[i].self, expected[i].first) << i;
        EXPECT_EQ(Calls()[i].what, expected[i].second) << i;
    }

    // A call whose target was destroyed is skipped.
    Object::DestroyImmediate(At(*clone, "Content/Item"));
    Calls().clear();
    copy->onNext.Invoke();
    // Of the six bound calls one was aimed at Item's Controller, so five remain. The call to
    // Special comes after it in the list and must still run.
    EXPECT_EQ(Calls().size(), expected.size() - 1);
}

// Loose is absent from the registry, so cloning has to fail partway, on a child. The test checks
// both the message and that the scene is left as it was.
TEST_F(ContentInstantiateTest, AnUnregisteredComponentCannotBeClonedAndNothingIsLeft) {
    SceneObject* live = SceneObject::Create("Live");
    SceneObject* child = SceneObject::Create("Child", live);
    child->AddComponent<Loose>();
    // Counted after Live was made and before the attempt, so an equal count afterwards means that
    // no half-built clone or staging object stayed among the roots.
    const int roots = scene.scenes.GetActiveScene().RootCount();
    try {
        Instantiate(*live);
        // Reached when Instantiate returns normally. FAIL records the failure and leaves the test.
        FAIL() << "no exception";
    } catch (const InvalidOperationException& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("Loose"));
        // The message has to name the object that holds the component, here the child, and not the
        // root that was passed in.
        EXPECT_THAT(e.what(), ::testing::HasSubstr("'Child'"));
    }
    EXPECT_EQ(scene.scenes.GetActiveScene().RootCount(), roots);
}

TEST_F(ContentInstantiateTest, ALiveObjectClonesWithItsCurrentState) {
    SceneObject* live = SceneObject::Create("Live");
    auto* controller = live->AddComponent<Controller>();
    SceneObject* child = SceneObject::Create("Child", live);
    // Child lies inside the tree about to be cloned, so the copy must refer to its own Child.
    controller->sibling = child;
    controller->speed = 42;
    controller->SetEnabled(false);
    live->GetTransform()->SetLocalPosition({4, 0, 0});
    // Removes whatever the original's hooks recorded while it was being set up, so that the count
    // at the end covers the clone alone.
    Calls().clear();

    SceneObject* clone = Instantiate(*live);
    auto* copy = clone->GetComponent<Controller>();
    EXPECT_EQ(copy->speed, 42);
    EXPECT_FALSE(copy->Enabled());
    EXPECT_EQ(copy->sibling.TryGet(), At(*clone, "Child"));
    EXPECT_EQ(clone->GetTransform()->Position(), Vector3(4, 0, 0));
    // Awake runs on an active object even when the component is disabled; OnEnable does not.
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].what, "Awake speed=42");
}

} // namespace
} // namespace engine::contenttest
