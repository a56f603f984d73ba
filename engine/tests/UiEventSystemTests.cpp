/*
 * Feeds scripted touches and mouse moves to the event system and checks which objects get clicks,
 * hovers, drags and drops. Stepping the runtime processes the input: the GraphicRaycasters report
 * the graphics under the pointer, and the topmost one decides who receives the events. The main
 * fixture supplies one event system, one canvas and one button whose listener counts into clicks_;
 * some tests skip input and call RaycastAll directly. The last test loads its screen from a JSON
 * document instead and checks the order in which a click's calls run.
 */
#include "engine/content/Document.h"
#include "engine/content/Instantiate.h"
#include "engine/EngineTypes.h"
#include "testkit/ScriptedTouches.h"
#include "testkit/UiTestSupport.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/SortingLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace engine::uitest {

using testkit::UiTest;

namespace {

using testkit::ScriptedTouches;

// Writes every pointer event it gets.
class Probe : public Component,
              public ui::IPointerDownHandler,
              public ui::IPointerUpHandler,
              public ui::IPointerClickHandler,
              public ui::IPointerEnterHandler,
              public ui::IPointerExitHandler,
              public ui::IBeginDragHandler,
              public ui::IDragHandler,
              public ui::IEndDragHandler {
public:
    // Kept in order of arrival, so a whole gesture is compared as one list. Tests clear it before
    // a second gesture.
    std::vector<std::string> events;
    void OnPointerDown(ui::PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(ui::PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(ui::PointerEventData&) override { events.push_back("click"); }
    void OnPointerEnter(ui::PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(ui::PointerEventData&) override { events.push_back("exit"); }
    void OnBeginDrag(ui::PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(ui::PointerEventData&) override { events.push_back("drag"); }
    void OnEndDrag(ui::PointerEventData&) override { events.push_back("end"); }
};

// The test framework builds a new instance for each test, so clicks_ starts at 0 and a test may
// disable or reconfigure these objects without affecting the next one's.
class UiEventSystemTests : public UiTest {
protected:
    // A click needs all of these parts: the system to handle input, a raycaster on the canvas to
    // find graphics, and the button with its image. The listener captures this, so it must not be
    // called after the fixture is gone.
    UiEventSystemTests() {
        system_ = SceneObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
        canvas_ = MakeCanvas("Canvas", 0);
        ObjectOf(canvas_)->AddComponent<ui::GraphicRaycaster>();
        button_ = MakeButton("Ok", ObjectOf(canvas_), {540, 960});
        button_->OnClick().Add([this] { ++clicks_; });
    }

    // A 200 x 100 button centred at a screen point of an unscaled canvas.
    static ui::Button* MakeButton(const std::string& name, SceneObject* parent, Vector2 centre) {
        // With both anchors at (0, 0) the position counts from the parent's lower left corner.
        // Directly under a full-screen canvas that equals the screen point; under a smaller rect,
        // as in the mask test, it is an offset.
        RectTransform* rect = MakeRect(name, parent, {0, 0}, {0, 0}, {200, 100}, centre);
        // The Image is the graphic that the raycaster can hit; the Button only reacts to the
        // events.
        ObjectOf(rect)->AddComponent<ui::Image>();
        return ObjectOf(rect)->AddComponent<ui::Button>();
    }

    // The middle of a 1080 x 1920 screen. The button there covers 440 to 640 across and 910 to
    // 1010 up.
    const Vector2 centre_{540, 960};
    ui::EventSystem* system_ = nullptr;
    ui::Canvas* canvas_ = nullptr;
    ui::Button* button_ = nullptr;
    int clicks_ = 0;
};

TEST_F(UiEventSystemTests, ATapAtTheButtonClicksItAndATapBesideItDoesNot) {
    ScriptedTouches touches(fixture_.rt);
    touches.TapAt(centre_);
    EXPECT_EQ(clicks_, 1);
    // The button reaches 100 px sideways and 50 px up and down from its centre, so 101 misses and
    // (99, 49) lands just inside a corner.
    touches.TapAt(centre_ + Vector2(101, 0));
    EXPECT_EQ(clicks_, 1);
    touches.TapAt(centre_ + Vector2(99, 49));
    EXPECT_EQ(clicks_, 2);
    // The mouse's primary button is a pointer too.
    touches.ClickAt(centre_);
    EXPECT_EQ(clicks_, 3);
}

// Code reading the touch later in the frame of the lift still sees that finger over the UI.
TEST_F(UiEventSystemTests, AFingerLiftedOverTheUiCountsAsOverItForTheFrameOfTheLift) {
    ScriptedTouches touches(fixture_.rt);
    touches.Press(centre_);
    EXPECT_TRUE(system_->IsPointerOverGameObject(0));
    // Release runs the frame of the lift, so the checks must follow it directly. The Step after
    // them starts the next frame, where the finger no longer counts.
    touches.Release(centre_);
    EXPECT_TRUE(system_->IsPointerOverGameObject(0));
    EXPECT_TRUE(system_->IsPointerOverGameObject());
    EXPECT_FALSE(system_->IsPointerOverGameObject(1));
    fixture_.rt.Step();
    EXPECT_FALSE(system_->IsPointerOverGameObject(0));
    // A finger pressed beside the UI is not over it at its lift either.
    touches.TapAt({5, 5});
    EXPECT_FALSE(system_->IsPointerOverGameObject(0));
}

TEST_F(UiEventSystemTests, AGraphicOnAHigherCanvasTakesTheTapUnlessItsGroupLetsItThrough) {
    ui::Canvas* popup = MakeCanvas("Popup", 10);
    ObjectOf(popup)->AddComponent<ui::GraphicRaycaster>();
    RectTransform* blocker = MakeRect("Blocker", ObjectOf(popup), {0, 0}, {1, 1}, {0, 0});
    ObjectOf(blocker)->AddComponent<ui::Image>();
    ScriptedTouches touches(fixture_.rt);
    touches.TapAt(centre_);
    EXPECT_EQ(clicks_, 0);
    // Gets past the frame of the lift, in which the finger would still count as over Blocker.
    fixture_.rt.Step();
    EXPECT_FALSE(system_->IsPointerOverGameObject());

    auto* group = ObjectOf(blocker)->AddComponent<ui::CanvasGroup>();
    // Raycasts now pass over Blocker, and the next graphic below it, the button, takes the tap.
    group->blocksRaycasts = false;
    touches.TapAt(centre_);
    EXPECT_EQ(clicks_, 1);
}

// What the tutorial's lift relies on: a nested canvas on a later sorting layer draws and takes
// touches above a canvas of a higher order on an earlier one.
TEST_F(UiEventSystemTests, ALaterSortingLayerComesAboveAHigherOrderOfAnEarlierLayer) {
    ASSERT_EQ(ui::SortingLayer::Layers(), (std::vector<std::string>{"Default", "UI"}));
    ui::Canvas* dim = MakeCanvas("Dim", 10);
    ObjectOf(dim)->AddComponent<ui::GraphicRaycaster>();
    ObjectOf(MakeRect("Blocker", ObjectOf(dim), {0, 0}, {1, 1}, {0, 0}))->AddComponent<ui::Image>();
    auto* lift = ObjectOf(button_)->AddComponent<ui::Canvas>();
    lift->SetOverrideSorting(true);
    lift->SetSortingOrder(1);
    // With a canvas of its own the button no longer belongs to canvas_'s raycaster, so without
    // this one it could not be hit in any of the cases.
    ObjectOf(button_)->AddComponent<ui::GraphicRaycaster>();

    // Layers are compared before orders. On "UI" the button's order 1 beats 10 because the layer
    // comes later; on "Default" the orders decide and Blocker wins. Drawing and hit testing have
    // to agree, so each case checks both.
    struct Case {
        const char* layer;
        int clicks;
        const char* drawnLast;
    };
    // An unknown layer draws as "Default": below the dim canvas's order 10.
    for (const Case& c : {Case{"UI", 1, "Ok"}, Case{"Default", 0, "Blocker"}, Case{"Nowhere", 0, "Blocker"}}) {
        SCOPED_TRACE(c.layer);
        clicks_ = 0;
        lift->SetSortingLayerName(c.layer);
        EXPECT_EQ(ui::DrawList::Build().back().name, c.drawnLast);
        ScriptedTouches(fixture_.rt).TapAt(centre_);
        EXPECT_EQ(clicks_, c.clicks);
    }

    // "Default" is put in front when the given list leaves it out. Setting a list replaces the old
    // one, so "UI" is gone after the next call.
    ui::SortingLayer::SetLayers({"UI"});
    EXPECT_EQ(ui::SortingLayer::Layers(), (std::vector<std::string>{"Default", "UI"}));
    ui::SortingLayer::SetLayers({"Default"});
    EXPECT_FALSE(ui::SortingLayer::Exists("UI"));
}

TEST_F(UiEventSystemTests, AButtonInANonInteractableGroupIsNotClicked) {
    auto* group = ObjectOf(canvas_)->AddComponent<ui::CanvasGroup>();
    // The group sits on the canvas, so the setting reaches the button through its parents.
    group->interactable = false;
    EXPECT_FALSE(button_->IsInteractable());
    ScriptedTouches(fixture_.rt).TapAt(centre_);
    EXPECT_EQ(clicks_, 0);
    // A group below that ignores its parents brings it back.
    ObjectOf(button_)->AddComponent<ui::CanvasGroup>()->ignoreParentGroups = true;
    EXPECT_TRUE(button_->IsInteractable());
}

TEST_F(UiEventSystemTests, LockedInputIsIgnoredUntilTheLastLockIsReleased) {
    ScriptedTouches touches(fixture_.rt);
    auto first = system_->AcquireInputLock();
    {
        auto second = system_->AcquireInputLock();
        EXPECT_EQ(system_->InputLockCount(), 2);
        touches.TapAt(centre_);
        EXPECT_EQ(clicks_, 0);
    }
    // The inner lock was released by its destructor at the brace, but first still holds one, so
    // this tap is ignored too.
    touches.TapAt(centre_);
    EXPECT_EQ(clicks_, 0);
    // A move hands the lock over without changing the count. The moved-from handle holds nothing,
    // so its destruction releases nothing.
    auto moved = std::move(first);
    EXPECT_FALSE(first.IsHeld());
    moved.Release();
    // Releasing twice has no further effect: the count stays at 0 instead of falling to -1, which
    // would upset later locks.
    moved.Release();
    EXPECT_EQ(system_->InputLockCount(), 0);
    touches.TapAt(centre_);
    EXPECT_EQ(clicks_, 1);
}

TEST_F(UiEventSystemTests, APressHeldThroughALockDoesNotClickWhenReleasedAfter) {
    ScriptedTouches touches(fixture_.rt);
    touches.Press(centre_);
    {
        auto lock = system_->AcquireInputLock();
        // A frame runs under the lock, and the press made before it is dropped. The release
        // afterwards therefore has nothing to complete, while a new full tap works.
        fixture_.rt.Step();
    }
    touches.Release(centre_);
    EXPECT_EQ(clicks_, 0);
    touches.TapAt(centre_);
    EXPECT_EQ(clicks_, 1);
}

TEST_F(UiEventSystemTests, ADisabledEventSystemIgnoresInput) {
    system_->SetEnabled(false);
    // With the only system disabled there is no current one. The tap made meanwhile is lost, not
    // kept for later, which is why the count after enabling is 1 and not 2.
    EXPECT_EQ(ui::EventSystem::Current(), nullptr);
    ScriptedTouches(fixture_.rt).TapAt(centre_);
    EXPECT_EQ(clicks_, 0);
    system_->SetEnabled(true);
    ScriptedTouches(fixture_.rt).TapAt(centre_);
    EXPECT_EQ(clicks_, 1);
}

TEST_F(UiEventSystemTests, ADragPastTheThresholdDragsAndDoesNotClick) {
    // The probe shares the button's object, so its list and clicks_ describe the same gesture.
    auto* probe = ObjectOf(button_)->AddComponent<Probe>();
    ScriptedTouches touches(fixture_.rt);
    // A travel of 40 px passes the drag threshold and the 6 px below does not. Once a drag has
    // begun, the lift gives "up" and "end" where a tap gives "up" and "click".
    touches.Drag(centre_, centre_ + Vector2(40, 0), 4);
    EXPECT_EQ(probe->events, (std::vector<std::string>{"enter", "down", "begin", "drag", "drag", "drag", "drag", "up",
                                                        "end", "exit"}));
    EXPECT_EQ(clicks_, 0);

    // Below the threshold it is still a tap.
    probe->events.clear();
    touches.Drag(centre_, centre_ + Vector2(6, 0), 3);
    EXPECT_EQ(probe->events, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
    EXPECT_EQ(clicks_, 1);
}

// A drop target's handler runs while the dragged object still holds its drag: what it does
// there (taking the icon) is settled before the end of the drag reads it.
TEST_F(UiEventSystemTests, ADragReleasedOverADropTargetDropsThereBeforeTheDragEnds) {
    auto* probe = ObjectOf(button_)->AddComponent<Probe>();
    const Vector2 zoneAt = centre_ + Vector2(0, 300);
    RectTransform* zone = MakeRect("Zone", ObjectOf(canvas_), {0, 0}, {0, 0}, {200, 100}, zoneAt);
    ObjectOf(zone)->AddComponent<ui::Image>();
    auto* trigger = ObjectOf(zone)->AddComponent<ui::EventTrigger>();
    Vector2 droppedAt;
    // Writes to the probe's list so that the drop can be ordered against the dragged button's own
    // "up" and "end".
    trigger->triggers.push_back({ui::EventTriggerType::Drop, [&](ui::PointerEventData& data) {
                                     probe->events.push_back("drop");
                                     droppedAt = data.position;
                                 }});
    ScriptedTouches(fixture_.rt).Drag(centre_, zoneAt, 3);
    // The finger ends 300 px away, far outside the button, yet "exit" comes last: the dragged
    // object is not left until the drag is over.
    EXPECT_EQ(probe->events, (std::vector<std::string>{"enter", "down", "begin", "drag", "drag", "drag", "up", "drop",
                                                        "end", "exit"}));
    EXPECT_EQ(droppedAt, zoneAt);

    // Released where nothing takes a drop, the drag just ends.
    probe->events.clear();
    ScriptedTouches(fixture_.rt).Drag(centre_, {5, 5}, 3);
    EXPECT_EQ(probe->events.back(), "exit");
    EXPECT_EQ(std::count(probe->events.begin(), probe->events.end(), "drop"), 0);
    EXPECT_EQ(std::count(probe->events.begin(), probe->events.end(), "end"), 1);
}

TEST_F(UiEventSystemTests, ReleasingOverAnotherObjectDoesNotClick) {
    // A threshold above the 300 px travelled keeps this from becoming a drag, so the click is
    // missing because of where the finger was lifted.
    system_->SetPixelDragThreshold(1000);
    ScriptedTouches(fixture_.rt).Drag(centre_, centre_ + Vector2(0, 300), 2);
    EXPECT_EQ(clicks_, 0);
}

TEST_F(UiEventSystemTests, MouseHoverEntersAndExitsAlongTheHierarchy) {
    // The icon covers only the middle 20 x 20 px, so a point 80 px to the side is on the button
    // but off the icon.
    RectTransform* icon = MakeRect("Icon", ObjectOf(button_), {0.5f, 0.5f}, {0.5f, 0.5f}, {20, 20});
    ObjectOf(icon)->AddComponent<ui::Image>();
    auto* outer = ObjectOf(button_)->AddComponent<Probe>();
    auto* inner = ObjectOf(icon)->AddComponent<Probe>();
    auto& input = fixture_.rt.GetRuntime().GetInput();
    input.QueueMouseMove(centre_ + Vector2(80, 0));
    fixture_.rt.Step();
    input.QueueMouseMove(centre_);
    fixture_.rt.Step();
    // The id -1 stands for the mouse, while fingers count from 0.
    EXPECT_TRUE(system_->IsPointerOverGameObject(-1));
    input.QueueMouseMove(centre_ + Vector2(80, 0));
    fixture_.rt.Step();
    input.QueueMouseMove({5, 5});
    fixture_.rt.Step();
    // Being over the icon counts as being over its parent too. The path button, icon, button,
    // outside thus gives the outer probe a single enter and a single exit, with nothing in
    // between.
    EXPECT_EQ(outer->events, (std::vector<std::string>{"enter", "exit"}));
    EXPECT_EQ(inner->events, (std::vector<std::string>{"enter", "exit"}));
    EXPECT_FALSE(system_->IsPointerOverGameObject(-1));
}

TEST_F(UiEventSystemTests, AMaskClipsHitsOnItsChildren) {
    RectTransform* viewport = MakeRect("Viewport", ObjectOf(canvas_), {0, 0}, {0, 0}, {100, 100}, {100, 100});
    // Viewport's own image takes no raycasts, so it cannot catch a tap in place of the item; the
    // mask clips all the same.
    ObjectOf(viewport)->AddComponent<ui::Image>()->SetRaycastTarget(false);
    ObjectOf(viewport)->AddComponent<ui::Mask>();
    // Placed from Viewport's corner at (50, 50), the item is centred at (150, 100) and covers 50
    // to 250 by 50 to 150. Viewport ends at 150, so (200, 75) lies on the item's cut-off part.
    ui::Button* item = MakeButton("Item", ObjectOf(viewport), {100, 50});
    int itemClicks = 0;
    item->OnClick().Add([&] { ++itemClicks; });
    ScriptedTouches touches(fixture_.rt);
    touches.TapAt({75, 75}); // inside the item, inside the viewport
    EXPECT_EQ(itemClicks, 1);
    touches.TapAt({200, 75}); // inside the item, outside the viewport
    EXPECT_EQ(itemClicks, 1);
}

TEST_F(UiEventSystemTests, TheTopMostHitComesFirstAndTheLastEnabledSystemIsCurrent) {
    ui::Button* front = MakeButton("Front", ObjectOf(canvas_), centre_);
    ui::PointerEventData data;
    data.position = centre_;
    std::vector<ui::RaycastResult> results;
    system_->RaycastAll(data, results);
    ASSERT_EQ(results.size(), 2u);
    // Both buttons share a canvas and a place; the later sibling is drawn on top and so is
    // reported first.
    EXPECT_EQ(results[0].gameObject, ObjectOf(front));
    EXPECT_EQ(results[1].gameObject, ObjectOf(button_));

    auto* second = SceneObject::Create("Second")->AddComponent<ui::EventSystem>();
    EXPECT_EQ(ui::EventSystem::Current(), second);
    second->SetEnabled(false);
    // Disabling the newest system makes the earlier one, still enabled, current again.
    EXPECT_EQ(ui::EventSystem::Current(), system_);
}

TEST_F(UiEventSystemTests, AMovedElementIsHitAtItsNewPlaceInTheNextRaycast) {
    ui::PointerEventData data;
    data.position = centre_;
    std::vector<ui::RaycastResult> results;
    system_->RaycastAll(data, results);
    ASSERT_EQ(results.size(), 1u);

    auto* rect = static_cast<RectTransform*>(button_->GetTransform());
    rect->SetAnchoredPosition({200, 300});
    // No step runs between the move and this raycast, so placements cached for a whole frame would
    // fail here. RaycastAll also replaces the old contents of results, which lets the vector be
    // reused.
    system_->RaycastAll(data, results);
    EXPECT_TRUE(results.empty());
    data.position = {200, 300};
    system_->RaycastAll(data, results);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].gameObject, ObjectOf(button_));

    // Moving the parent moves the child's world placement too.
    ObjectOf(canvas_)->GetTransform()->SetPosition(ObjectOf(canvas_)->GetTransform()->Position() + Vector3(0, 500, 0));
    system_->RaycastAll(data, results);
    EXPECT_TRUE(results.empty());
    // The button's 300 plus the parent's shift of 500.
    data.position = {200, 800};
    system_->RaycastAll(data, results);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].gameObject, ObjectOf(button_));
}

TEST_F(UiEventSystemTests, AGraphicBelowANestedCanvasIsHitByThatCanvasesRaycasterOnly) {
    // Nested without its own sorting: drawn in the parent's order, but its graphics are its own.
    ui::Canvas* nested = MakeCanvas("Nested");
    ObjectOf(nested)->GetTransform()->SetParent(ObjectOf(canvas_)->GetTransform());
    // Holder has no graphic. It puts a level between canvas and button, so the owning canvas is
    // not simply the button's parent.
    RectTransform* holder = MakeRect("Holder", ObjectOf(nested));
    ui::Button* inner = MakeButton("Inner", ObjectOf(holder), {300, 300});
    ui::PointerEventData data;
    // The overlay's world space is the screen.
    data.position = Vector2(inner->GetTransform()->Position());
    std::vector<ui::RaycastResult> results;
    system_->RaycastAll(data, results);
    // The parent's raycaster leaves this button out, and the nested canvas has none yet.
    EXPECT_TRUE(results.empty());

    auto* raycaster = ObjectOf(nested)->AddComponent<ui::GraphicRaycaster>();
    system_->RaycastAll(data, results);
    // One result and not two: the parent's raycaster does not report the button as well.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].gameObject, ObjectOf(inner));
    EXPECT_EQ(results[0].module, raycaster);
    // The parent's graphics stay with the parent's raycaster.
    data.position = centre_;
    system_->RaycastAll(data, results);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].gameObject, ObjectOf(button_));
    EXPECT_EQ(results[0].module, ObjectOf(canvas_)->GetComponent<ui::GraphicRaycaster>());
}

class UiDocumentTests : public UiTest {
protected:
    // The document names its components by type, so the types must be registered before it is
    // loaded.
    UiDocumentTests() { RegisterTypes(TypeRegistry::Global()); }
};

// Ok's bound call presses the Button on Echo, addressed as object#component. The 540 x 960
// reference gives a scale of 2 on a 1080 x 1920 screen.
constexpr const char* kScreen = R"({
  "name": "Screen",
  "components": [
    {"type": "RectTransform"},
    {"type": "Canvas", "fields": {"sortingOrder": 3}},
    {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                        "referenceResolution": {"x": 540, "y": 960}, "matchWidthOrHeight": 0.5}},
    {"type": "GraphicRaycaster"}
  ],
  "children": [
    {"name": "Ok", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": {"x": 200, "y": 100},
                                           "anchoredPosition": {"x": 0, "y": -200}}},
      {"type": "Image"},
      {"type": "Button", "fields": {"onClick": {"calls": [{"target": "Echo#Button", "operation": "Press"}]}}}
    ]},
    {"name": "Echo", "active": false, "components": [{"type": "RectTransform"}, {"type": "Button"}]}
  ]
})";

TEST_F(UiDocumentTests, AButtonFromADocumentRunsItsBoundCallsBeforeRunTimeListeners) {
    SceneObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
    const auto prototype = content::LoadDocumentText(kScreen, "Screen");
    SceneObject* screen = content::Instantiate(*prototype.Root());
    // Applies the canvas scale, on which the pixel position of the tap below depends.
    fixture_.rt.Step();

    auto* ok = screen->GetTransform()->Find("Ok")->GetComponent<ui::Button>();
    auto* echo = screen->GetTransform()->Find("Echo")->GetComponent<ui::Button>();
    ASSERT_EQ(ok->OnClickCalls().CallCount(), 1);
    std::vector<std::string> order;
    ok->OnClick().Add([&] { order.push_back("ok"); });
    echo->OnClick().Add([&] { order.push_back("echo"); });
    // Echo is inactive in the document. It has no Image, so the tap cannot hit it and its click
    // comes through Ok's bound call.
    ObjectOf(echo)->SetActive(true);

    // The canvas is scaled by 2: the button's centre is 400 px below the screen's.
    ScriptedTouches(fixture_.rt).TapAt({540, 560});
    // Ok's listener was added first, so "echo" in front shows that bound calls run ahead of
    // listeners.
    EXPECT_EQ(order, (std::vector<std::string>{"echo", "ok"}));
}

} // namespace
} // namespace engine::uitest
