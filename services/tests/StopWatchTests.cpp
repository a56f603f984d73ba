/*
 * Checks that stopwatches handed out by one manager measure real play time in milliseconds. Frames
 * of a chosen length advance them, pause and resume arrive as application events, and Stop returns
 * the time so far. The scene manager is declared first because the stopwatch manager's scene
 * object is created after it.
 */
#include "engine/app/ApplicationEvents.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "services/session/UnScaleInGameStopWatchManager.h"
#include "testkit/ProjectScopeFixture.h"

#include <gtest/gtest.h>

namespace services {
namespace {

class StopWatchTests : public testkit::ProjectScopeFixture {
protected:
    // Steps one frame of exactly `seconds` of real time.
    void Play(float seconds) { runtime.Step(seconds); }

    engine::SceneManager scenes{runtime.GetRuntime()};
    UnScaleInGameStopWatchManager* manager =
        engine::SceneObject::Create("StopWatches")->AddComponent<UnScaleInGameStopWatchManager>();
};

TEST_F(StopWatchTests, TimeWhileTheApplicationIsPausedIsNotCounted) {
    auto stopWatch = manager->StartNew();
    Play(1.0f);
    engine::ApplicationEvents::RaisePause(true);
    Play(5.0f);
    engine::ApplicationEvents::RaisePause(false);
    Play(1.0f);
    // 1 s before and 1 s after the pause make 2000 ms; the 5 s frame between them is dropped.
    EXPECT_EQ(manager->Stop(stopWatch), 2000);
}

TEST_F(StopWatchTests, TheGamesTimeScaleDoesNotSlowIt) {
    runtime.SetTimeScale(0.0f);
    auto stopWatch = manager->StartNew();
    Play(0.25f);
    EXPECT_EQ(manager->Stop(stopWatch), 250);
}

TEST_F(StopWatchTests, AStopWatchStoppedTwiceIsPooledOnceAndStartsFromZeroWhenHandedOutAgain) {
    auto stopWatch = manager->StartNew();
    Play(0.5f);
    EXPECT_EQ(manager->Stop(stopWatch), 500);
    Play(0.5f);
    EXPECT_EQ(manager->Stop(stopWatch), 500);

    auto first = manager->StartNew();
    auto second = manager->StartNew();
    EXPECT_EQ(first, stopWatch);
    // Pooling the object twice would hand the same one to both callers.
    EXPECT_NE(first, second);
    Play(0.25f);
    // 250 and not 750: the 500 ms of its earlier use are gone.
    EXPECT_EQ(first->GetTime(), 250);
    EXPECT_EQ(manager->Stop(second), 250);
}

TEST_F(StopWatchTests, AStoppedStopWatchIsNotResumedByTheApplication) {
    auto stopWatch = manager->StartNew();
    Play(0.5f);
    engine::ApplicationEvents::RaisePause(true);
    EXPECT_EQ(manager->Stop(stopWatch), 500);
    engine::ApplicationEvents::RaisePause(false);
    Play(1.0f);
    EXPECT_EQ(stopWatch->GetTime(), 500);
}

} // namespace
} // namespace services
