#include "engine/core/Exceptions.h"
#include "foundation/signals/SignalBus.h"
#include "platform/permissions/LocalPermissions.h"
#include "template/permissions/IPermissionService.h"
#include "template/permissions/PermissionServiceInstaller.h"
#include "template/permissions/PermissionSignals.h"
#include "testkit/ProjectScopeFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game_template {
namespace {

// The installer's service over the permission stand-in, with the two signals recorded in order.
class PermissionServiceTests : public testkit::ProjectScopeFixture {
protected:
    void SetUp() override {
        project = BuildProject([this](engine::di::ContainerBuilder& builder) {
            // The service gets the same object the test holds, so settings made on the device
            // later in a test take effect on the service.
            builder.RegisterInstance<platform::IPermissions>(device);
            PermissionServiceInstaller::RegisterPermissionService(builder);
        });
        auto bus = project->Resolve<foundation::SignalBus>();
        // The returned handles are kept in a member because a scoped subscription lasts only as
        // long as its handle.
        subscriptions.push_back(bus->SubscribeScoped<OnRequestPermissionStartSignal>(
            foundation::SignalBus::Callback<OnRequestPermissionStartSignal>(
                [this](const OnRequestPermissionStartSignal&) { signals.push_back("start"); })));
        subscriptions.push_back(bus->SubscribeScoped<OnRequestPermissionCompleteSignal>(
            foundation::SignalBus::Callback<OnRequestPermissionCompleteSignal>(
                [this](const OnRequestPermissionCompleteSignal& s) {
                    signals.push_back(s.IsGranted ? "complete:granted" : "complete:refused");
                })));
        service = project->Resolve<IPermissionService>();
    }
    void TearDown() override {
        // The callbacks capture this and hang on the project's bus, so they are released before
        // the project is disposed.
        subscriptions.clear();
        // One test disposes the project itself, so this can be a second Dispose on the same scope.
        project->Dispose();
    }

    // The runtime comes from the base fixture, which is constructed before this member is
    // initialised.
    std::shared_ptr<platform::LocalPermissions> device = std::make_shared<platform::LocalPermissions>(runtime.GetRuntime());
    std::shared_ptr<engine::di::LifetimeScope> project;
    std::shared_ptr<IPermissionService> service;
    std::vector<engine::Subscription> subscriptions;
    std::vector<std::string> signals;
};

TEST_F(PermissionServiceTests, NotificationsByApiLevelAndStatus) {
    struct Case {
        int api;
        platform::NotificationPermissionStatus status;
        bool granted;
        bool symbolLine;
    };
    using Status = platform::NotificationPermissionStatus;
    // The switch lies between API 27 and 28: from 28 on, even an Allowed status is refused and the
    // symbol line is logged, while 27 and 26 go by the status. An unanswered status, NotRequested
    // or RequestPending, counts as refused.
    for (const Case& c : {Case{33, Status::Allowed, false, true}, Case{28, Status::Allowed, false, true},
                          Case{27, Status::Allowed, true, false}, Case{26, Status::Denied, true, false},
                          Case{26, Status::NotRequested, false, false}, Case{26, Status::RequestPending, false, false}}) {
        SCOPED_TRACE(c.api);
        // All cases share one fixture, so signals and log are emptied first; otherwise an earlier
        // case's lines would satisfy the checks.
        signals.clear();
        runtime.Log().Clear();
        device->SetSdkVersion(c.api);
        device->SetNotificationPermissionStatus(c.status);
        auto task = service->RequestPermission(PermissionRequest::Notification);
        ASSERT_TRUE(task.IsCompleted()) << "no dialog is shown for notifications";
        EXPECT_EQ(task.GetResult(), c.granted);
        EXPECT_EQ(signals, (std::vector<std::string>{"start", c.granted ? "complete:granted" : "complete:refused"}));
        EXPECT_EQ(runtime.Log().Contains("orvLog: You must add ORVANE_NOTIFICATION symbol to request notification permission!"),
                  c.symbolLine);
        EXPECT_TRUE(runtime.Log().Contains("orvLog: CheckPermission Start: Notification"));
        EXPECT_TRUE(runtime.Log().Contains(std::string("orvLog: CheckPermission Complete: Notification - isGranted: ") +
                                           (c.granted ? "True" : "False")));
    }
    // Checked once after the loop: no case passed a request on to the device.
    EXPECT_TRUE(device->Requests().empty());
}

TEST_F(PermissionServiceTests, AskingTheUserWaitsForTheAnswer) {
    struct Case {
        bool authorised;
        platform::PermissionAnswer answer;
        bool granted;
    };
    using Answer = platform::PermissionAnswer;
    // The first case pairs an authorised permission with the answer Denied and still expects a
    // grant, which shows that the answer is not consulted when the permission is already held.
    for (const Case& c : {Case{true, Answer::Denied, true}, Case{false, Answer::Granted, true},
                          Case{false, Answer::Denied, false}, Case{false, Answer::DeniedAndDontAskAgain, false}}) {
        signals.clear();
        device->SetAuthorized("android.permission.CAMERA", c.authorised);
        device->SetAnswer("android.permission.CAMERA", c.answer);
        // The answer arrives one second late, so an unauthorised request is still open when the
        // next check looks at it.
        device->RequestTiming().Push(platform::ScriptedAnswer::Succeed().After(1.0f));
        auto task = service->RequestPermission(PermissionRequest::Camera);
        EXPECT_EQ(task.IsCompleted(), c.authorised) << "an allowed permission answers at once";
        ASSERT_TRUE(runtime.RunUntil([&] { return task.IsCompleted(); }, 200));
        EXPECT_EQ(task.GetResult(), c.granted);
        EXPECT_EQ(signals.back(), c.granted ? "complete:granted" : "complete:refused");
    }
    // Four cases but three requests, because the authorised one never reaches the device.
    EXPECT_EQ(device->Requests().size(), 3u);
}

TEST_F(PermissionServiceTests, AFailedRequestStillEndsTheDialogSignals) {
    // The value 9 is cast in to reach the path for an unsupported permission. The call itself does
    // not throw: the error is stored in the task and surfaces from GetResult.
    auto task = service->RequestPermission(static_cast<PermissionRequest>(9));
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), engine::ArgumentOutOfRangeException);
    // A listener that reacts to the start signal still gets its matching end, reported as refused,
    // although the completion log line is not written.
    EXPECT_EQ(signals, (std::vector<std::string>{"start", "complete:refused"}));
    EXPECT_FALSE(runtime.Log().Contains("CheckPermission Complete"));
}

TEST_F(PermissionServiceTests, ARequestPendingAtDisposalEndsCanceled) {
    // Without this the request could be answered at once and nothing would be pending at disposal.
    device->SetAuthorized("android.permission.RECORD_AUDIO", false);
    device->RequestTiming().Push(platform::ScriptedAnswer::Never());
    auto task = service->RequestPermission(PermissionRequest::Microphone);
    runtime.StepFrames(3);
    EXPECT_FALSE(task.IsCompleted());
    project->Dispose();
    runtime.StepFrames(2);
    EXPECT_TRUE(task.IsCanceled());
    // Cancellation, unlike a fault, sends no completion signal, so the start stays unpaired.
    EXPECT_EQ(signals, (std::vector<std::string>{"start"}));
}

} // namespace
} // namespace game_template
