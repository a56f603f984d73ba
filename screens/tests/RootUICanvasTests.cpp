/*
 * Checks how the root canvas resolves its roots when the content leaves some out, and how screen
 * ids are put together from the scene name. The canvas is made from an inline document, so the
 * types have to be registered first, which the fixture does in its constructor.
 */
#include "engine/content/Document.h"
#include "engine/content/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/EngineTypes.h"
#include "testkit/TestRuntime.h"
#include "engine/types/TypeRegistry.h"
#include "screens/ScreenTypes.h"
#include "screens/manager/ScreenHelper.h"
#include "screens/views/RootUICanvas.h"
#include "testkit/GlobalsGuard.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

class RootUICanvasTest : public ::testing::Test {
protected:
    RootUICanvasTest() {
        engine::RegisterTypes(engine::TypeRegistry::Global());
        screens::RegisterTypes(engine::TypeRegistry::Global());
    }

    testkit::GlobalsGuard globals; // first: resets before the runtime is made and after it is gone
    testkit::TestRuntime runtime;
    engine::SceneManager scenes{runtime.GetRuntime()};
};

TEST_F(RootUICanvasTest, UnsetRootsAreTheCanvasItself) {
    // Only the show root is referenced. The closed and overlay roots are left out and must resolve
    // to the canvas's own transform, while the missing camera stays null.
    auto prototype = engine::content::LoadDocumentText(R"({
        "name": "Canvas",
        "components": [{"type": "RootUICanvas", "fields": {"rootUIShowTransform": {"ref": "Show"}}}],
        "children": [{"name": "Show"}]
    })", "RootCanvas");
    auto* canvas = engine::content::Instantiate(*prototype.Root())->GetComponent<RootUICanvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->RootUIShowTransform()->Name(), "Show");
    EXPECT_EQ(canvas->RootUIClosedTransform(), canvas->GetTransform());
    EXPECT_EQ(canvas->RootUIOverlayTransform(), canvas->GetTransform());
    EXPECT_EQ(canvas->UICamera(), nullptr);
}

TEST(ScreenHelperTest, AnIdBeforeAnySceneNameStartsWithTheSlash) {
    testkit::GlobalsGuard globals;
    // With no scene name the part before the slash is empty, so the slash comes first.
    EXPECT_EQ(ScreenHelper::GetScreenId(engine::TypeKey::Of<RootUICanvas>()).front(), '/');
    SceneDirector::CurrentSceneName = "Loading";
    // `rfind` with position 0 matches only at the start, so a result of 0 means that the id begins
    // with "Loading/".
    EXPECT_EQ(ScreenHelper::GetScreenId(engine::TypeKey::Of<RootUICanvas>()).rfind("Loading/", 0), 0u);
}

} // namespace
} // namespace screens
