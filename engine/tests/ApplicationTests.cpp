/*
 * Runs application events and the overlay inside a live scene, with frames stepped by hand.
 * Components subscribe to static events and must unsubscribe when destroyed. Overlay handlers draw
 * labels during a pass, and the tests read back what the last pass left.
 */
#include "engine/app/Application.h"
#include "engine/app/ApplicationEvents.h"
#include "engine/app/Overlay.h"
#include "engine/core/Exceptions.h"
#include "engine/runtime/Time.h"
#include "testkit/GlobalsGuard.h"
#include "testkit/SceneTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// The guard before the scene: it resets after the scene is gone.
struct ApplicationTests : ::testing::Test, testkit::GlobalsGuard, testkit::SceneFixture {};

// Hears the application from Awake to OnDestroy, as components are meant to.
class PauseListener : public Component {
public:
    // The handler uses this pointer without a null check, so it has to be set before the first
    // pause is raised.
    std::vector<std::string>* log = nullptr;

protected:
    void Awake() override {
        handler_ = ApplicationEvents::Pause().Add([this](bool paused) { log->push_back(paused ? "pause" : "resume"); });
    }
    // The handler captures this, so leaving it subscribed would let a later event call into a
    // destroyed component.
    void OnDestroy() override { ApplicationEvents::Pause().Remove(handler_); }

private:
    Action<bool>::Handler handler_;
};

TEST_F(ApplicationTests, AComponentHearsTheApplicationUntilItIsDestroyed) {
    std::vector<std::string> log;
    auto* object = SceneObject::Create("Listener");
    object->AddComponent<PauseListener>()->log = &log;

    ApplicationEvents::RaisePause(true);
    ApplicationEvents::RaisePause(false);
    Object::Destroy(object);
    // OnDestroy has to have run by the end of this step, or the pause raised next would be logged
    // as a third entry.
    rt.Step();
    ApplicationEvents::RaisePause(true);

    EXPECT_EQ(log, (std::vector<std::string>{"pause", "resume"}));
    EXPECT_TRUE(ApplicationEvents::Pause().IsEmpty());
}

TEST_F(ApplicationTests, TheOverlayKeepsOnlyTheLastFramesLabels) {
    Overlay overlay(rt.GetRuntime());
    int frame = 0;
    auto handler = overlay.OnGUI.Add([&] {
        ++frame;
        // Frame n draws n labels. After three frames a list that was never cleared would hold 1 +
        // 2 + 3 = 6, while the last pass alone gives 3.
        for (int i = 0; i < frame; ++i) {
            Overlay::Label(Rect(0, 20.0f * i, 100, 20), "line " + std::to_string(i), 12, Color::White(),
                           TextAnchor::MiddleCenter);
        }
    });

    rt.StepFrames(3);
    ASSERT_EQ(overlay.Labels().size(), 3u);
    EXPECT_EQ(overlay.Labels()[2].text, "line 2");
    EXPECT_EQ(overlay.Labels()[2].rect.y, 40.0f);
    EXPECT_EQ(overlay.PassFrame(), rt.FrameCount());

    overlay.OnGUI.Remove(handler);
    // A pass without handlers must still drop the three labels of the frame before.
    rt.Step();
    EXPECT_TRUE(overlay.Labels().empty());
}

TEST_F(ApplicationTests, ALabelOutsideAnOverlayPassIsRefused) {
    const auto draw = [] { Overlay::Label(Rect(0, 0, 10, 10), "x", 10, Color::Red(), TextAnchor::UpperLeft); };
    EXPECT_THROW(draw(), InvalidOperationException);
    {
        Overlay overlay(rt.GetRuntime());
        EXPECT_EQ(Overlay::Current(), &overlay);
        // Having a current overlay is not enough: a label is accepted only while a pass is
        // running.
        EXPECT_THROW(draw(), InvalidOperationException);
    }
    EXPECT_EQ(Overlay::Current(), nullptr);
}

// The pass runs after the components' LateUpdate, so it draws what they left this frame.
class LateWriter : public Component {
public:
    std::string text;

protected:
    void LateUpdate() override { text = "frame " + std::to_string(Time::FrameCount()); }
};

TEST_F(ApplicationTests, TheOverlayPassSeesThisFramesLateUpdate) {
    Overlay overlay(rt.GetRuntime());
    auto* writer = SceneObject::Create("Writer")->AddComponent<LateWriter>();
    overlay.OnGUI += [&] { Overlay::Label(Rect(), writer->text, 10, Color::White(), TextAnchor::UpperLeft); };

    rt.StepFrames(2);
    ASSERT_EQ(overlay.Labels().size(), 1u);
    // If the pass ran before LateUpdate, the label would still carry the previous frame's number.
    EXPECT_EQ(overlay.Labels()[0].text, "frame " + std::to_string(rt.FrameCount()));
}

} // namespace
} // namespace engine
