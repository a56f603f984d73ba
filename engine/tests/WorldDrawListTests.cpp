#include "testkit/GlobalsGuard.h"
#include "testkit/SceneTestSupport.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/scene/TextMesh.h"
#include "engine/scene/Transform.h"
#include "engine/ui/WorldDrawList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// An orthographic camera at the origin looking along +z, 10 units high on a 1000 x 2000 screen:
// 200 pixels per unit, the origin at the screen's centre.
struct WorldDrawListTests : testkit::GlobalsGuard, testkit::SceneFixture, ::testing::Test {
    WorldDrawListTests() {
        Screen::SetResolution(1000, 2000);
        auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.0f);
    }

    static TextMesh* MakeText(const std::string& name, Vector3 position, int sortingOrder = 0) {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform()->SetPosition(position);
        auto* mesh = object->AddComponent<TextMesh>();
        mesh->SetText("12");
        mesh->SetFontSize(10);
        mesh->SetSortingOrder(sortingOrder);
        return mesh;
    }

    static std::vector<std::string> Names(const std::vector<ui::DrawItem>& items) {
        std::vector<std::string> names;
        for (const auto& item : items) names.push_back(item.name);
        return names;
    }
};

TEST_F(WorldDrawListTests, TextMeshesAreProjectedSizedAndPlacedByTheirAnchor) {
    TextMesh* mesh = MakeText("Score", {1, -2, 10});
    mesh->SetColor({1, 0, 0, 1});
    mesh->SetAnchor(TextAnchor::MiddleCenter);
    // A line of 10 x 1 / 10 = 1 unit: 200 pixels, two code points 200 wide.
    auto items = ui::WorldDrawList::Build();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].kind, ui::DrawKind::Text);
    EXPECT_EQ(items[0].text, "12");
    EXPECT_EQ(items[0].fontSize, 200);
    EXPECT_FALSE(items[0].wrap);
    EXPECT_EQ(items[0].color, Color(1, 0, 0, 1));
    // Centred on (700, 600).
    EXPECT_NEAR(items[0].rect.x, 700.0f - 100.0f, 0.01f);
    EXPECT_NEAR(items[0].rect.y, 600.0f - 100.0f, 0.01f);
    EXPECT_NEAR(items[0].rect.width, 200.0f, 0.01f);
    EXPECT_NEAR(items[0].rect.height, 200.0f, 0.01f);

    mesh->SetAnchor(TextAnchor::UpperLeft);
    mesh->SetCharacterSize(0.5f);
    items = ui::WorldDrawList::Build();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].fontSize, 100);
    // Hanging below and right of its point.
    EXPECT_NEAR(items[0].rect.x, 700.0f, 0.01f);
    EXPECT_NEAR(items[0].rect.YMax(), 600.0f, 0.01f);
}

TEST_F(WorldDrawListTests, SortingOrderThenSceneOrderAndNothingBehindTheCamera) {
    MakeText("Front", {0, 0, 5}, 2);
    MakeText("Back", {0, 0, 5}, 1);
    MakeText("AlsoBack", {0, 0, 5}, 1);
    MakeText("Behind", {0, 0, -5});
    TextMesh* hidden = MakeText("Hidden", {0, 0, 5});
    hidden->GetSceneObject()->SetActive(false);
    MakeText("Empty", {0, 0, 5})->SetText("");
    EXPECT_EQ(Names(ui::WorldDrawList::Build()), (std::vector<std::string>{"Back", "AlsoBack", "Front"}));
}

} // namespace
} // namespace engine
