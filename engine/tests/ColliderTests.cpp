/*
 * Checks that collider shapes written in a document reach the components of an object instantiated
 * from it, and that an edge collider refuses a line that is too short. The fixture registers the
 * engine's types first, because the loader finds components by their type names.
 */
#include "testkit/GlobalsGuard.h"
#include "testkit/SceneTestSupport.h"

#include "engine/EngineTypes.h"
#include "engine/content/Document.h"
#include "engine/content/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/EdgeCollider2D.h"
#include "engine/types/TypeRegistry.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// The guard is the first base, so it is destroyed last, after the scene.
struct ColliderFixture : testkit::GlobalsGuard, testkit::SceneFixture {
    ColliderFixture() { RegisterTypes(TypeRegistry::Global()); }
};

TEST(ColliderTests, ShapesComeFromADocumentAndSurviveAClone) {
    ColliderFixture f;
    const auto prototype = content::LoadDocumentText(R"({
      "name": "Target",
      "components": [
        {"type": "BoxCollider", "fields": {"center": {"x": 1, "y": 2, "z": 0}, "size": {"x": 3, "y": 4, "z": 1}}},
        {"type": "BoxCollider2D", "fields": {"offset": {"x": 5, "y": 0}, "size": {"x": 6, "y": 7}}},
        {"type": "EdgeCollider2D", "fields": {"points": [{"x": 0, "y": 0}, {"x": 1, "y": 0}, {"x": 1, "y": 1}]}}
      ]
    })", "Target");
    // The checks below read the instantiated copy and not the prototype, so each value has to pass
    // through both loading and cloning.
    SceneObject* target = content::Instantiate(*prototype.Root());
    const auto* box = target->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Center(), Vector3(1, 2, 0));
    EXPECT_EQ(box->Size(), Vector3(3, 4, 1));
    const auto* box2D = target->GetComponent<BoxCollider2D>();
    ASSERT_NE(box2D, nullptr);
    EXPECT_EQ(box2D->Offset(), Vector2(5, 0));
    EXPECT_EQ(box2D->Size(), Vector2(6, 7));
    auto* edge = target->GetComponent<EdgeCollider2D>();
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->PointCount(), 3);
    EXPECT_EQ(edge->Points()[2], Vector2(1, 1));

    // A line needs two points.
    EXPECT_FALSE(edge->SetPoints({{9, 9}}));
    EXPECT_EQ(edge->PointCount(), 3);
    // Two points are the smallest line accepted, and they replace the earlier three instead of
    // being added.
    EXPECT_TRUE(edge->SetPoints({{0, 0}, {2, 2}}));
    EXPECT_EQ(edge->Points(), (std::vector<Vector2>{{0, 0}, {2, 2}}));
}

} // namespace
} // namespace engine
