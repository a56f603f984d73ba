#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "testkit/GlobalsGuard.h"
#include "testkit/ScriptedTouches.h"
#include "testkit/TestRuntime.h"
#include "foundation/app/SwipeManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace foundation {
namespace {

using engine::Vector2;

class SwipeManagerTest : public ::testing::Test {
protected:
    SwipeManagerTest() { engine::Screen::SetDpi(160.0f); }

    SwipeManager& Make(bool eightDirections = false) {
        auto* object = engine::SceneObject::Create("Swipe");
        auto* manager = object->AddComponent<SwipeManager>();
        manager->useEightDirections = eightDirections;
        return *manager;
    }

    // Swipes by `delta` pixels and returns what the handlers heard.
    std::vector<Swipe> SwipeBy(Vector2 delta) {
        std::vector<Swipe> heard;
        auto handler = SwipeManager::AddOnSwipeDetected([&](Swipe swipe, Vector2) { heard.push_back(swipe); });
        touches.Swipe({500, 500}, delta);
        SwipeManager::RemoveOnSwipeDetected(handler);
        return heard;
    }

    testkit::GlobalsGuard globals; // first: resets before the runtime is made and after it is gone
    testkit::TestRuntime runtime;
    engine::SceneManager scenes{runtime.GetRuntime()};
    testkit::ScriptedTouches touches{runtime};
};

Vector2 AtAngle(float degrees, float length) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return {std::cos(radians) * length, std::sin(radians) * length};
}

TEST_F(SwipeManagerTest, DirectionsByLengthAngleAndMode) {
    const struct {
        bool eight;
        Vector2 delta;
        std::vector<Swipe> heard;
    } cases[] = {
        // 160 dpi is about 63 dots per centimetre: 20 pixels are under 0.5 cm.
        {false, {20, 0}, {}},
        {false, {100, 0}, {Swipe::Right}},
        {false, {0, -100}, {Swipe::Down}},
        {false, {-100, 0}, {Swipe::Left}},
        // Four directions never report a diagonal.
        {false, AtAngle(45.0f, 200.0f), {Swipe::Up}},
        {true, AtAngle(60.0f, 200.0f), {Swipe::UpRight}},
        {true, AtAngle(80.0f, 200.0f), {Swipe::Up}},
        {true, AtAngle(-135.0f, 200.0f), {Swipe::DownLeft}},
    };
    for (const auto& c : cases) {
        SwipeManager::ResetShared();
        auto& manager = Make(c.eight);
        EXPECT_EQ(SwipeBy(c.delta), c.heard) << c.delta.x << "," << c.delta.y << " eight=" << c.eight;
        engine::Object::DestroyImmediate(manager.GetSceneObject());
    }
}

TEST_F(SwipeManagerTest, AskingTwiceInTheSwipesFrameNotifiesOnce) {
    Make();
    int heard = 0;
    SwipeManager::AddOnSwipeDetected([&](Swipe, Vector2) { ++heard; });
    touches.Press({100, 100});
    runtime.GetRuntime().GetInput().QueueTouchUp(0, {0, 100});
    // The frame of the lift: the manager's own detection runs in Update, then the questions.
    bool left = false;
    bool leftAgain = false;
    auto probe = runtime.GetRuntime().AddPhaseHandler(engine::FramePhase::LateUpdate, [&] {
        left = SwipeManager::IsSwipingLeft();
        leftAgain = SwipeManager::IsSwipingLeft();
    });
    runtime.Step();
    EXPECT_TRUE(left);
    EXPECT_TRUE(leftAgain);
    EXPECT_EQ(heard, 1);
    // In the next frame, without input, the direction clears.
    probe = {};
    runtime.Step();
    EXPECT_FALSE(SwipeManager::IsSwipingLeft());
    EXPECT_FALSE(SwipeManager::IsSwiping());
}

TEST_F(SwipeManagerTest, MouseSwipesWhenNoTouchAndZeroDpiCountsAsSeventyTwo) {
    engine::Screen::SetDpi(0.0f);
    Make();
    std::vector<std::pair<Swipe, Vector2>> heard;
    SwipeManager::AddOnSwipeDetected([&](Swipe swipe, Vector2 velocity) { heard.emplace_back(swipe, velocity); });
    auto& input = runtime.GetRuntime().GetInput();
    input.QueueMouseMove({0, 0});
    input.QueueMouseButton(0, true);
    runtime.Step();
    // 72 dpi is about 28 dots per centimetre: 20 pixels are 0.7 cm.
    input.QueueMouseMove({0, 20});
    input.QueueMouseButton(0, false);
    runtime.Step();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, Swipe::Up);
    // Velocity: the swipe in pixels times its duration (one frame).
    EXPECT_NEAR(heard[0].second.y, 20.0f * testkit::TestRuntime::kFrame, 1e-4f);
}

TEST_F(SwipeManagerTest, TheManagerMadeLastGivesTheSettings) {
    auto& first = Make(false);
    Make(true);
    (void)first;
    EXPECT_EQ(SwipeBy(AtAngle(60.0f, 200.0f)), std::vector<Swipe>{Swipe::UpRight});
}

} // namespace
} // namespace foundation
