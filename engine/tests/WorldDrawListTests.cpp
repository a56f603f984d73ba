/*
 * Checks the list of items that ui::WorldDrawList builds from the text meshes and sprites in a
 * scene. Tests place objects before one or more cameras, call Build and compare the projected
 * rectangles, the order and which items are left out. Rectangles are in screen pixels with y
 * growing upwards. The expected numbers come from the screen's height and the camera's
 * orthographic size, which is half the height in world units: 2000 / (2 x 5) = 200 pixels per
 * unit.
 */
#include "testkit/GlobalsGuard.h"
#include "testkit/SceneTestSupport.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/scene/TextMesh.h"
#include "engine/scene/Transform.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/WorldDrawList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// An orthographic camera at the origin looking along +z, 10 units high on a 1000 x 2000 screen:
// 200 pixels per unit, the origin at the screen's centre.
struct WorldDrawListTests : testkit::GlobalsGuard, testkit::SceneFixture, ::testing::Test {
    WorldDrawListTests() {
        Screen::SetResolution(1000, 2000);
        camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.0f);
    }

    // A sprite of `size` pixels at `pixelsPerUnit`, made by code.
    static ui::SpriteRenderer* MakeSprite(const std::string& name, Vector3 position, Vector2 size = {100, 50},
                                          float pixelsPerUnit = 100.0f) {
        // With the default arguments a sprite is 100 / 100 = 1 unit wide and 0.5 high, so 200 x
        // 100 pixels under the fixture's camera.
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform()->SetPosition(position);
        auto* renderer = object->AddComponent<ui::SpriteRenderer>();
        // Filled in by hand, since no sprite loader is installed here. The key is what a draw item
        // later names as its sprite.
        auto sprite = std::make_shared<ui::Sprite>();
        sprite->name = "Box";
        sprite->key = "Sprites/Box";
        sprite->size = size;
        sprite->pixelsPerUnit = pixelsPerUnit;
        renderer->SetSprite(sprite);
        return renderer;
    }

    Camera* camera = nullptr;

    static TextMesh* MakeText(const std::string& name, Vector3 position, int sortingOrder = 0) {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform()->SetPosition(position);
        auto* mesh = object->AddComponent<TextMesh>();
        mesh->SetText("12");
        mesh->SetFontSize(10);
        mesh->SetSortingOrder(sortingOrder);
        return mesh;
    }

    // Keeps the order of the list, so that comparing names also checks the drawing order.
    static std::vector<std::string> Names(const std::vector<ui::DrawItem>& items) {
        std::vector<std::string> names;
        for (const auto& item : items) names.push_back(item.name);
        return names;
    }
};

TEST_F(WorldDrawListTests, TextMeshesAreProjectedSizedAndPlacedByTheirAnchor) {
    // One unit right of and two below the centre (500, 1000), which gives (700, 600) at 200 pixels
    // per unit.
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
    // Half the character size halves the line to 0.5 units, so the font size falls from 200 to 100
    // pixels.
    mesh->SetCharacterSize(0.5f);
    items = ui::WorldDrawList::Build();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].fontSize, 100);
    // Hanging below and right of its point.
    EXPECT_NEAR(items[0].rect.x, 700.0f, 0.01f);
    // As y grows upwards, the top edge is the rectangle's maximum, and that edge sits on the
    // mesh's point.
    EXPECT_NEAR(items[0].rect.YMax(), 600.0f, 0.01f);
}

TEST_F(WorldDrawListTests, SortingOrderThenSceneOrderAndNothingBehindTheCamera) {
    MakeText("Front", {0, 0, 5}, 2);
    MakeText("Back", {0, 0, 5}, 1);
    MakeText("AlsoBack", {0, 0, 5}, 1);
    // This one and the next two have sorting order 0, so they would come first in the list if they
    // were drawn at all.
    MakeText("Behind", {0, 0, -5});
    TextMesh* hidden = MakeText("Hidden", {0, 0, 5});
    hidden->GetSceneObject()->SetActive(false);
    MakeText("Empty", {0, 0, 5})->SetText("");
    // "Back" and "AlsoBack" share an order and keep the sequence in which they were created;
    // "Front" was created first but has the highest order.
    EXPECT_EQ(Names(ui::WorldDrawList::Build()), (std::vector<std::string>{"Back", "AlsoBack", "Front"}));
}

TEST_F(WorldDrawListTests, ASpriteIsProjectedByTheCamerasSizeAndAspect) {
    struct Case {
        const char* what;
        int width, height;
        float orthographicSize;
        Vector3 camera, sprite;
        float pixelsPerUnit;
        Rect expected;
    };
    // The landscape case in full: 900 / (2 x 3) = 150 pixels per unit, and 100 x 50 pixels at 50
    // per unit make 2 x 1 units, so 300 x 150. The centre is at (800 - 2 x 150, 450 - 150) = (500,
    // 300), which puts the lower-left corner at (350, 225).
    const Case cases[] = {
        // 200 pixels per unit, the camera's point at the screen's centre (500, 1000).
        {"portrait", 1000, 2000, 5.0f, {0, 0, 0}, {1, -2, 10}, 100.0f, Rect(600, 550, 200, 100)},
        // 150 pixels per unit; the sprite 2 units left of and 1 below the camera, 2 x 1 units.
        {"landscape, camera moved", 1600, 900, 3.0f, {2, 1, -10}, {0, 0, 0}, 50.0f, Rect(350, 225, 300, 150)},
    };
    for (const Case& c : cases) {
        Screen::SetResolution(c.width, c.height);
        camera->SetOrthographicSize(c.orthographicSize);
        camera->GetTransform()->SetPosition(c.camera);
        ui::SpriteRenderer* renderer = MakeSprite("Box", c.sprite, {100, 50}, c.pixelsPerUnit);
        renderer->SetColor({0.2f, 0.4f, 0.6f, 0.8f});
        const auto items = ui::WorldDrawList::Build();
        ASSERT_EQ(items.size(), 1u) << c.what;
        EXPECT_EQ(items[0].kind, ui::DrawKind::Image) << c.what;
        EXPECT_EQ(items[0].sprite, "Sprites/Box") << c.what;
        EXPECT_EQ(items[0].color, Color(0.2f, 0.4f, 0.6f, 0.8f)) << c.what;
        EXPECT_NEAR(items[0].rect.x, c.expected.x, 0.01f) << c.what;
        EXPECT_NEAR(items[0].rect.y, c.expected.y, 0.01f) << c.what;
        EXPECT_NEAR(items[0].rect.width, c.expected.width, 0.01f) << c.what;
        EXPECT_NEAR(items[0].rect.height, c.expected.height, 0.01f) << c.what;
        // Screen pixels per sprite pixel: 200 / 100 = 2 in the first case, 300 / 100 = 3 in the
        // second.
        EXPECT_NEAR(items[0].pixelScale, c.expected.width / 100.0f, 0.001f) << c.what;
        // Removed at once, because the next case builds its list without a frame in between and
        // expects a single item.
        Object::DestroyImmediate(renderer->GetSceneObject());
    }
}

TEST_F(WorldDrawListTests, ASpriteTurnsAndScalesWithItsObjectAndAFlipMirrorsItsCorners) {
    ui::SpriteRenderer* renderer = MakeSprite("Box", {1, -2, 10});
    // Twice as wide, then a quarter turn: 100 pixels wide, 400 high, about (700, 600).
    renderer->GetTransform()->SetLocalScale({2, 1, 1});
    // The scale applies along the sprite's own axes before the turn: 200 x 100 becomes 400 x 100,
    // then 100 x 400. Around (700, 600) its lower-left corner is at (650, 400).
    renderer->GetTransform()->SetEulerAngles({0, 0, 90});
    auto items = ui::WorldDrawList::Build();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_NEAR(items[0].rect.x, 650.0f, 0.01f);
    EXPECT_NEAR(items[0].rect.y, 400.0f, 0.01f);
    EXPECT_NEAR(items[0].rect.width, 100.0f, 0.01f);
    EXPECT_NEAR(items[0].rect.height, 400.0f, 0.01f);

    renderer->GetTransform()->SetLocalScale({1, 1, 1});
    renderer->GetTransform()->SetEulerAngles({0, 0, 0});
    // Corners in the sprite's own order: lower-left, upper-left, upper-right, lower-right.
    const struct {
        bool flipX, flipY;
        Vector2 first, third;
    } flips[] = {
        {false, false, {600, 550}, {800, 650}},
        {true, false, {800, 550}, {600, 650}},
        {false, true, {600, 650}, {800, 550}},
        {true, true, {800, 650}, {600, 550}},
    };
    // A flip keeps the order of the corners and swaps their places. With flipX, corner 0 moves
    // from x 600 to 800 and corner 2 the other way, while the rectangle around them still starts
    // at 600.
    for (const auto& flip : flips) {
        renderer->SetFlipX(flip.flipX);
        renderer->SetFlipY(flip.flipY);
        items = ui::WorldDrawList::Build();
        ASSERT_EQ(items.size(), 1u);
        EXPECT_NEAR(items[0].corners[0].x, flip.first.x, 0.01f) << flip.flipX << flip.flipY;
        EXPECT_NEAR(items[0].corners[0].y, flip.first.y, 0.01f) << flip.flipX << flip.flipY;
        EXPECT_NEAR(items[0].corners[2].x, flip.third.x, 0.01f) << flip.flipX << flip.flipY;
        EXPECT_NEAR(items[0].corners[2].y, flip.third.y, 0.01f) << flip.flipX << flip.flipY;
        EXPECT_NEAR(items[0].rect.x, 600.0f, 0.01f);
    }
}

TEST_F(WorldDrawListTests, CamerasByDepthThenSortingLayerThenSortingOrderThenSceneOrder) {
    MakeSprite("OnUi", {0, 0, 5})->SetSortingLayerName("UI");
    TextMesh* text = MakeText("Text", {0, 0, 5}, 3);
    MakeSprite("Low", {0, 0, 5})->SetSortingOrder(1);
    ui::SpriteRenderer* unknown = MakeSprite("UnknownLayer", {0, 0, 5});
    // An unknown layer sorts with the default one. At the same order 1 as "Low" it follows by
    // scene order.
    unknown->SetSortingLayerName("Nowhere");
    unknown->SetSortingOrder(1);
    ui::SpriteRenderer* under = MakeSprite("UnderOnUi", {0, 0, 5});
    under->SetSortingLayerName("UI");
    // The layer outranks the order: even at -5 this is drawn after the text with order 3 on the
    // default layer, and only ahead of "OnUi" within its own layer.
    under->SetSortingOrder(-5);
    MakeSprite("Disabled", {0, 0, 5})->SetEnabled(false);
    MakeSprite("Behind", {0, 0, -5});
    MakeSprite("NoSprite", {0, 0, 5})->SetSpriteKey("");
    // No sprite loader is installed: the key does not load, and nothing is drawn for it.
    MakeSprite("Unloadable", {0, 0, 5})->SetSpriteKey("Sprites/Nowhere");
    text->SetSortingLayerName("Default");

    // A camera one unit to the right draws first: its items sit 200 pixels further left. The
    // depth 0 camera clears only the depth, so both pictures stay.
    auto* first = SceneObject::Create("First")->AddComponent<Camera>();
    first->SetOrthographic(true);
    first->SetOrthographicSize(5.0f);
    // The lower depth puts this camera first, although it was created after the fixture's.
    first->SetDepth(-1.0f);
    first->GetTransform()->SetPosition({1, 0, 0});
    camera->SetClearFlags(CameraClearFlags::Depth);

    const auto items = ui::WorldDrawList::Build();
    const std::vector<std::string> once{"Low", "UnknownLayer", "Text", "UnderOnUi", "OnUi"};
    // Each camera draws the full set in the same order, one after the other.
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(Names(items), twice);
    ASSERT_EQ(items.size(), 10u);
    // "Low" is 200 pixels wide and centred at 500 for the camera at the origin, so it starts at
    // 400. Seen from one unit further right it starts at 200.
    EXPECT_NEAR(items[0].rect.x, 200.0f, 0.01f) << "the depth -1 camera's";
    EXPECT_NEAR(items[5].rect.x, 400.0f, 0.01f) << "the depth 0 camera's";
    // The depth of an item is its place in the whole list; it runs on from 4 to 5 across the two
    // cameras and does not start again.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(items[static_cast<std::size_t>(i)].depth, i);
}

// A level's own camera above the scene's: the one that clears last is the picture, what the
// cameras under it drew is wiped; one that draws over keeps it.
TEST_F(WorldDrawListTests, TheLastCameraThatClearsHidesTheCamerasBelowIt) {
    MakeSprite("Thing", {0, 0, 5});
    // Left at the same depth as the fixture's camera, so its later creation decides that it draws
    // second.
    auto* level = SceneObject::Create("LevelCamera")->AddComponent<Camera>();
    level->SetOrthographic(true);
    level->SetOrthographicSize(5.0f);
    level->GetTransform()->SetPosition({1, 0, 0});
    auto* overlay = SceneObject::Create("Overlay")->AddComponent<Camera>();
    overlay->SetOrthographic(true);
    overlay->SetOrthographicSize(5.0f);
    overlay->SetDepth(1.0f);
    overlay->GetTransform()->SetPosition({-1, 0, 0});
    struct Case {
        CameraClearFlags level;
        CameraClearFlags overlay;
        // Left edges of the items in drawing order. The three cameras show the one sprite at
        // different places, so each value tells which camera drew it.
        std::vector<float> xs;
    };
    // The scene's camera at 0 draws the sprite at 400, the level's (same depth, later) at 200,
    // the overlay's at 600.
    const std::vector<Case> cases = {
        {CameraClearFlags::Skybox, CameraClearFlags::Depth, {200.0f, 600.0f}},
        {CameraClearFlags::SolidColor, CameraClearFlags::Nothing, {200.0f, 600.0f}},
        {CameraClearFlags::Depth, CameraClearFlags::Depth, {400.0f, 200.0f, 600.0f}},
        {CameraClearFlags::Depth, CameraClearFlags::SolidColor, {600.0f}},
    };
    // Skybox and SolidColor wipe what was drawn before; Depth and Nothing keep it. In the first
    // case the level's camera wipes the item at 400 and the overlay adds 600 to its 200. In the
    // last one the overlay wipes both others and only 600 remains.
    for (const Case& c : cases) {
        level->SetClearFlags(c.level);
        overlay->SetClearFlags(c.overlay);
        std::vector<float> xs;
        // Rounded to whole pixels, as the vectors are compared exactly and the projection may
        // carry small float errors.
        for (const auto& item : ui::WorldDrawList::Build()) xs.push_back(std::round(item.rect.x));
        EXPECT_EQ(xs, c.xs) << static_cast<int>(c.level) << " " << static_cast<int>(c.overlay);
    }
}

} // namespace
} // namespace engine
