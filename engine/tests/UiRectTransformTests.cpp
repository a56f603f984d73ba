/*
 * Checks the geometry of anchored rects: first in parent space, from anchors, pivot, size delta
 * and anchored position to corners, then in screen space through canvas scale, rotation and a
 * camera. Rects are read straight after a setter, with no frame step, so the results have to be
 * current at once. Tests that alter a canvas call UpdateRect before measuring. Screen is static
 * state shared by the tests that set a resolution, and canvas rects are derived from it.
 */
#include "testkit/UiTestSupport.h"
#include "engine/ui/RectTransformUtility.h"

#include <gtest/gtest.h>

namespace engine::uitest {

using testkit::UiTest;

namespace {

using ui::RectTransformUtility;

class UiRectTransformTests : public UiTest {};

// Size is the anchor span times the parent's size plus sizeDelta. The pivot lands at
// anchoredPosition from the point that lies at the pivot's fraction between the anchors. For
// "stretched, pivot off" the width is 400 - 10 = 390 and the pivot, at the left edge, is at -200 +
// 5 = -195, so the right edge is at 195.
struct RectCase {
    const char* name;
    Vector2 anchorMin, anchorMax, sizeDelta, anchoredPosition, pivot;
    // In the parent's space: lower-left and upper-right corners.
    Vector2 min, max;
};

// The parent is 400 x 200 with its pivot at its centre, so its space runs -200..200, -100..100.
TEST_F(UiRectTransformTests, CornersFollowAnchorsPivotAndSize) {
    const RectCase cases[] = {
        {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {0.5f, 0.5f}, {-50, -25}, {50, 25}},
        {"point, moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, -20}, {0.5f, 0.5f}, {-40, -45}, {60, 5}},
        {"lower-left pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {0, 0}, {0, 0}, {100, 50}},
        {"upper-right anchor", {1, 1}, {1, 1}, {100, 50}, {0, 0}, {1, 1}, {100, 50}, {200, 100}},
        {"stretched full", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}, {-200, -100}, {200, 100}},
        {"stretched inset", {0, 0}, {1, 1}, {-20, -40}, {0, 0}, {0.5f, 0.5f}, {-190, -80}, {190, 80}},
        {"stretched x, top", {0, 1}, {1, 1}, {0, 30}, {0, -15}, {0.5f, 0.5f}, {-200, 70}, {200, 100}},
        {"stretched, pivot off", {0, 0}, {1, 1}, {-10, 0}, {5, 0}, {0, 0}, {-195, -100}, {195, 100}},
    };
    RectTransform* parent = MakeRect("Parent", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rect =
            MakeRect(c.name, ObjectOf(parent), c.anchorMin, c.anchorMax, c.sizeDelta, c.anchoredPosition, c.pivot);
        const auto corners = rect->GetWorldCorners();
        EXPECT_EQ(Vector2(corners[0]), c.min);
        EXPECT_EQ(Vector2(corners[2]), c.max);
        EXPECT_EQ(rect->Rect().Size(), c.max - c.min);
        // Reading the corners must not disturb the stored offset, also where the anchors are
        // stretched.
        EXPECT_EQ(rect->AnchoredPosition(), c.anchoredPosition);
    }
}

TEST_F(UiRectTransformTests, ChildrenKeepTheirAnchoredPositionWhenTheParentResizes) {
    RectTransform* parent = MakeRect("Parent", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200});
    RectTransform* corner = MakeRect("Corner", ObjectOf(parent), {1, 1}, {1, 1}, {20, 20}, {-10, -10});
    RectTransform* fill = MakeRect("Fill", ObjectOf(parent), {0, 0}, {1, 1}, {0, 0});
    RectTransform* inner = MakeRect("Inner", ObjectOf(fill), {0, 0}, {0, 0}, {10, 10}, {5, 5});

    // The anchor points move with the parent's edges while the offsets from them stay fixed. The
    // upper-right anchor goes to (300, 150); the corner rect's centre is 10 inside it and its half
    // size is 10, so its own corner lands exactly there.
    parent->SetSizeDelta({600, 300});

    EXPECT_EQ(corner->AnchoredPosition(), Vector2(-10, -10));
    EXPECT_EQ(Vector2(corner->GetWorldCorners()[2]), Vector2(300, 150));
    EXPECT_EQ(fill->Rect().Size(), Vector2(600, 300));
    // Inner has to follow through two levels: fill stretches first, and its lower-left corner
    // becomes (-300, -150).
    EXPECT_EQ(Vector2(inner->GetWorldCorners()[0]), Vector2(-300, -150));
}

TEST_F(UiRectTransformTests, MovingThroughThePlainTransformUpdatesTheAnchoredPosition) {
    RectTransform* parent = MakeRect("Parent", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200});
    RectTransform* child = MakeRect("Child", ObjectOf(parent), {0, 0}, {0, 0}, {10, 10});
    // The move goes through the base class, which knows nothing of anchors, so the rect has to
    // work its offset out again from the new position: -150 + 200 = 50 and -50 + 100 = 50.
    static_cast<Transform*>(child)->SetPosition({-150, -50, 0});
    // Anchored to the parent's lower-left corner (-200, -100).
    EXPECT_EQ(child->AnchoredPosition(), Vector2(50, 50));
}

TEST_F(UiRectTransformTests, SetSizeAndInsetFromEdges) {
    RectTransform* parent = MakeRect("Parent", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200});
    RectTransform* child = MakeRect("Child", ObjectOf(parent), {0, 0}, {1, 1}, {0, 0});
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_EQ(child->Rect().Size(), Vector2(100, 200));
    // With stretched anchors sizeDelta holds the difference from the anchor span, so a width of
    // 100 is stored as 100 - 400 = -300.
    EXPECT_EQ(child->SizeDelta(), Vector2(-300, 0));

    // The inset is measured inwards from the named edge: the top is at 100 - 10 = 90 and the
    // bottom 40 lower, at 50. The size set earlier along the other axis does not matter here.
    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 40);
    const auto corners = child->GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[1].y, 90.0f);
    EXPECT_FLOAT_EQ(corners[0].y, 50.0f);
    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 5, 30);
    // From the left edge: -200 + 5 = -195, and 30 further on is -165.
    EXPECT_FLOAT_EQ(child->GetWorldCorners()[0].x, -195.0f);
    EXPECT_FLOAT_EQ(child->GetWorldCorners()[2].x, -165.0f);
}

TEST_F(UiRectTransformTests, ScreenRectHonoursParentScaleAndCanvasScale) {
    Screen::SetResolution(1000, 2000);
    ui::Canvas* canvas = MakeCanvas();
    canvas->SetScaleFactor(2.0f);
    // The canvas rect is the resolution divided by the scale factor, 1000 / 2 by 2000 / 2, and is
    // read here without stepping a frame.
    canvas->UpdateRect();
    auto* root = dynamic_cast<RectTransform*>(canvas->GetTransform());
    EXPECT_EQ(root->Rect().Size(), Vector2(500, 1000));

    RectTransform* panel = MakeRect("Panel", ObjectOf(canvas), {0, 0}, {0, 0}, {100, 100}, {0, 0}, {0, 0});
    panel->SetLocalScale({0.5f, 0.5f, 1});
    RectTransform* child = MakeRect("Child", ObjectOf(panel), {1, 1}, {1, 1}, {20, 20}, {0, 0}, {0, 0});
    // Panel: 0..100 canvas units = 0..100 px after its own 0.5 and the canvas's 2.
    const Rect screen = RectTransformUtility::ScreenRect(*child, nullptr);
    // The child's pivot sits on the panel's upper-right corner, 100 px along both axes, and its 20
    // units also map to 20 px, since 0.5 x 2 = 1.
    EXPECT_EQ(screen.Position(), Vector2(100, 100));
    EXPECT_EQ(screen.Size(), Vector2(20, 20));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*child, {110, 110}, nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*child, {99, 110}, nullptr));
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*child, {110, 115}, nullptr, local));
    // Local points are measured from the child's pivot, here its lower-left corner: (110, 115) -
    // (100, 100), divided by the combined scale of 1.
    EXPECT_EQ(local, Vector2(10, 15));
}

TEST_F(UiRectTransformTests, ContainmentFollowsRotationAboutZ) {
    ui::Canvas* canvas = MakeCanvas();
    RectTransform* bar = MakeRect("Bar", ObjectOf(canvas), {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 20});
    // Turned by 90 degrees the bar reaches 100 px up and down but only 10 px sideways. A test
    // against the unrotated rect would swap both answers below.
    bar->SetLocalEulerAngles({0, 0, 90});
    const Vector2 centre(540, 960);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*bar, centre + Vector2(0, 90), nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*bar, centre + Vector2(90, 0), nullptr));
}

TEST_F(UiRectTransformTests, ScreenSpaceCameraCanvasMapsThroughTheCamera) {
    SceneObject* eye = SceneObject::Create("Camera");
    auto* camera = eye->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    ui::Canvas* canvas = MakeCanvas();
    canvas->SetRenderMode(ui::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(10);
    // Render mode, camera and plane distance must be set before this call, as the canvas is fitted
    // to the camera's view at that distance.
    canvas->UpdateRect();
    RectTransform* button = MakeRect("Button", ObjectOf(canvas), {0, 0}, {0, 0}, {200, 100}, {100, 50});
    const Rect screen = RectTransformUtility::ScreenRect(*button, camera);
    // The button's centre is at (100, 50) and its half size is the same, so it starts at the
    // screen's corner. The tolerance absorbs rounding on the way through world space and the
    // projection.
    EXPECT_NEAR(screen.x, 0.0f, 0.01f);
    EXPECT_NEAR(screen.y, 0.0f, 0.01f);
    EXPECT_NEAR(screen.width, 200.0f, 0.01f);
    EXPECT_NEAR(screen.height, 100.0f, 0.01f);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*button, {150, 60}, camera));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*button, {250, 60}, camera));
}

TEST_F(UiRectTransformTests, SafeAreaDefaultsToTheScreenAndIsClipped) {
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1080, 1920));
    Screen::SetResolution(800, 600);
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 800, 600));
    Screen::SetSafeArea({0, 40, 900, 500});
    // Only the width is cut, from 900 to 800; 40 + 500 = 540 still fits below 600.
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 40, 800, 500));
    Screen::SetSafeArea({900, 0, 50, 50}); // off the screen
    // An area with no overlap falls back to the full screen instead of leaving an empty rect.
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 800, 600));
    Screen::Reset();
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1080, 1920));
}

} // namespace
} // namespace engine::uitest
