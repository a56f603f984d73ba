/*
 * Sets a simulated screen size, safe area or device orientation and checks how the UI is fitted to
 * it: the match value of a scaler, the anchors of a panel and the z angle of a turned panel.
 * Screen and device state are global, so each test sets the values it relies on, and the
 * components read them when they wake or on a later step. The rotation tests involve two parts: a
 * watcher that polls the device and a rotator that turns its listed objects when the watcher's
 * state changes.
 */
#include "engine/app/Application.h"
#include "testkit/LogCapture.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "testkit/UiTestSupport.h"
#include "engine/ui/CanvasScaler.h"
#include "foundation/app/DetectRotateOrientation.h"
#include "screens/widgets/RotateUIFollowOrientation.h"
#include "screens/widgets/SafeArea.h"
#include "screens/widgets/ScaleScreenRatio.h"

#include <gtest/gtest.h>

#include <string>

namespace screens {
namespace {

using engine::DeviceOrientation;
using engine::Screen;
using engine::SceneObject;
using engine::Vector2;

class WidgetScreenFitTests : public testkit::UiTest {
protected:
    // A panel under a canvas with a SafeArea woken after its settings are made.
    SafeArea* MakeSafeArea(bool conformX, bool conformY) {
        engine::RectTransform* rect = MakeRect("Panel", ObjectOf(MakeCanvas()), {0, 0}, {1, 1}, {0, 0});
        SceneObject* object = rect->GetSceneObject();
        // On an active object the area could be applied with the default flags before the two
        // below are set.
        object->SetActive(false);
        auto* safeArea = object->AddComponent<SafeArea>();
        safeArea->conformX = conformX;
        safeArea->conformY = conformY;
        object->SetActive(true);
        return safeArea;
    }
};

// The anchors come from divisions such as 100 / 2400, which a float cannot hold exactly, so they
// are compared within a tolerance.
void ExpectAnchors(const engine::RectTransform& rect, Vector2 min, Vector2 max) {
    EXPECT_NEAR(rect.AnchorMin().x, min.x, 1e-4f);
    EXPECT_NEAR(rect.AnchorMin().y, min.y, 1e-4f);
    EXPECT_NEAR(rect.AnchorMax().x, max.x, 1e-4f);
    EXPECT_NEAR(rect.AnchorMax().y, max.y, 1e-4f);
}

// The ratio is width / height, held against 0.56 in portrait and 1.8 in landscape. At or above the
// limit the scaler matches the height (1), below it the width (0).
TEST_F(WidgetScreenFitTests, ScaleScreenRatioMatchesHeightFromTheStandardRatioOfTheOrientation) {
    const struct {
        int width, height;
        float match;
    } cases[] = {
        {1080, 1920, 1.0f}, // 0.5625 >= 0.56
        {1080, 2400, 0.0f}, // 0.45
        {1920, 1080, 0.0f}, // 1.78 < 1.8
        {2400, 1080, 1.0f}, // 2.22
        {1120, 2000, 1.0f}, // exactly 0.56 matches height
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::SetResolution(c.width, c.height);
        SceneObject* object = ObjectOf(MakeCanvas());
        auto* scaler = object->AddComponent<engine::ui::CanvasScaler>();
        // 0.5 is neither of the expected results, so a component that did nothing would fail every
        // case.
        scaler->matchWidthOrHeight = 0.5f;
        object->AddComponent<ScaleScreenRatio>();
        EXPECT_EQ(scaler->matchWidthOrHeight, c.match);
        // Chosen once: a later rotation is not followed.
        Screen::SetResolution(c.height, c.width);
        // Swapping the sides would choose the opposite value in each case, so an unchanged match
        // proves that the step did not choose again. For example, 1120x2000 gives 1, but 2000x1120
        // is about 1.79, below 1.8, and would give 0.
        fixture_.rt.Step();
        EXPECT_EQ(scaler->matchWidthOrHeight, c.match);
    }
}

// The area covers y from 100 to 100 + 2200 = 2300 of 2400, about 0.042 to 0.958, and the full
// width. An axis that is not conformed to gets the whole range from 0 to 1.
TEST_F(WidgetScreenFitTests, SafeAreaAnchorsThePanelToTheAreaOnTheAxesItConformsTo) {
    const struct {
        bool conformX, conformY;
        Vector2 min, max;
    } cases[] = {
        {true, true, {0.0f, 100.0f / 2400.0f}, {1.0f, 2300.0f / 2400.0f}},
        {true, false, {0.0f, 0.0f}, {1.0f, 1.0f}},
    };
    Screen::SetResolution(1080, 2400);
    Screen::SetSafeArea({0, 100, 1080, 2200});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.conformY ? "conformY" : "not conformY");
        SafeArea* safeArea = MakeSafeArea(c.conformX, c.conformY);
        ExpectAnchors(*safeArea->Panel(), c.min, c.max);
        // The area is remembered in pixels as the screen gave it, even when one axis is ignored.
        EXPECT_EQ(safeArea->LastSafeArea(), engine::Rect(0, 100, 1080, 2200));
    }
    // On x: a notch on the left side of a landscape screen.
    Screen::SetResolution(2400, 1080);
    // 120 / 2400 = 0.05 on the left, and 120 + 2280 = 2400 reaches the right edge. With conformX
    // off, the second panel ignores the notch.
    Screen::SetSafeArea({120, 0, 2280, 1080});
    ExpectAnchors(*MakeSafeArea(true, true)->Panel(), {0.05f, 0.0f}, {1.0f, 1.0f});
    ExpectAnchors(*MakeSafeArea(false, true)->Panel(), {0.0f, 0.0f}, {1.0f, 1.0f});
}

TEST_F(WidgetScreenFitTests, SafeAreaIsAppliedOncePerChange) {
    Screen::SetResolution(1080, 2400);
    Screen::SetSafeArea({0, 100, 1080, 2200});
    SafeArea* safeArea = MakeSafeArea(true, true);
    engine::RectTransform* panel = safeArea->Panel();
    // Moved by someone else: the unchanged area is not applied again.
    panel->SetAnchorMin({0.2f, 0.2f});
    panel->SetAnchorMax({0.8f, 0.8f});
    fixture_.rt.StepFrames(3);
    ExpectAnchors(*panel, {0.2f, 0.2f}, {0.8f, 0.8f});
    // The top stays at 2300 but the bottom moves from 100 to 0. That is a change, so the next step
    // replaces the anchors set by hand above.
    Screen::SetSafeArea({0, 0, 1080, 2300});
    fixture_.rt.Step();
    ExpectAnchors(*panel, {0.0f, 0.0f}, {1.0f, 2300.0f / 2400.0f});
}

TEST_F(WidgetScreenFitTests, SafeAreaWithoutARectTransformLogsAndDestroysItsObject) {
    SceneObject* object = SceneObject::Create("PlainObject");
    // The reference reads as false once the object is destroyed, while the raw pointer would
    // dangle and could not be tested.
    engine::Ref<SceneObject> ref(object);
    object->AddComponent<SafeArea>();
    const auto errors = fixture_.rt.Log().Entries(engine::LogSeverity::Error);
    // Stops the test here if the count is wrong, because the lines below index the first entry.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find("RectTransform"), std::string::npos);
    EXPECT_NE(errors[0].message.find("PlainObject"), std::string::npos);
    fixture_.rt.Step();
    EXPECT_FALSE(ref);
}

// Sets up a watcher, a panel and a rotator that lists the panel. The list is filled before the
// first step, so the first orientation heard already applies to the panel.
class WidgetRotateTests : public WidgetScreenFitTests {
protected:
    void SetUp() override {
        SceneObject* watcherObject = SceneObject::Create("Orientation");
        watcher = watcherObject->AddComponent<foundation::DetectRotateOrientation>();
        panel = MakeRect("Panel", ObjectOf(MakeCanvas()))->GetSceneObject();
        auto* host = SceneObject::Create("Rotator");
        rotator = host->AddComponent<RotateUIFollowOrientation>();
        rotator->listObjects.emplace_back(panel);
        fixture_.rt.Step(); // started: the current (portrait) orientation is heard at once
    }
    // An angle of -90 may be read back as 270. The tests therefore compare through DeltaAngle,
    // which takes the shortest way round and gives 0 for that pair.
    float Z() const { return panel->GetTransform()->LocalEulerAngles().z; }

    foundation::DetectRotateOrientation* watcher = nullptr;
    RotateUIFollowOrientation* rotator = nullptr;
    SceneObject* panel = nullptr;
};

TEST_F(WidgetRotateTests, LandscapeLeftTurnsToMinus90InHalfASecondAndPortraitBackTo0) {
    // The device turns with it: the watcher's next poll would otherwise set the state back.
    engine::Application::SetDeviceOrientation(DeviceOrientation::LandscapeLeft);
    // The call also sets the watcher's state, so State shows the new orientation before any poll
    // has run.
    rotator->RotateScreen(DeviceOrientation::LandscapeLeft);
    EXPECT_EQ(watcher->State(), DeviceOrientation::LandscapeLeft);
    // Half of the 0.5 s turn, so the panel must still be more than one degree from its goal; the
    // second quarter second completes it.
    fixture_.rt.Step(0.25f);
    EXPECT_GT(std::abs(engine::Mathf::DeltaAngle(-90.0f, Z())), 1.0f) << "still turning: " << Z();
    fixture_.rt.Step(0.25f);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(-90.0f, Z()), 0.0f, 1e-3f);

    engine::Application::SetDeviceOrientation(DeviceOrientation::Portrait);
    rotator->RotateScreen(DeviceOrientation::Portrait);
    fixture_.rt.StepFrames(2, 0.25f);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0.0f, Z()), 0.0f, 1e-3f);
}

// Each case starts from the angle the previous one left. FaceUp and Unknown both turn back to 0,
// and LandscapeLeft comes before each of them so that the 0 is reached from -90 and is not simply
// left over.
TEST_F(WidgetRotateTests, FollowsTheDeviceThroughTheWatcher) {
    const struct {
        DeviceOrientation orientation;
        float z;
    } cases[] = {
        {DeviceOrientation::LandscapeRight, 90.0f}, {DeviceOrientation::PortraitUpsideDown, 180.0f},
        {DeviceOrientation::LandscapeLeft, -90.0f}, {DeviceOrientation::FaceUp, 0.0f},
        {DeviceOrientation::LandscapeLeft, -90.0f}, {DeviceOrientation::Unknown, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(engine::ToString(c.orientation)));
        engine::Application::SetDeviceOrientation(c.orientation);
        // The watcher polls every 0.1 s; the turn then takes 0.5 s.
        fixture_.rt.StepFrames(8, 0.1f);
        EXPECT_NEAR(engine::Mathf::DeltaAngle(c.z, Z()), 0.0f, 1e-3f);
    }
}

// The rotator's list still holds an entry for the destroyed panel, and turning must pass over it
// without an error or an exception.
TEST_F(WidgetRotateTests, AListedObjectDestroyedIsSkipped) {
    engine::Object::Destroy(panel);
    fixture_.rt.Step();
    rotator->RotateScreen(DeviceOrientation::LandscapeRight);
    // 0.75 s outlasts the 0.5 s turn, so a failure in the middle of it would reach the log as
    // well.
    fixture_.rt.StepFrames(3, 0.25f);
    EXPECT_TRUE(fixture_.rt.Log().Entries(engine::LogSeverity::Error).empty());
    EXPECT_TRUE(fixture_.rt.Log().Entries(engine::LogSeverity::Exception).empty());
}

} // namespace
} // namespace screens
