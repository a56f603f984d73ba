// Loading documents into prototypes and writing them back.
#include "engine/content/Document.h"
#include "engine/tests/ContentTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::contenttest {
namespace {

using content::DocumentException;
using content::LoadDocument;
using content::LoadDocumentText;
using content::SaveDocument;

// Covers the field kinds and the ways to write a reference: a path from the root such as
// "Content/Item", a path with a component after '#', '#' alone for a component on the root, and an
// empty path for the root itself. The tests below count on its names and positions.
constexpr const char* kPanel = R"({
  "name": "Panel", "tag": "Respawn", "layer": 5,
  "components": [
    {"type": "Transform", "fields": {"localPosition": {"x": 1, "y": 2, "z": 3}}},
    {"type": "Controller", "fields": {
      "speed": 7, "ratio": 0.25, "flag": true, "title": "Go", "mode": "Running",
      "offset": {"x": 0.5, "y": 0, "z": -1}, "tint": {"r": 1, "g": 0.5, "b": 0, "a": 1},
      "limits": {"count": 3, "names": ["a", "b"], "owner": {"ref": "Content"}},
      "sibling": {"ref": "Content/Item"},
      "camera": {"ref": "Content/Eye"},
      "items": [{"ref": "Content/Item#Transform"}, {"ref": ""}],
      "icon": {"asset": "Sprites/Coin"},
      "onNext": {"calls": [
        {"target": "#Controller", "operation": "OnNext", "argument": 3},
        {"target": "", "operation": "Rename", "argument": "next"},
        {"target": "Content/Item", "operation": "Select", "argument": {"ref": "Content/Eye"}}
      ]}
    }}
  ],
  "children": [
    {"name": "Content", "components": [{"type": "Transform", "fields": {"localPosition": {"x": 0, "y": 1, "z": 0}}}],
     "children": [
      {"name": "Item", "active": false, "components": [{"type": "Controller", "fields": {"speed": 2}}]},
      {"name": "Eye", "components": [{"type": "Camera", "fields": {"orthographic": true, "depth": 2}}]}
    ]}
  ]
})";

using ContentDocumentTest = ContentTest;

// References may point to objects that come later in the text, as the root's controller does with
// its children, so they can only be resolved once the whole tree exists.
TEST_F(ContentDocumentTest, LoadsEveryKindOfFieldAndResolvesReferencesInsideTheDocument) {
    const auto prototype = LoadDocumentText(kPanel, "Panel");
    SceneObject* root = prototype.Root();
    ASSERT_NE(root, nullptr);
    SceneObject* item = At(*root, "Content/Item");
    SceneObject* eye = At(*root, "Content/Eye");
    ASSERT_NE(item, nullptr);
    ASSERT_NE(eye, nullptr);

    EXPECT_EQ(root->Tag(), "Respawn");
    EXPECT_EQ(root->Layer(), 5);
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_FALSE(item->ActiveSelf());
    EXPECT_EQ(root->GetTransform()->LocalPosition(), Vector3(1, 2, 3));
    // The sum of the local positions: (1, 2, 3) + (0, 1, 0) + (0, 0, 0) = (1, 3, 3).
    EXPECT_EQ(eye->GetTransform()->Position(), Vector3(1, 3, 3)); // through the parents
    EXPECT_TRUE(eye->GetComponent<Camera>()->Orthographic());

    const auto* c = root->GetComponent<Controller>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->speed, 7);
    EXPECT_FLOAT_EQ(c->ratio, 0.25f);
    EXPECT_TRUE(c->flag);
    EXPECT_EQ(c->title, "Go");
    EXPECT_EQ(c->mode, Mode::Running);
    EXPECT_EQ(c->offset, Vector3(0.5f, 0, -1));
    EXPECT_FLOAT_EQ(c->tint.g, 0.5f);
    EXPECT_EQ(c->limits.count, 3);
    EXPECT_THAT(c->limits.names, ::testing::ElementsAre("a", "b"));
    EXPECT_EQ(c->limits.owner.TryGet(), At(*root, "Content"));
    EXPECT_EQ(c->sibling.TryGet(), item);
    // The document gives just the object's path; the field's own type decides that the Camera on
    // it is meant.
    EXPECT_EQ(c->camera.TryGet(), eye->GetComponent<Camera>());
    ASSERT_EQ(c->items.size(), 2u);
    EXPECT_EQ(c->items[0].TryGet(), item->GetTransform());
    // The empty path is the root, and the field's type then picks its Transform.
    EXPECT_EQ(c->items[1].TryGet(), root->GetTransform());
    EXPECT_EQ(c->icon.key, "Sprites/Coin");
    ASSERT_EQ(c->onNext.CallCount(), 3);
    // The target is written as a plain object path, yet resolves to the Controller there, which
    // has the named operation.
    EXPECT_EQ(c->onNext.calls[2].target.TryGet(), item->GetComponent<Controller>());
    EXPECT_EQ(c->onNext.calls[2].argument.objectValue.TryGet(), eye);
}

// A prototype is a template: its root is marked active but does not count as active in the
// hierarchy, so no hook runs when frames are stepped.
TEST_F(ContentDocumentTest, APrototypeNeverRunsAHookAndIsNotFound) {
    auto prototype = LoadDocumentText(kPanel, "Panel");
    scene.rt.StepFrames(2);
    EXPECT_TRUE(Calls().empty());
    EXPECT_FALSE(prototype.Root()->ActiveInHierarchy());
    EXPECT_EQ(Object::FindObjectOfType<Controller>(), nullptr);
    // Passing true asks for inactive objects as well, and the prototype must stay hidden even from
    // that search.
    EXPECT_EQ(Object::FindObjectOfType<Controller>(true), nullptr);
    EXPECT_TRUE(scene.scenes.DontDestroyOnLoadScene().GetRootGameObjects().empty());
    EXPECT_EQ(SceneObject::Find("Panel"), nullptr);
    // Kept across single-mode loads, destroyed with the prototype.
    scene.scenes.RegisterScene("Other", [](Scene&) {});
    scene.scenes.LoadScene("Other");
    ASSERT_NE(prototype.Root(), nullptr);
    // A Ref can tell that its object was destroyed, which a plain pointer could not.
    Ref<SceneObject> root = prototype.Root();
    { const auto dropped = std::move(prototype); }
    // Moving the prototype into the inner block handed over ownership, so the tree was destroyed
    // when that block ended.
    EXPECT_FALSE(root);
}

TEST_F(ContentDocumentTest, WritingAndReadingBackGivesTheSameDocument) {
    const auto prototype = LoadDocumentText(kPanel, "Panel");
    const boost::json::value saved = SaveDocument(*prototype.Root());
    const auto& fields = saved.at("components").at(1).at("fields");
    // The saved form names the component in full, while the source text had only "Content/Eye".
    // Saved text can therefore differ from what was loaded.
    EXPECT_EQ(fields.at("camera"), (boost::json::object{{"ref", "Content/Eye#Camera"}}));
    EXPECT_EQ(fields.at("sibling"), (boost::json::object{{"ref", "Content/Item"}}));
    EXPECT_EQ(fields.at("mode"), "Running");
    EXPECT_EQ(fields.at("icon"), (boost::json::object{{"asset", "Sprites/Coin"}}));
    EXPECT_EQ(fields.at("onNext").at("calls").at(0).at("target"), "#Controller");

    const auto again = LoadDocumentText(boost::json::serialize(saved), "Panel again");
    // Compares two saved forms and not the saved form with the source, because saving rewrites
    // some references; after one pass the form must be stable.
    EXPECT_EQ(SaveDocument(*again.Root()), saved);
}

TEST_F(ContentDocumentTest, AReferenceOutsideTheTreeCannotBeWritten) {
    const auto prototype = LoadDocumentText(kPanel, "Panel");
    SceneObject* outside = SceneObject::Create("Outside");
    // The object is alive and valid but not below the prototype's root, so no path in the document
    // could name it. Saving throws instead of dropping the reference silently.
    prototype.Root()->GetComponent<Controller>()->outside = outside;
    EXPECT_THROW(SaveDocument(*prototype.Root()), InvalidOperationException);
}

TEST_F(ContentDocumentTest, UnsafeOrMissingKeysAreRefused) {
    // Keys that climb up, start at the file system's root, climb in the middle or carry a drive
    // prefix. The third would lead back to a document inside the content, and is refused all the
    // same.
    for (const char* key : {"../Templates/Broken", "/etc/passwd", "Templates/../Templates/Broken", "C:Templates"}) {
        EXPECT_THROW(LoadDocument(key), ArgumentException) << key;
    }
    // A well-formed key without a document is a different error from a malformed key.
    EXPECT_THROW(LoadDocument("Templates/Absent"), KeyNotFoundException);
    // The existence test answers false for a key that leaves the content folder, where loading
    // throws.
    EXPECT_FALSE(content::Documents::AssetExists("../fixtures/content/Sprites/Coin"));
    EXPECT_TRUE(content::Documents::AssetExists("Sprites/Coin"));
}

TEST_F(ContentDocumentTest, MalformedTextNamesTheDocument) {
    try {
        // The text breaks off where a value should follow. Nothing can be checked in text that
        // does not parse, so there is one error, placed at the document's root '$' and led by the
        // name given here.
        LoadDocumentText("{\"name\": ", "Cut");
        FAIL() << "no exception";
    } catch (const DocumentException& e) {
        ASSERT_EQ(e.Errors().size(), 1u);
        EXPECT_THAT(e.Errors()[0], ::testing::StartsWith("Cut: $: "));
    }
}

} // namespace
} // namespace engine::contenttest
