/*
 * Tests how a SessionController turns focus, pause and frame steps into analytics events. The
 * fixture puts the controller on a scene object, hands it a recorder as its analytics service and
 * runs one frame, so a test begins with a SessionStarted already recorded. Two kinds of time are
 * then driven apart: SetNow moves the UTC clock that measures time away, while StepFrames runs the
 * frames that drive the heartbeat. Tests clear the recorded names before acting so that they can
 * compare exact results.
 */
#include "engine/app/ApplicationEvents.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "services/analytics/CoreEvents.h"
#include "services/analytics/IAnalyticServices.h"
#include "services/session/DeviceInfo.h"
#include "services/session/SessionController.h"
#include "testkit/ProjectScopeFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

namespace services {
namespace {

// Records what is tracked, by event kind.
class RecordingAnalytics : public IAnalyticServices {
public:
    UserProperties& GetUserProperties() override { throw std::logic_error("not used by sessions"); }
    void Start() override {}
    void Track(std::shared_ptr<const IEvent> trackedEvent) override {
        if (auto started = std::dynamic_pointer_cast<const SessionStarted>(trackedEvent)) {
            names.push_back("SessionStarted");
            sessions.push_back(*started);
        } else if (std::dynamic_pointer_cast<const Heartbeat>(trackedEvent)) {
            names.push_back("Heartbeat");
        } else if (std::dynamic_pointer_cast<const FocusIn>(trackedEvent)) {
            names.push_back("FocusIn");
        } else if (std::dynamic_pointer_cast<const FocusOut>(trackedEvent)) {
            names.push_back("FocusOut");
        } else {
            // Unexpected kinds are still recorded, so a comparison of the whole list fails when
            // something extra is tracked.
            names.push_back("other");
        }
    }
    int Count(const std::string& name) const { return static_cast<int>(std::count(names.begin(), names.end(), name)); }

    std::vector<std::string> names;
    std::vector<SessionStarted> sessions;
};

class SessionControllerTests : public testkit::ProjectScopeFixture {
protected:
    SessionControllerTests() {
        // The clock and the collaborators have to be in place before the step, because that frame
        // already tracks the first session.
        runtime.SetUtcNow(start);
        controller->Construct(analytics, std::make_shared<DeviceInfo>(preferences));
        runtime.Step(); // the engine runs the component: the first session starts
    }
    void SetNow(std::chrono::milliseconds sinceStart) { runtime.SetUtcNow(start + sinceStart); }

    const std::chrono::system_clock::time_point start{std::chrono::milliseconds(1'700'000'000'000)};
    // Members are initialised in declaration order, so the scene manager exists by the time the
    // controller's initialiser creates its scene object.
    engine::SceneManager scenes{runtime.GetRuntime()};
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    SessionController* controller =
        engine::SceneObject::Create("Session")->AddComponent<SessionController>();
};

TEST_F(SessionControllerTests, TheFirstRunStartsASessionWithTheInstallIdentity) {
    ASSERT_EQ(analytics->names, std::vector<std::string>{"SessionStarted"});
    EXPECT_TRUE(analytics->sessions[0].FirstLaunch);
    EXPECT_EQ(analytics->sessions[0].InstallId, preferences->GetString(DeviceInfo::InstallIdKey, ""));
    ASSERT_EQ(controller->SessionId().size(), 32u);
    EXPECT_EQ(controller->SessionId().find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST_F(SessionControllerTests, TheTimeAwayDecidesBetweenFocusInAndANewSession) {
    struct Case {
        std::chrono::milliseconds away;
        const char* tracked;
    };
    // Ten minutes away (600000 ms) still resumes the session, and one millisecond more starts a
    // new one. A clock set back, here by 1 ms, also starts a new session.
    for (const Case& c : std::vector<Case>{{std::chrono::milliseconds(600000), "FocusIn"},
                                           {std::chrono::milliseconds(600001), "SessionStarted"},
                                           {std::chrono::milliseconds(-1), "SessionStarted"},
                                           {std::chrono::milliseconds(0), "FocusIn"}}) {
        const std::string sessionBefore = controller->SessionId();
        analytics->names.clear();
        // Focus is lost at the same hour in each round, so the clock jumps back between rounds and
        // just the gap varies.
        SetNow(std::chrono::hours(1));
        engine::ApplicationEvents::RaiseFocus(false);
        SetNow(std::chrono::hours(1) + c.away);
        engine::ApplicationEvents::RaiseFocus(true);
        EXPECT_EQ(analytics->names, (std::vector<std::string>{"FocusOut", c.tracked})) << c.away.count();
        EXPECT_EQ(controller->SessionId() != sessionBefore, std::string(c.tracked) == "SessionStarted")
            << c.away.count();
    }
    // The names were cleared but the sessions were not, so the last entry is the session started
    // by the -1 ms case.
    EXPECT_FALSE(analytics->sessions.back().FirstLaunch);
}

TEST_F(SessionControllerTests, AFocusGainWithoutALossTracksNothing) {
    analytics->names.clear();
    engine::ApplicationEvents::RaiseFocus(true);
    EXPECT_TRUE(analytics->names.empty());
}

TEST_F(SessionControllerTests, OneHeartbeatEvery30SecondsAfterNewSessions) {
    for (int i = 0; i < 3; ++i) {
        SetNow(std::chrono::hours(i + 1));
        engine::ApplicationEvents::RaiseFocus(false);
        SetNow(std::chrono::hours(i + 2));
        engine::ApplicationEvents::RaiseFocus(true);
    }
    // One session from the fixture plus one for each of the three hour-long absences.
    ASSERT_EQ(analytics->Count("SessionStarted"), 4);
    analytics->names.clear();
    // 90 s at one beat per 30 s gives 3. If the four sessions each kept a heartbeat running, the
    // count would be 12.
    runtime.StepFrames(900, 0.1f); // 90 s
    EXPECT_EQ(analytics->Count("Heartbeat"), 3);
}

TEST_F(SessionControllerTests, APausedApplicationRunsNoHeartbeat) {
    analytics->names.clear();
    engine::ApplicationEvents::RaisePause(true);
    runtime.StepFrames(600, 0.1f);
    EXPECT_EQ(analytics->Count("Heartbeat"), 0);
    engine::ApplicationEvents::RaisePause(false);
    // 31 s after resuming give one beat, so the paused minute before it is not made up.
    runtime.StepFrames(310, 0.1f);
    EXPECT_EQ(analytics->Count("Heartbeat"), 1);
}

TEST_F(SessionControllerTests, DisposingEndsTheHeartbeatAndTheFocusReports) {
    controller->Dispose();
    // Cleared after Dispose, so the check covers what follows it: 60 s of frames and a focus loss.
    analytics->names.clear();
    runtime.StepFrames(600, 0.1f);
    engine::ApplicationEvents::RaiseFocus(false);
    EXPECT_TRUE(analytics->names.empty());
}

} // namespace
} // namespace services
