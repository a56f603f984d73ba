/*
 * Runs the consent flow on a scripted local SDK: the delayed start, the update request, the form,
 * errors, disposal and the variant without an SDK. Build creates the scope from the fixture's SDK,
 * so the answers are scripted before it. A wrapper around the SDK notes the calling thread, which
 * lets the tests prove that answers given on a worker are applied on the main thread. Time passes
 * only as the tests step the runtime.
 */
#include "engine/log/Log.h"
#include "engine/runtime/Time.h"
#include "foundation/log/LogService.h"
#include "platform/consent/LocalConsentSdk.h"
#include "services/consent/AppTrackingServices.h"
#include "services/consent/AttHelper.h"
#include "services/consent/ConsentInstaller.h"
#include "services/consent/DummyConsentInformation.h"
#include "services/consent/IConsentInformation.h"
#include "testkit/ProjectScopeFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace services {
namespace {

using platform::ScriptedAnswer;

// The local consent SDK, noting the threads the consent service calls it from: a call made from
// inside an SDK answer shows where that answer was applied.
class ThreadNotingConsentSdk final : public platform::IConsentSdk {
public:
    // The wrapped SDK gets the test's runtime, so its delayed and per-frame answers follow the
    // frames that the test steps.
    explicit ThreadNotingConsentSdk(engine::Runtime& runtime) : local(runtime) {}

    void Update(const platform::ConsentRequestParameters& parameters, platform::ConsentCallback callback) override {
        // Noted before the call is passed on, so the caller's thread is recorded even if the SDK
        // answers from within the call.
        Note();
        local.Update(parameters, std::move(callback));
    }
    void LoadAndShowConsentFormIfRequired(platform::ConsentCallback callback) override {
        Note();
        local.LoadAndShowConsentFormIfRequired(std::move(callback));
    }
    platform::ConsentStatus GetConsentStatus() const override {
        Note();
        return local.GetConsentStatus();
    }
    // Passed on without a note, so asking whether ads are allowed adds nothing to the thread list.
    bool CanRequestAds() const override { return local.CanRequestAds(); }

    // Returns a copy made under the lock, so the caller can walk it while further calls are being
    // noted.
    std::vector<std::thread::id> Threads() const {
        std::lock_guard lock(mutex);
        return threads;
    }

    // Public so that tests can script and query the SDK directly. Calls made through it bypass
    // Note and do not mix with those of the service.
    platform::LocalConsentSdk local;

private:
    void Note() const {
        std::lock_guard lock(mutex);
        threads.push_back(std::this_thread::get_id());
    }

    // Both members are mutable because Note also runs from the const GetConsentStatus. The mutex
    // guards the list, as calls could arrive on a worker thread when an answer is handled there.
    mutable std::mutex mutex;
    mutable std::vector<std::thread::id> threads;
};

class ConsentTests : public testkit::ProjectScopeFixture {
protected:
    void Build() {
        project = BuildProject([this](engine::di::ContainerBuilder& builder) {
            builder.RegisterInstance(sdk).As<platform::IConsentSdk>();
            ConsentInstaller::RegisterConsent(builder);
        });
        consent = project->Resolve<IConsentInformation>();
        tracking = project->Resolve<AppTrackingServices>();
    }

    // An empty list fails first; otherwise a run in which the service never called the SDK would
    // pass without having checked a single thread.
    void ExpectEveryCallOnTheMainThread() const {
        const auto threads = sdk->Threads();
        ASSERT_FALSE(threads.empty());
        for (const auto& id : threads) EXPECT_EQ(id, mainThread);
    }

    // Taken while the fixture is constructed, on the thread that later steps the runtime.
    const std::thread::id mainThread = std::this_thread::get_id();
    std::shared_ptr<ThreadNotingConsentSdk> sdk = std::make_shared<ThreadNotingConsentSdk>(runtime.GetRuntime());
    std::shared_ptr<engine::di::LifetimeScope> project;
    std::shared_ptr<IConsentInformation> consent;
    std::shared_ptr<AppTrackingServices> tracking;
};

TEST_F(ConsentTests, TheRequestStartsAfter100MsAndWaitsForTheFormAnsweredFromAnotherThread) {
    sdk->local.UpdateAnswers().Push(ScriptedAnswer::Succeed().OnWorker());
    sdk->local.SetFormRequired(true);
    // The form gets no answer by itself and stays up until DismissForm is called.
    sdk->local.FormAnswers().Push(ScriptedAnswer::Never());
    Build();

    // Under 100 ms of game time: nothing is asked yet.
    for (int frame = 0; frame < 9; ++frame) {
        // Nine frames of 10 ms make 90 ms, just short of the delay.
        runtime.Step(0.01f);
        ASSERT_FALSE(consent->IsRequestingConsent()) << engine::Time::ScaledTime();
    }
    EXPECT_EQ(sdk->local.UpdateCount(), 0);
    // Up to three more frames reach 100 to 120 ms, which leaves room for rounding in the summed
    // frame times.
    ASSERT_TRUE(runtime.RunUntil([&] { return sdk->local.UpdateCount() == 1; }, 3, 0.01f));
    EXPECT_TRUE(consent->IsRequestingConsent());

    // The SDK answers the update from a worker; the form then comes up and is waited for.
    ASSERT_TRUE(runtime.RunUntil([&] { return sdk->local.IsFormShowing(); }));
    // 120 frames with the form open show that the wait does not give up after a while.
    runtime.StepFrames(120);
    EXPECT_TRUE(consent->IsRequestingConsent());
    EXPECT_TRUE(runtime.Log().Contains("orvLog: LoadAndShowConsentFormIfRequired"));

    // Dismissed on the main thread, so the request has ended when the call returns; no frame is
    // stepped before the next check.
    ASSERT_TRUE(sdk->local.DismissForm());
    EXPECT_FALSE(consent->IsRequestingConsent());
    EXPECT_TRUE(runtime.Log().Contains("orvLog: LoadAndShowConsentFormIfRequired Success, Status: Obtained"));
    EXPECT_TRUE(consent->CanRequestAds());
    ASSERT_TRUE(sdk->local.LastParameters());
    EXPECT_FALSE(sdk->local.LastParameters()->TagForUnderAgeOfConsent);
    ExpectEveryCallOnTheMainThread();
}

TEST_F(ConsentTests, AFormDismissedOnAnotherThreadEndsTheRequestOnTheMainThread) {
    sdk->local.UpdateAnswers().Push(ScriptedAnswer::Succeed().OnWorker());
    sdk->local.SetFormRequired(true);
    sdk->local.FormAnswers().Push(ScriptedAnswer::Succeed().OnWorker());
    Build();
    // Passes the 100 ms delay first; the ten frames allowed next only cover rounding.
    runtime.RunFor(0.1f);
    ASSERT_TRUE(runtime.RunUntil([&] { return sdk->local.UpdateCount() == 1; }, 10));
    ASSERT_TRUE(runtime.RunUntil([&] { return !consent->IsRequestingConsent(); }));
    EXPECT_EQ(sdk->local.GetConsentStatus(), platform::ConsentStatus::Obtained);
    EXPECT_TRUE(runtime.Log().Contains("orvLog: LoadAndShowConsentFormIfRequired Success, Status: Obtained"));
    ExpectEveryCallOnTheMainThread();
}

TEST_F(ConsentTests, TheDelayFollowsTheTimeScale) {
    Build();
    // At scale 0 a full second adds no game time, so the delay does not advance.
    runtime.SetTimeScale(0.0f);
    runtime.RunFor(1.0f);
    EXPECT_EQ(sdk->local.UpdateCount(), 0);
    runtime.SetTimeScale(0.5f);
    // At scale 0.5 this adds 90 ms of game time, still under 100. The following 0.05 s add 25 ms,
    // which makes 115 ms and starts the request.
    runtime.RunFor(0.18f);
    EXPECT_EQ(sdk->local.UpdateCount(), 0);
    runtime.RunFor(0.05f);
    EXPECT_EQ(sdk->local.UpdateCount(), 1);
}

// Every SDK error ends the request with one error line; an update error shows no form.
TEST_F(ConsentTests, AnSdkErrorEndsTheRequest) {
    struct Case {
        bool updateFails;
        const char* errorLine;
    };
    for (const Case& c : {Case{true, "orvLog: OnConsentInfoUpdated Error offline"},
                          Case{false, "orvLog: LoadAndShowConsentFormIfRequired Error offline"}}) {
        SCOPED_TRACE(c.errorLine);
        runtime.Log().Clear();
        // Replaced before Build, which registers whatever sdk points to; scripted answers and
        // counts of the previous case stay behind with the old object.
        sdk = std::make_shared<ThreadNotingConsentSdk>(runtime.GetRuntime());
        sdk->local.SetFormRequired(true);
        if (c.updateFails) {
            sdk->local.UpdateAnswers().Push(ScriptedAnswer::Fail("offline").OnWorker());
        } else {
            sdk->local.FormAnswers().Push(ScriptedAnswer::Fail("offline").OnWorker());
        }
        Build();
        auto request = tracking->RequestConsentAndTracking();
        EXPECT_TRUE(consent->IsRequestingConsent());
        ASSERT_TRUE(runtime.RunUntil([&] { return request.IsCompleted(); }));
        // An SDK failure is logged but not passed on: whoever awaits the request sees a normal
        // completion.
        EXPECT_TRUE(request.IsCompletedSuccessfully());
        EXPECT_FALSE(consent->IsRequestingConsent());
        EXPECT_EQ(runtime.Log().Count(engine::LogSeverity::Error, "orvLog:"), 1u);
        EXPECT_TRUE(runtime.Log().Contains(engine::LogSeverity::Error, c.errorLine));
        // When the form fails, the text occurs twice, in the line that announces the form and in
        // the error line. When the update fails, the form step is not reached and the count is 0.
        EXPECT_EQ(runtime.Log().Count("orvLog: LoadAndShowConsentFormIfRequired"), c.updateFails ? 0u : 2u);
        EXPECT_FALSE(sdk->local.IsFormShowing());
        EXPECT_FALSE(consent->CanRequestAds());
        ExpectEveryCallOnTheMainThread();
        project->Dispose();
    }
}

TEST_F(ConsentTests, OnThisDeviceNoFormIsNeededAndTheRequestEndsSoon) {
    Build();
    auto request = tracking->RequestConsentAndTracking();
    ASSERT_TRUE(runtime.RunUntil([&] { return request.IsCompleted(); }, 5));
    EXPECT_TRUE(request.IsCompletedSuccessfully());
    EXPECT_TRUE(consent->CanRequestAds());
    EXPECT_TRUE(runtime.Log().Contains("orvLog: LoadAndShowConsentFormIfRequired Success, Status: NotRequired"));
}

TEST_F(ConsentTests, DisposingTheScopeEndsTheDelayAndThePerFrameWait) {
    // The SDK stays silent, so only the disposal can end the request.
    sdk->local.UpdateAnswers().SetDefault(ScriptedAnswer::Never());
    Build();
    auto request = tracking->RequestConsentAndTracking();
    runtime.StepFrames(3);
    EXPECT_FALSE(request.IsCompleted());
    project->Dispose();
    runtime.StepFrames(2);
    // Canceled, not completed, so an awaiting caller can tell the disposal from a finished
    // request.
    EXPECT_TRUE(request.IsCanceled());
    // The delayed start never comes either.
    runtime.RunFor(1.0f);
    // The one update belongs to the direct request above; a delayed start that survived the
    // disposal would make it two.
    EXPECT_EQ(sdk->local.UpdateCount(), 1);
}

TEST_F(ConsentTests, AnAnswerAfterTheServiceIsGoneIsDropped) {
    sdk->local.UpdateAnswers().Push(ScriptedAnswer::Succeed().After(0.5f));
    Build();
    consent->RequestConsent();
    // The fixture's own references have to go too, or they would keep the service alive past the
    // scope. The answer is due after 0.5 s and the run lasts 1 s, so it does arrive with nobody
    // left to take it.
    consent.reset();
    tracking.reset();
    project->Dispose();
    project.reset();
    runtime.RunFor(1.0f);
    EXPECT_FALSE(runtime.Log().Contains("orvLog:"));
}

TEST(ConsentWithoutAnSdk, TheDummyAllowsAdsAndTrackingIsAlwaysComplete) {
    testkit::TestRuntime rt;
    auto log = std::make_shared<foundation::LogService>();
    auto dummy = std::make_shared<DummyConsentInformation>(log);
    // The dummy only logs the request, so it is not requesting afterwards and ads are allowed at
    // once.
    dummy->RequestConsent();
    EXPECT_TRUE(dummy->CanRequestAds());
    EXPECT_FALSE(dummy->IsRequestingConsent());
    EXPECT_EQ(rt.Log().Count("Request consent information"), 1u);
    EXPECT_TRUE(AttHelper::IsRequestTrackingComplete());
    AppTrackingServices tracking(dummy);
    EXPECT_TRUE(tracking.IsTrackingComplete());
}

} // namespace
} // namespace services
