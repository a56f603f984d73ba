#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "foundation/signals/SignalBus.h"
#include "services/analytics/AnalyticServiceInstaller.h"
#include "services/analytics/AnalyticSignals.h"
#include "services/analytics/CoreEvents.h"
#include "services/analytics/IAnalyticServices.h"
#include "services/session/SessionController.h"
#include "services/session/UnScaleInGameStopWatchManager.h"
#include "testkit/ProjectScopeFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace services {
namespace {

struct Launch {
    std::string kind;
    std::string installId;
    bool firstLaunch;
};

// The analytics installer in the project scope on a scene manager, as the game builds it.
class AnalyticServiceInstallerTests : public testkit::ProjectScopeFixture {
protected:
    // One run of the game: builds the scope, lets the engine run its objects, starts analytics,
    // and returns the launch events in the order they were delivered.
    std::vector<Launch> Run() {
        auto project = BuildProject(
            [](engine::di::ContainerBuilder& builder) { AnalyticServiceInstaller::RegisterAnalyticService(builder); });
        std::vector<Launch> launches;
        auto subscription = project->Resolve<foundation::SignalBus>()->SubscribeScoped<EventTrackedSignal>(
            foundation::SignalBus::Callback<EventTrackedSignal>([&](const EventTrackedSignal& signal) {
                if (auto started = std::dynamic_pointer_cast<const SessionStarted>(signal.TrackedEvent)) {
                    launches.push_back({"SessionStarted", started->InstallId, started->FirstLaunch});
                } else if (auto launched = std::dynamic_pointer_cast<const GameLaunched>(signal.TrackedEvent)) {
                    launches.push_back({"GameLaunched", launched->InstallId, launched->FirstLaunch});
                }
            }));
        runtime.Step(); // the session controller's first frame: the first session starts
        project->Resolve<IAnalyticServices>()->Start();
        project->Dispose();
        for (auto* name : {"SessionController", "UnScaleInGameStopWatchManager"}) {
            if (auto* object = engine::SceneObject::Find(name)) engine::Object::DestroyImmediate(object);
        }
        return launches;
    }

    engine::SceneManager scenes{runtime.GetRuntime()};
};

TEST_F(AnalyticServiceInstallerTests, TheFirstRunMarksOneLaunchEventAndTheSecondNone) {
    const auto first = Run();
    ASSERT_EQ(first.size(), 2u);
    // The session starts on the first frame, before the game's handler starts analytics: its event
    // is built first, so it carries the first launch, and is released first.
    EXPECT_EQ(first[0].kind, "SessionStarted");
    EXPECT_TRUE(first[0].firstLaunch);
    EXPECT_EQ(first[1].kind, "GameLaunched");
    EXPECT_FALSE(first[1].firstLaunch);
    EXPECT_EQ(first[0].installId, first[1].installId);
    EXPECT_EQ(first[0].installId, preferences->GetString("sdk.install_id"));
    const std::string date = preferences->GetString("sdk.install_date");

    const auto second = Run();
    ASSERT_EQ(second.size(), 2u);
    for (const auto& launch : second) {
        EXPECT_EQ(launch.installId, first[0].installId) << launch.kind;
        EXPECT_FALSE(launch.firstLaunch) << launch.kind;
    }
    EXPECT_EQ(preferences->GetString("sdk.install_date"), date);
}

TEST_F(AnalyticServiceInstallerTests, TheSessionAndStopWatchObjectsOutliveASceneLoad) {
    auto project = BuildProject(
        [](engine::di::ContainerBuilder& builder) { AnalyticServiceInstaller::RegisterAnalyticService(builder); });
    auto stopWatches = project->Resolve<UnScaleInGameStopWatchManager>();
    auto session = project->Resolve<SessionController>();
    scenes.RegisterScene("Level", [](engine::Scene&) {});
    scenes.LoadScene("Level");
    ASSERT_NE(engine::SceneObject::Find("SessionController"), nullptr);
    ASSERT_NE(engine::SceneObject::Find("UnScaleInGameStopWatchManager"), nullptr);
    EXPECT_EQ(session->GetSceneObject()->GetScene(), &scenes.DontDestroyOnLoadScene());
    EXPECT_EQ(stopWatches->GetSceneObject()->GetScene(), &scenes.DontDestroyOnLoadScene());
    project->Dispose();
}

} // namespace
} // namespace services
