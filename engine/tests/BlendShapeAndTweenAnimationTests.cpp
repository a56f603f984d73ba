// Blend-shape weights and the document-set tween, as the level templates use them.
#include "engine/content/Document.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Prototype.h"
#include "engine/scene/SkinnedMeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/tween/BlendShapeTween.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/types/TypeRegistry.h"
#include "engine/EngineTypes.h"
#include "testkit/GlobalsGuard.h"
#include "testkit/SceneTestSupport.h"

#include <gtest/gtest.h>

namespace engine::tween {
namespace {

using testkit::SceneFixture;

// SetBlendShapeWeight clamps into 0..100, so 140 is stored as 100 and -5 as 0. Writing index 2 on
// an empty mesh grows the list to 3 entries, while reading an index beyond the end gives 0 and
// adds nothing.
TEST(BlendShapeTests, WeightsAreKeptByIndexWithin0To100AndTween) {
    SceneFixture f;
    auto* mesh = SceneObject::Create("Baby")->AddComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(mesh->GetBlendShapeWeight(3), 0.0f);
    mesh->SetBlendShapeWeight(2, 140.0f);
    EXPECT_EQ(mesh->BlendShapeCount(), 3);
    EXPECT_EQ(mesh->GetBlendShapeWeight(2), 100.0f);
    mesh->SetBlendShapeWeight(0, -5.0f);
    EXPECT_EQ(mesh->GetBlendShapeWeight(0), 0.0f);
    EXPECT_THROW(mesh->SetBlendShapeWeight(-1, 1.0f), ArgumentOutOfRangeException);

    TweenBlendShapeWeight(mesh, 2, 60.0f, 1.0f)->WithEase(Ease::Linear);
    // Two quarter-second steps are half of the one-second tween, so the linear value is 100 + (60
    // - 100) * 0.5 = 80.
    f.rt.StepFrames(2, 0.25f);
    EXPECT_NEAR(mesh->GetBlendShapeWeight(2), 80.0f, 0.5f);
    // The total is now 1.5 s, past the end, and the tween must land on exactly 60.
    f.rt.StepFrames(4, 0.25f);
    EXPECT_EQ(mesh->GetBlendShapeWeight(2), 60.0f);
}

TEST(TweenAnimationTests, ADocumentsSwingPlaysAtStartUntilKilled) {
    testkit::GlobalsGuard globals;
    SceneFixture f;
    // The document names its components by type, so the types must be registered before it is
    // loaded.
    RegisterTypes(TypeRegistry::Global());
    const char* document = R"({"name": "Arrow", "components": [
        {"type": "Transform", "fields": {"localRotation": {"x": 0, "y": 0, "z": 0, "w": 1}}},
        {"type": "TweenAnimation", "fields": {"property": "LocalRotation", "end": {"x": 0, "y": 0, "z": 30},
          "duration": 1, "ease": "Linear", "loops": -1, "loopType": "Yoyo"}}]})";
    auto prototype = content::LoadDocumentText(document, "Arrow");
    auto* arrow = content::Instantiate(*prototype.Root(), nullptr);
    arrow->SetActive(true);
    auto* swing = arrow->GetComponent<TweenAnimation>();
    ASSERT_NE(swing, nullptr);
    f.rt.StepFrames(3, 0.25f);
    EXPECT_TRUE(swing->IsPlaying());
    // The end value is 30 degrees in one second, so 0.5 s gives 15 and 0.75 s gives 22.5; the wide
    // tolerance accepts either, leaving room for a late first frame.
    EXPECT_NEAR(arrow->GetTransform()->LocalEulerAngles().z, 15.0f, 8.0f);
    f.rt.StepFrames(4, 0.25f);
    // Back towards 0 on the second loop.
    const float back = arrow->GetTransform()->LocalEulerAngles().z;
    EXPECT_LT(back, 25.0f);

    // Kill leaves the rotation where it is: it neither jumps to the end nor returns to the start,
    // so the exact comparison after four more frames holds.
    swing->Kill();
    EXPECT_FALSE(swing->IsPlaying());
    f.rt.StepFrames(4, 0.25f);
    EXPECT_EQ(arrow->GetTransform()->LocalEulerAngles().z, back);
    // Killing a tween that was already killed must be accepted.
    swing->Kill();
}

} // namespace
} // namespace engine::tween
