// The scroll rect: dragging, the movement types, inertia and normalized positions.
#include "testkit/ScriptedTouches.h"
#include "testkit/UiTestSupport.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::uitest {

using testkit::UiTest;

namespace {

using testkit::ScriptedTouches;
using Movement = ui::ScrollRect::MovementType;

// A 400 x 400 view at the screen's (540, 960), scrolling a 400 x 1200 content anchored at its top.
class UiScrollWidgetTests : public UiTest {
protected:
    // Builds what a touch needs to reach the scroll rect: an event system, a raycaster on the
    // canvas and an Image on the view for the ray to hit. With anchor and pivot both at the top,
    // the content's y is 0 when its top is shown and 1200 - 400 = 800 when its bottom is. The
    // closing step lets the new components run a frame before a test touches them.
    UiScrollWidgetTests() {
        SceneObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
        canvas_ = MakeCanvas("Canvas", 0);
        ObjectOf(canvas_)->AddComponent<ui::GraphicRaycaster>();
        RectTransform* view = MakeRect("Scroll", ObjectOf(canvas_), {0, 0}, {0, 0}, {400, 400}, centre_);
        ObjectOf(view)->AddComponent<ui::Image>();
        content_ = MakeRect("Content", ObjectOf(view), {0.5f, 1}, {0.5f, 1}, {400, 1200}, {0, 0}, {0.5f, 1});
        scroll_ = ObjectOf(view)->AddComponent<ui::ScrollRect>();
        scroll_->SetContent(content_);
        scroll_->horizontal = false;
        fixture_.rt.Step();
    }

    float Y() const { return content_->AnchoredPosition().y; }
    // A drag whose begin eats the first of its even moves, so the content follows the rest.
    void DragBy(float dy, int frames = 4) { ScriptedTouches(fixture_.rt).Drag(centre_, centre_ + Vector2(0, dy), frames); }

    // Both the view's centre and the point where the drags start, so a press lands on the view.
    const Vector2 centre_{540, 960};
    ui::Canvas* canvas_ = nullptr;
    RectTransform* content_ = nullptr;
    ui::ScrollRect* scroll_ = nullptr;
};

TEST_F(UiScrollWidgetTests, ADragMovesTheContentAlongTheEnabledAxisOnly) {
    scroll_->movementType = Movement::Clamped;
    scroll_->inertia = false;
    DragBy(200);
    // Four moves of 50, the first used up by the begin: 3 x 50 = 150.
    EXPECT_NEAR(Y(), 150.0f, 1e-3f);
    EXPECT_NEAR(content_->AnchoredPosition().x, 0.0f, 1e-3f);
    ScriptedTouches(fixture_.rt).Drag(centre_, centre_ + Vector2(200, 0), 4);
    EXPECT_NEAR(content_->AnchoredPosition().x, 0.0f, 1e-3f);
    // With inertia off the position must hold after the release.
    fixture_.rt.StepFrames(5);
    EXPECT_NEAR(Y(), 150.0f, 1e-3f);
}

TEST_F(UiScrollWidgetTests, ClampedStopsAtEitherEdge) {
    scroll_->movementType = Movement::Clamped;
    // The content already shows its top, so pulling down has nowhere to go.
    DragBy(-300);
    EXPECT_NEAR(Y(), 0.0f, 1e-3f);
    // The three moves that count add up to 3000, far beyond the 800 hidden, so the lower limit is
    // what gets measured.
    DragBy(4000);
    EXPECT_NEAR(Y(), 800.0f, 1e-3f);
    fixture_.rt.StepFrames(30);
    EXPECT_NEAR(Y(), 800.0f, 1e-3f);
    EXPECT_NEAR(scroll_->VerticalNormalizedPosition(), 0.0f, 1e-4f);
}

TEST_F(UiScrollWidgetTests, ElasticGivesLessThanThePullAndSpringsBack) {
    scroll_->movementType = Movement::Elastic;
    ScriptedTouches touches(fixture_.rt);
    touches.Press(centre_);
    for (int i = 1; i <= 4; ++i) touches.MoveTo(centre_ - Vector2(0, 50.0f * static_cast<float>(i)));
    // 150 past the top edge, rubber-banded.
    const float pulled = Y();
    EXPECT_LT(pulled, -20.0f);
    EXPECT_GT(pulled, -150.0f);
    // Releasing where the last move ended adds no further drag, so what follows is the spring
    // alone.
    touches.Release(centre_ - Vector2(0, 200));
    fixture_.rt.StepFrames(3);
    EXPECT_GT(Y(), pulled);
    EXPECT_LT(Y(), 0.0f);
    fixture_.rt.RunFor(1.0f);
    EXPECT_NEAR(Y(), 0.0f, 0.5f);
    // The speed must be exactly zero, not just small, or the content would keep creeping.
    EXPECT_EQ(scroll_->Velocity().y, 0.0f);
}

TEST_F(UiScrollWidgetTests, InertiaCarriesTheContentOnAndDecays) {
    // Without limits no edge can stop the content, so the speed changes below come from
    // deceleration alone.
    scroll_->movementType = Movement::Unrestricted;
    DragBy(300, 3);
    const float released = Y();
    const float speed = scroll_->Velocity().y;
    EXPECT_GT(speed, 1000.0f);
    fixture_.rt.Step();
    EXPECT_GT(Y(), released);
    fixture_.rt.RunFor(0.5f);
    // decelerationRate per second: after half a second about sqrt(0.135) of the speed is left.
    EXPECT_LT(scroll_->Velocity().y, speed * 0.45f);
    EXPECT_GT(scroll_->Velocity().y, speed * 0.25f);
    fixture_.rt.RunFor(10.0f);
    // Decay by a factor never reaches zero by itself in this time, so an exact 0 shows that small
    // speeds are cut off.
    EXPECT_EQ(scroll_->Velocity().y, 0.0f);
    const float rest = Y();
    fixture_.rt.StepFrames(3);
    EXPECT_EQ(Y(), rest);

    // StopMovement ends it at once; without inertia nothing carries on.
    DragBy(300, 3);
    // Called before the next step, while the drag's speed is still there to be dropped.
    scroll_->StopMovement();
    const float stopped = Y();
    fixture_.rt.StepFrames(3);
    EXPECT_EQ(Y(), stopped);
    scroll_->inertia = false;
    DragBy(300, 3);
    const float dropped = Y();
    fixture_.rt.StepFrames(3);
    EXPECT_EQ(Y(), dropped);
}

TEST_F(UiScrollWidgetTests, NormalizedPositionsMapTheHiddenLengthAndReportChanges) {
    scroll_->movementType = Movement::Clamped;
    std::vector<Vector2> reported;
    // The listener holds a reference to the local vector, which therefore has to outlive the steps
    // below.
    scroll_->OnValueChanged().Add([&reported](Vector2 position) { reported.push_back(position); });
    EXPECT_NEAR(scroll_->VerticalNormalizedPosition(), 1.0f, 1e-4f);
    scroll_->SetVerticalNormalizedPosition(0.0f);
    // The position is 1 at the top and 0 at the bottom, so y = (1 - position) x 800: 0 gives 800
    // and 0.25 gives 600.
    EXPECT_NEAR(Y(), 800.0f, 1e-3f);
    scroll_->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(Y(), 600.0f, 1e-3f);
    EXPECT_NEAR(scroll_->VerticalNormalizedPosition(), 0.25f, 1e-4f);
    fixture_.rt.Step();
    // Two changes before the step yield one report, carrying the final value; the next step,
    // without a change, adds none.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NEAR(reported[0].y, 0.25f, 1e-4f);
    fixture_.rt.Step();
    EXPECT_EQ(reported.size(), 1u);
    // Content no taller than the view hides nothing: 0 unless it sits below the view.
    content_->SetSizeDelta({400, 300});
    // With y still at 600, the 300 tall content ends 300 above the view's top, so it is not below
    // the view.
    EXPECT_NEAR(scroll_->VerticalNormalizedPosition(), 0.0f, 1e-4f);
}

} // namespace
} // namespace engine::uitest
