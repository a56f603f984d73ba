/*
 * Tests the polling of the internet service and its rule for a different day, using a reachability
 * device whose answer the test controls. The device's callback counts each read in `probes` and
 * returns `state`, so a test changes `state`, lets the runtime run, and sees both how often the
 * service polled and what it concluded. Start must come first, as it builds the container and
 * resolves the service.
 */
#include "engine/runtime/Time.h"
#include "platform/device/LocalReachability.h"
#include "template/connectivity/IInternetService.h"
#include "template/connectivity/InternetService.h"
#include "testkit/ProjectScopeFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace game_template {
namespace {

using platform::NetworkReachability;

class InternetServiceTests : public testkit::ProjectScopeFixture {
protected:
    void Start() {
        project = BuildProject([this](engine::di::ContainerBuilder& builder) {
            builder.RegisterInstance<platform::IReachability>(device);
            builder.Register<InternetService>(engine::di::Lifetime::Singleton).AsImplementedInterfaces();
        });
        service = project->Resolve<IInternetService>();
    }
    // The polling test disposes and resets the scope itself, so there may be nothing left to
    // dispose.
    void TearDown() override {
        if (project) project->Dispose();
    }

    NetworkReachability state = NetworkReachability::NotReachable;
    int probes = 0;
    std::shared_ptr<platform::LocalReachability> device = std::make_shared<platform::LocalReachability>([this] {
        // Counted before the possible throw, so a failed read is included. Only read 2 with the
        // carrier network set throws; a test that leaves `state` alone never sees the error.
        ++probes;
        if (state == NetworkReachability::ReachableViaCarrierDataNetwork && probes == 2) throw std::runtime_error("probe");
        return state;
    });
    std::shared_ptr<engine::di::LifetimeScope> project;
    std::shared_ptr<IInternetService> service;
};

TEST_F(InternetServiceTests, PollsEveryTwoUnscaledSecondsAndSurvivesAFailedRead) {
    // Before the container starts, nothing has been polled: the service says online.
    auto unstarted = std::make_shared<InternetService>(nullptr, device);
    EXPECT_TRUE(unstarted->IsInternetAvailable());

    Start();
    EXPECT_FALSE(service->IsInternetAvailable());
    // The first read happens on start, without waiting for an interval.
    EXPECT_EQ(probes, 1);
    state = NetworkReachability::ReachableViaCarrierDataNetwork;
    // Stops scaled time, so polls that still arrive must be timed by the unscaled clock.
    engine::Time::SetTimeScale(0.0f);
    // Just past the first interval: the read due at 2 s has happened. The later 2.0 s bring the
    // total to 4.1 s and take in the one due at 4 s.
    runtime.RunFor(2.1f);
    // The second read throws: logged, the flag kept, the loop goes on.
    EXPECT_EQ(probes, 2);
    EXPECT_FALSE(service->IsInternetAvailable());
    EXPECT_TRUE(runtime.Log().Contains(engine::LogSeverity::Warning, "the reachability check failed: probe"));
    runtime.RunFor(2.0f);
    EXPECT_EQ(probes, 3);
    EXPECT_TRUE(service->IsInternetAvailable());

    project->Dispose();
    project.reset();
    // Long enough for three more polls. `service` still holds the object, so it is the scope's
    // disposal that ends the loop, not the object's destruction.
    runtime.RunFor(6.0f);
    EXPECT_EQ(probes, 3);
}

TEST_F(InternetServiceTests, ADifferentDayIsTwentyFourHoursLater) {
    Start();
    // One minute before midnight, so 2 minutes later is already another date. That case expects
    // false: elapsed hours decide, not the calendar.
    const engine::DateTime start(2026, 12, 20, 23, 59, 0);
    struct Case {
        engine::TimeSpan later;
        bool different;
    };
    // Exactly 24 hours counts as different and one minute less does not. Going back 30 hours does
    // not either, so the sign of the difference matters.
    for (const Case& c : {Case{engine::TimeSpan::FromHours(24), true}, Case{engine::TimeSpan::FromMinutes(23 * 60 + 59), false},
                          Case{engine::TimeSpan::FromMinutes(2), false}, Case{engine::TimeSpan::FromHours(-30), false},
                          Case{engine::TimeSpan::FromDays(3), true}}) {
        EXPECT_EQ(service->IsDifferentDay(start, start + c.later), c.different) << c.later.TotalMinutes();
    }
}

} // namespace
} // namespace game_template
