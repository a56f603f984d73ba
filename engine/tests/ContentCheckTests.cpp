// The content check's engine side: a broken document reports each problem, and scenes built from
// documents. The shipped documents are checked by the top layer's tests, which know every type.
#include "engine/content/Document.h"
#include "engine/content/SceneDocuments.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/tests/ContentTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::contenttest {
namespace {

using content::CheckDocument;
using content::Documents::AllKeys;
using ::testing::IsEmpty;

using ContentCheckTest = ContentTest;

// Checking goes on after a fault, so one pass gives the whole list. Each entry holds the document
// key, the path to the faulty member and the reason.
TEST_F(ContentCheckTest, ABrokenDocumentReportsEveryProblemWithItsPath) {
    EXPECT_THAT(AllKeys(), ::testing::Contains("Templates/Broken"));
    const auto errors = CheckDocument("Templates/Broken", TypeRegistry::Global());
    // The unknown type 'Spinner' appears twice: once where the component is declared and once
    // where the camera field refers to it.
    const std::vector<std::string> expected = {
        "Templates/Broken: $.colour: unknown member 'colour'",
        "Templates/Broken: $.components[1].type: unknown component type 'Spinner'",
        "Templates/Broken: $.components[0].fields.speed: the value is not an integer in range",
        "Templates/Broken: $.components[0].fields.zoom: unknown field 'zoom' on 'Controller'",
        "Templates/Broken: $.components[0].fields.sibling: no object at path 'Nowhere' in the document",
        "Templates/Broken: $.components[0].fields.camera: unknown component type 'Spinner'",
        "Templates/Broken: $.components[0].fields.icon: unknown asset key 'Sprites/Missing'",
        "Templates/Broken: $.components[0].fields.onNext.calls[0].operation: unknown operation 'OnPrevious' on the root",
        "Templates/Broken: $.children[0].components[0].fields.depth: the value is not a number",
        "Templates/Broken: $.children[0].components[1].fields.icon: asset key '../Sprites/Coin' is not a relative "
        "path inside the content",
    };
    // The order of the reports is not part of the contract, only the set: a missing or an extra
    // entry fails.
    EXPECT_THAT(errors, ::testing::UnorderedElementsAreArray(expected));

    // Loading it throws with all of them, and leaves nothing behind.
    try {
        content::LoadDocument("Templates/Broken");
        FAIL() << "no exception";
    } catch (const content::DocumentException& e) {
        // Loading must report the same list as the check, here in the same order too, and the
        // message text must carry the single errors.
        EXPECT_EQ(e.Errors(), errors);
        EXPECT_THAT(e.what(), ::testing::HasSubstr(expected[1]));
    }
    // Both scenes are looked at, so that objects built before the load gave up would be noticed
    // wherever they were put.
    EXPECT_EQ(scene.scenes.DontDestroyOnLoadScene().RootCount(), 0);
    EXPECT_EQ(scene.scenes.GetActiveScene().RootCount(), 0);
}

TEST_F(ContentCheckTest, ASceneDocumentBuildsTheSceneFromTheRootsChildren) {
    // Registering ties a scene name to a document key; the later load by name builds the scene.
    content::RegisterSceneDocument(scene.scenes, "Level", "Scenes/Level");
    scene.scenes.LoadScene("Level");

    Scene& level = scene.scenes.GetActiveScene();
    EXPECT_EQ(level.Name(), "Level");
    const auto roots = level.GetRootGameObjects();
    // The document's root is only a container: its four children become the scene's roots, in
    // document order.
    ASSERT_EQ(roots.size(), 4u);
    EXPECT_EQ(roots[0]->Name(), "Main Camera");
    EXPECT_EQ(roots[1]->Name(), "Board");
    // An object marked inactive in the document is still built and keeps its place among the
    // roots.
    EXPECT_FALSE(roots[2]->ActiveSelf());
    Camera* main = Camera::Main();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->GetSceneObject(), roots[0]);
    EXPECT_FLOAT_EQ(main->OrthographicSize(), 8.0f);
    // A reference from one root to another points into the loaded scene.
    const auto* board = roots[1]->GetComponent<Controller>();
    // The reference must lead to the camera in this scene, not to the one in the prototype it was
    // built from.
    EXPECT_EQ(board->camera.TryGet(), main);
    ASSERT_EQ(Calls().size(), 2u);
    // Awake already sees speed 4, so the fields are filled in before the hooks run.
    EXPECT_EQ(Calls()[0].what, "Awake speed=4");
    const auto* ball = roots[3]->GetComponent<ui::SpriteRenderer>();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->SpriteKey(), "Sprites/Coin");
    EXPECT_EQ(ball->GetColor(), Color(1, 0.5f, 0, 1));
    EXPECT_TRUE(ball->FlipX());
    EXPECT_FALSE(ball->FlipY());
    EXPECT_EQ(ball->SortingLayerName(), "UI");
    EXPECT_EQ(ball->SortingOrder(), 3);
    // The document's prototype is gone once the scene is built.
    EXPECT_EQ(scene.scenes.DontDestroyOnLoadScene().RootCount(), 0);
}

TEST_F(ContentCheckTest, AFaultySceneDocumentFailsItsLoad) {
    // Registering a faulty document does not throw, as this line stands outside the expectation;
    // the faults come up when the scene is loaded.
    content::RegisterSceneDocument(scene.scenes, "Broken", "Templates/Broken");
    EXPECT_THROW(scene.scenes.LoadScene("Broken"), content::DocumentException);
}

} // namespace
} // namespace engine::contenttest
