/*
 * Checks how the application services react when the application pauses, resumes, quits, turns or
 * draws frames. The pause and quit tests build a project scope under a root scene object, raise an
 * application event by hand, and then read the signals received on the bus, the stored preferences
 * and the log. The order of signal and save is proved by letting the signal handler change the
 * player's data and looking for that change in the stored text. The orientation and overlay tests
 * advance frames by hand instead, so game time moves only as far as a test says.
 */
#include "engine/app/Application.h"
#include "engine/app/ApplicationEvents.h"
#include "engine/app/Overlay.h"
#include "engine/di/LifetimeScope.h"
#include "testkit/LogCapture.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "foundation/app/ApplicationPauseSignal.h"
#include "foundation/app/ApplicationQuitSignal.h"
#include "foundation/app/DetectRotateOrientation.h"
#include "foundation/app/Fps.h"
#include "foundation/app/MinimizeAppService.h"
#include "foundation/app/UpdateTimeAfterFocusSignal.h"
#include "foundation/signals/SignalBus.h"
#include "testkit/ProjectScopeFixture.h"
#include "foundation/userdata/IHandleUserDataServices.h"
#include "foundation/userdata/ILocalData.h"
#include "foundation/userdata/UserDataTypes.h"

#include <boost/describe/class.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace foundation {
namespace {

using engine::DeviceOrientation;
using engine::di::Lifetime;

// Coins is the only described member, so the stored text is exactly {"coins":N} and can be
// compared as a whole string.
struct AppProgress : ILocalData {
    int coins = 0;
    void Init() override {}
    BOOST_DESCRIBE_CLASS(AppProgress, (), (coins), (), ())
};

// The project scope of the real composition root on a scene manager, with the root object the
// runner gives it.
class ApplicationServicesTests : public testkit::ProjectScopeFixture {
protected:
    ApplicationServicesTests() {
        // Done in the constructor so that the type is known before a test builds its scope. The
        // name AppProgress comes back in the preference key LD-AppProgress that Stored and
        // StoredText read.
        RegisterLocalData<AppProgress>(engine::TypeRegistry::Global(), "tests", "AppProgress", "Tests.AppProgress");
        root = engine::SceneObject::Create("ProjectScope");
        // A fixed start makes each measured gap the sum of the Advance calls, whatever the
        // machine's clock says.
        runtime.SetUtcNow(std::chrono::sys_days{std::chrono::year{2025} / 3 / 30} + std::chrono::hours{0});
    }

    std::shared_ptr<engine::di::LifetimeScope> Build(
        const std::function<void(engine::di::ContainerBuilder&)>& configure = {}) {
        engine::di::ContainerBuilder builder;
        CorvaleInstaller::RegisterCorvale(builder, root->GetTransform());
        // Runs after the standard registrations, so a test can register its own implementation of
        // a service on top of them, as the quit test with the pending store does.
        if (configure) configure(builder);
        return builder.Build();
    }

    // The player's progress, cached in the store as the user-data manager would have it.
    std::shared_ptr<AppProgress> CacheProgress(engine::di::LifetimeScope& scope) {
        auto progress = std::make_shared<AppProgress>();
        // This leaves no key in the preferences yet: the pause and quit handlers still see "not
        // stored". The store holds the same object that is returned, so a later change to its
        // coins is what gets saved.
        scope.Resolve<IHandleUserDataServices>()->Save(progress).GetResult();
        return progress;
    }
    bool Stored() const { return preferences->HasKey("LD-AppProgress"); }
    std::string StoredText() const { return preferences->GetString("LD-AppProgress"); }

    // Moves only the UTC clock. No frame is stepped, so game time and component updates stand
    // still.
    void Advance(std::chrono::milliseconds by) { runtime.SetUtcNow(runtime.Clock().UtcNow() + by); }

    // As a member it is constructed before the constructor body runs, so the scene manager exists
    // when root is created there.
    engine::SceneManager scenes{runtime.GetRuntime()};
    engine::SceneObject* root = nullptr;
    std::vector<std::string> events;
};

TEST_F(ApplicationServicesTests, RightAfterTheBuildBothServiceObjectsExistUnderTheRootTransform) {
    auto scope = Build();

    std::vector<std::string> children;
    for (int i = 0; i < root->GetTransform()->ChildCount(); ++i) {
        children.push_back(root->GetTransform()->GetChild(i)->Name());
    }
    // The order matters too: the lookups below take child 0 as MinimizeAppService and child 1 as
    // Fps.
    EXPECT_EQ(children, (std::vector<std::string>{"MinimizeAppService", "Fps"}));

    auto* object = root->GetTransform()->GetChild(0)->GetSceneObject();
    // Compared by address: the container must hand out the very component that sits in the scene,
    // not a second one.
    EXPECT_EQ(object->GetComponent<MinimizeAppService>(), scope->Resolve<MinimizeAppService>().get());
    EXPECT_EQ(root->GetTransform()->GetChild(1)->GetSceneObject()->GetComponent<Fps>(), scope->Resolve<Fps>().get());
}

// Container-only tests and tools build the project scope without a scene layer.
class NoSceneLayerTests : public testkit::ProjectScopeFixture {};

TEST_F(NoSceneLayerTests, TheProjectScopeBuildsWithoutTheServiceObjectsAndSaysSo) {
    auto scope = BuildProject();
    EXPECT_TRUE(runtime.Log().Contains(engine::LogSeverity::Warning,
                                       "MinimizeAppService was not created: there is no scene manager"));
    EXPECT_TRUE(runtime.Log().Contains(engine::LogSeverity::Warning, "Fps was not created"));
    // The missing service costs only a warning during the build; the error comes when somebody
    // asks for it.
    EXPECT_THROW(scope->Resolve<MinimizeAppService>(), engine::InvalidOperationException);
}

TEST_F(ApplicationServicesTests, PauseFiresTheSignalThenSavesWhatItsSubscribersChanged) {
    auto scope = Build();
    auto progress = CacheProgress(*scope);
    auto bus = scope->Resolve<SignalBus>();
    bus->Subscribe<ApplicationPauseSignal>(SignalBus::Callback<ApplicationPauseSignal>(
        [&](const ApplicationPauseSignal& signal) {
            // Recording whether the key exists while the handler runs shows which came first, the
            // signal or the save.
            events.push_back(std::string("pause ") + (signal.PauseStatus ? "true" : "false") +
                             (Stored() ? ", stored" : ", not stored"));
            // Changed inside the handler, so finding 7 in the stored text proves that the save ran
            // after the subscribers.
            progress->coins = 7;
        }));
    bus->Subscribe<UpdateTimeAfterFocusSignal>(SignalBus::Callback<UpdateTimeAfterFocusSignal>(
        [&](const UpdateTimeAfterFocusSignal& signal) {
            events.push_back("away " + engine::ToString(signal.MinimizeTime));
        }));

    engine::ApplicationEvents::RaisePause(true);
    // There is no "away" entry: a pause does not send UpdateTimeAfterFocusSignal.
    EXPECT_EQ(events, (std::vector<std::string>{"pause true, not stored"}));
    EXPECT_EQ(StoredText(), R"({"coins":7})");
    // Written through to the device, not only pending.
    preferences->DiscardUnsaved();
    EXPECT_EQ(StoredText(), R"({"coins":7})");

    // 90.5 s away, and the local offset moved by an hour meanwhile (a daylight-saving change).
    Advance(std::chrono::milliseconds(90500));
    // Tells UTC from local time: a gap measured in local time would read 90.5 + 3600 = 3690.5
    // seconds instead of 90.5.
    runtime.Clock().SetUtcOffset(std::chrono::minutes(60));
    // Taken after the pause has saved, so the comparison below counts only what the resume does.
    const int savesBefore = preferences->SaveCount();
    engine::ApplicationEvents::RaisePause(false);

    // On resume the pause signal arrives first, with false, and the time away follows it.
    EXPECT_EQ(events, (std::vector<std::string>{"pause true, not stored", "pause false, stored", "away 90.5"}));
    EXPECT_EQ(preferences->SaveCount(), savesBefore) << "a resume saves nothing";
}

TEST_F(ApplicationServicesTests, AResumeBeforeAnyPauseMeasuresFromTheServicesCreation) {
    auto scope = Build();
    // A negative start value tells a signal that never came from one that reported zero seconds.
    double away = -1.0;
    scope->Resolve<SignalBus>()->Subscribe<UpdateTimeAfterFocusSignal>(
        SignalBus::Callback<UpdateTimeAfterFocusSignal>(
            [&](const UpdateTimeAfterFocusSignal& signal) { away = signal.MinimizeTime; }));
    Advance(std::chrono::milliseconds(2250));
    engine::ApplicationEvents::RaisePause(false);
    // The clock has not moved between the fixture's start and the build, so the gap is just the
    // 2250 ms advanced above.
    EXPECT_DOUBLE_EQ(away, 2.25);
}

TEST_F(ApplicationServicesTests, QuitFiresTheSignalFirstAndTheSaveIsWrittenBeforeTheScopeIsDisposed) {
    auto scope = Build();
    auto progress = CacheProgress(*scope);
    scope->Resolve<SignalBus>()->Subscribe<ApplicationQuitSignal>(SignalBus::Action([&] {
        events.push_back(Stored() ? "quit, stored" : "quit, not stored");
        progress->coins = 3;
    }));

    engine::ApplicationEvents::RaiseQuit();
    // Read before Dispose, so the save must be complete by the time RaiseQuit returns and cannot
    // lean on the scope's teardown.
    events.push_back(Stored() ? "returned, stored" : "returned, not stored");
    scope->Dispose();
    // Drops whatever was only pending, so the text checked below is what was really written.
    preferences->DiscardUnsaved();

    EXPECT_EQ(events, (std::vector<std::string>{"quit, not stored", "returned, stored"}));
    EXPECT_EQ(StoredText(), R"({"coins":3})");
    // The opposite case, a save that outlasts the quit handler, is covered with PendingStore
    // below.
    EXPECT_FALSE(runtime.Log().Contains("still running"));
}

// A store that has not finished when SaveAll returns.
class PendingStore final : public IHandleUserDataServices {
public:
    using IHandleUserDataServices::Load;
    using IHandleUserDataServices::Save;
    engine::Task<std::vector<std::shared_ptr<ILocalData>>> Load(std::vector<engine::TypeKey>) override {
        co_return std::vector<std::shared_ptr<ILocalData>>{};
    }
    engine::Task<void> SaveAll() override {
        ++saves;
        // The task stays incomplete until the test calls TrySetResult on pending, so the caller
        // gets a save that has begun but not ended.
        return pending.Task();
    }
    engine::Task<void> Save(engine::TypeKey, std::shared_ptr<ILocalData>, bool) override { co_return; }

    int saves = 0;
    engine::TaskCompletionSource<void> pending;
};

TEST_F(ApplicationServicesTests, AQuitSaveStillRunningWhenTheHandlerReturnsIsReported) {
    auto store = std::make_shared<PendingStore>();
    auto scope = Build([&](engine::di::ContainerBuilder& builder) {
        builder.RegisterInstance<IHandleUserDataServices>(store);
    });

    // Returns although the save cannot finish, which shows that quitting does not block on the
    // store.
    engine::ApplicationEvents::RaiseQuit();

    EXPECT_EQ(store->saves, 1);
    EXPECT_TRUE(runtime.Log().Contains(engine::LogSeverity::Warning,
                                       "the player-data save was still running when the application quit"));
    // Completes the save while the store and the scope are both alive, so whatever awaits it
    // resumes with its objects still there.
    store->pending.TrySetResult();
}

TEST_F(ApplicationServicesTests, ADestroyedServiceNoLongerHearsTheApplication) {
    auto scope = Build();
    int pauses = 0;
    // The scope and its bus outlive the service here, so a count of zero means that the signal was
    // not fired, not that the subscription had ended.
    scope->Resolve<SignalBus>()->Subscribe<ApplicationPauseSignal>(
        SignalBus::Callback<ApplicationPauseSignal>([&](const ApplicationPauseSignal&) { ++pauses; }));
    engine::Object::Destroy(scope->Resolve<MinimizeAppService>()->GetSceneObject());
    // Gives the destruction a frame to take effect before the events are raised.
    runtime.Step();

    engine::ApplicationEvents::RaisePause(true);
    engine::ApplicationEvents::RaiseQuit();
    EXPECT_EQ(pauses, 0);
    EXPECT_FALSE(Stored());
}

// --- orientation ---------------------------------------------------------------------------------

TEST_F(ApplicationServicesTests, OrientationIsNotPolledWhileGameTimeStandsAndEachChangeIsLoggedOnce) {
    // Set before the component is created, because its first state is expected to be Portrait.
    engine::Application::SetScreenOrientation(engine::ScreenOrientation::Portrait);
    auto* detect = engine::SceneObject::Create("Orientation")->AddComponent<DetectRotateOrientation>();
    std::vector<DeviceOrientation> seen;
    // The subscriber is told the current state at once, which is why Portrait heads the list
    // checked at the end.
    detect->SubscribeState([&](DeviceOrientation orientation) { seen.push_back(orientation); });
    EXPECT_EQ(runtime.Log().Count("Start Detect Orientation"), 1u);

    runtime.SetTimeScale(0.0f);
    engine::Application::SetDeviceOrientation(DeviceOrientation::LandscapeLeft);
    // Sixty frames pass but no game time does, so the turn to LandscapeLeft goes unnoticed.
    runtime.StepFrames(60);
    EXPECT_EQ(detect->State(), DeviceOrientation::Portrait);

    runtime.SetTimeScale(1.0f);
    runtime.RunFor(0.15f);
    EXPECT_EQ(detect->State(), DeviceOrientation::LandscapeLeft);
    // More polling time with the orientation unchanged: the log count must stay at one and no
    // third state may be seen.
    runtime.RunFor(0.5f);
    EXPECT_EQ(runtime.Log().Count("Change Device Orientation = LandscapeLeft Screen Orientation = Portrait"), 1u);
    EXPECT_EQ(seen, (std::vector<DeviceOrientation>{DeviceOrientation::Portrait, DeviceOrientation::LandscapeLeft}));
}

TEST_F(ApplicationServicesTests, OrientationPollingEndsWithTheComponent) {
    auto* object = engine::SceneObject::Create("Orientation");
    object->AddComponent<DetectRotateOrientation>();
    engine::Object::Destroy(object);
    runtime.Step();

    engine::Application::SetDeviceOrientation(DeviceOrientation::FaceDown);
    runtime.RunFor(1.0f);
    EXPECT_FALSE(runtime.Log().Contains("Change Device Orientation"));
}

// --- frame-time overlay ----------------------------------------------------------------------------

TEST_F(ApplicationServicesTests, FpsHidesAtItsFirstFrameAndOnceShownReadsASteadyFrameTime) {
    // Collects the labels drawn in a frame, so the tests can read the text and layout without a
    // screen.
    engine::Overlay overlay(runtime.GetRuntime());
    // The label takes its width from the 720 and its height and font size from the 1280.
    engine::Screen::SetResolution(720, 1280);
    auto scope = Build();
    auto fps = scope->Resolve<Fps>();

    runtime.Step(0.02f);
    EXPECT_FALSE(fps->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(overlay.Labels().empty());

    fps->GetSceneObject()->SetActive(true);
    // Two hundred equal frames make 4 seconds of game time, so the reading has settled: 0.02 s is
    // 20.0 ms, and 1 / 0.02 is 50 fps.
    runtime.StepFrames(200, 0.02f);

    ASSERT_EQ(overlay.Labels().size(), 1u);
    const engine::OverlayLabel& label = overlay.Labels().front();
    EXPECT_EQ(label.text, "20.0 ms (50 fps)");
    // 1280 * 2 / 100 = 25 in integer division.
    EXPECT_EQ(label.fontSize, 25);
    EXPECT_EQ(label.rect.x, 0.0f);
    EXPECT_EQ(label.rect.y, 0.0f);
    EXPECT_EQ(label.rect.width, 720.0f);
    EXPECT_EQ(label.rect.height, 25.0f);
    EXPECT_EQ(label.alignment, engine::TextAnchor::UpperLeft);
    EXPECT_EQ(label.color.r, 1.0f);
    EXPECT_EQ(label.color.g, 0.0f);

    fps->GetSceneObject()->SetActive(false);
    // A label lasts only as long as its component keeps drawing it, so one frame after hiding the
    // list is empty.
    runtime.Step(0.02f);
    EXPECT_TRUE(overlay.Labels().empty());
}

TEST(FpsText, FormatsMillisecondsWithOneDecimalAndFramesPerSecondWhole) {
    // Both numbers are rounded: 1/60 s is 16.67 ms and reads 16.7, while 1 / 0.1234 is about 8.1
    // and reads 8.
    const struct {
        float deltaTime;
        const char* text;
    } cases[] = {
        {0.02f, "20.0 ms (50 fps)"},
        {1.0f / 60.0f, "16.7 ms (60 fps)"},
        {0.1234f, "123.4 ms (8 fps)"},
    };
    for (const auto& c : cases) EXPECT_EQ(Fps::Text(c.deltaTime), c.text) << c.deltaTime;
}

} // namespace
} // namespace foundation
