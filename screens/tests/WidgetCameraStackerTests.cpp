/*
 * Checks how camera stackers gather into one shared, ordered list: overlays are made, a base
 * collects them, and the list is read back as names. The base and the list are static state of
 * CameraStacker, which is why a globals guard surrounds each test. The order of the Make calls is
 * part of each test, because it decides ties between equal orders and which base is the current
 * one.
 */
#include "testkit/LogCapture.h"
#include "engine/scene/Camera.h"
#include "testkit/GlobalsGuard.h"
#include "testkit/SceneTestSupport.h"
#include "screens/widgets/CameraStacker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace screens {
namespace {

using engine::SceneObject;

class WidgetCameraStackerTests : public ::testing::Test {
protected:
    CameraStacker* Make(const std::string& name, bool isBase, int order, bool withCamera = true) {
        SceneObject* object = SceneObject::Create(name);
        // Kept inactive until the fields are set, so the stacker is first enabled with its role
        // and order already known.
        object->SetActive(false);
        if (withCamera) object->AddComponent<engine::Camera>();
        auto* stacker = object->AddComponent<CameraStacker>();
        stacker->isBaseCameraStack = isBase;
        stacker->orderInCameraStack = order;
        object->SetActive(true);
        return stacker;
    }

    static std::vector<std::string> Stack() {
        std::vector<std::string> names;
        for (const auto& stacker : CameraStacker::CameraStackers()) {
            // An entry whose object was destroyed reads as false, so it is shown by a marker
            // instead of calling Name on it.
            names.push_back(stacker ? stacker->Name() : "<destroyed>");
        }
        return names;
    }

    std::size_t Count(engine::LogSeverity severity, const std::string& text) {
        return fixture.rt.Log().Count(severity, text);
    }

    testkit::GlobalsGuard globals; // first: resets before the scene is made and after it is gone
    testkit::SceneFixture fixture;
};

// Overlays made without a base stay out of the list until the base is enabled and collects them.
// OneA and OneB share order 1 and keep the order they were made in; NoCamera is left out, although
// its order 0 would put it first.
TEST_F(WidgetCameraStackerTests, TheBaseOrdersTheOverlaysByTheirOrderStably) {
    Make("Three", false, 3);
    Make("OneA", false, 1);
    Make("NoCamera", false, 0, false);
    Make("Two", false, 2);
    Make("OneB", false, 1);
    EXPECT_TRUE(Stack().empty()) << "no base yet";
    CameraStacker* base = Make("Base", true, 0);
    EXPECT_EQ(CameraStacker::BaseCamera(), base);
    EXPECT_EQ(base->CurCamera(), base->GetComponent<engine::Camera>());
    EXPECT_EQ(Stack(), (std::vector<std::string>{"OneA", "OneB", "Two", "Three"}));

    // Enabled after the base: added in order; again: ignored.
    CameraStacker* late = Make("Zero", false, 0);
    // Same order as Two, so it goes in behind it.
    Make("TwoB", false, 2);
    late->SetEnabled(false);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Zero", "OneA", "OneB", "Two", "TwoB", "Three"}))
        << "a disabled overlay stays in the list";
    late->SetEnabled(true);
    EXPECT_EQ(Stack().size(), 6u);
    // Rebuilding drops the disabled and keeps the rest.
    late->SetEnabled(false);
    base->RebuildCameraStack();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"OneA", "OneB", "Two", "TwoB", "Three"}));
    EXPECT_EQ(Count(engine::LogSeverity::Error, ""), 0u);
}

TEST_F(WidgetCameraStackerTests, ASecondBaseWarnsAndTakesOver) {
    Make("Overlay", false, 0);
    CameraStacker* first = Make("First", true, 0);
    EXPECT_EQ(Count(engine::LogSeverity::Warning, "Have 2 camera base on scene"), 0u);
    // The new base becomes the registered one, and the first, still enabled, is collected like an
    // overlay. Both entries have order 0, so Overlay, made earlier, stays in front.
    CameraStacker* second = Make("Second", true, 0);
    EXPECT_EQ(Count(engine::LogSeverity::Warning, "Have 2 camera base on scene"), 1u);
    EXPECT_EQ(CameraStacker::BaseCamera(), second);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Overlay", "First"}));
    // Disabling the base that is no longer registered changes nothing.
    first->SetEnabled(false);
    EXPECT_EQ(CameraStacker::BaseCamera(), second);
    // Disabling the registered base clears both the base and the list.
    second->SetEnabled(false);
    EXPECT_EQ(CameraStacker::BaseCamera(), nullptr);
    EXPECT_TRUE(Stack().empty());
}

TEST_F(WidgetCameraStackerTests, OnlyTheBaseUpdatesTheStack) {
    CameraStacker* overlay = Make("Overlay", false, 0);
    CameraStacker* other = Make("Other", false, 1);
    Make("Base", true, 0);
    // Each of these three calls on an overlay logs one error and leaves the list as it was, which
    // gives the count of 3.
    overlay->RebuildCameraStack();
    overlay->AddCameraStack(other);
    overlay->ApplyCameraStack();
    EXPECT_EQ(Count(engine::LogSeverity::Error, "Camera stack should be updated by the base camera!"), 3u);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Overlay", "Other"}));
}

TEST_F(WidgetCameraStackerTests, ADestroyedBaseIsForgottenAndADestroyedOverlayReadsAsGone) {
    CameraStacker* overlay = Make("Overlay", false, 0);
    Make("Kept", false, 1);
    CameraStacker* base = Make("Base", true, 0);
    engine::Object::Destroy(overlay->GetSceneObject());
    fixture.rt.Step();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"<destroyed>", "Kept"}));
    // Adding sorts the list again, and destroyed entries go behind the living ones, even behind
    // Late with its order of 5.
    base->AddCameraStack(Make("Late", false, 5));
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Kept", "Late", "<destroyed>"}));
    engine::Object::Destroy(base->GetSceneObject());
    fixture.rt.Step();
    EXPECT_EQ(CameraStacker::BaseCamera(), nullptr);
    EXPECT_TRUE(Stack().empty());
}

} // namespace
} // namespace screens
