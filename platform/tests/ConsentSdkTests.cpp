/*
 * Drives the local consent SDK through an update followed by a form step, and checks the status,
 * the form and the right to request ads. Request chains the two steps in the fixture and stores
 * their outcomes, while each test scripts the answers beforehand and steps the runtime to let them
 * arrive.
 */
#include "testkit/TestRuntime.h"
#include "platform/consent/LocalConsentSdk.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>

namespace platform {
namespace {

using testkit::TestRuntime;

class ConsentSdkTests : public ::testing::Test {
protected:
    // Update, then the form step, as the consent service runs them; answers recorded.
    void Request() {
        // The form step starts inside the update callback, and only without an error. An empty
        // updateError means success once updated is true.
        sdk.Update(ConsentRequestParameters{}, [this](const std::optional<FormError>& error) {
            updateError = error ? error->Message : "";
            updated = true;
            if (!error) {
                sdk.LoadAndShowConsentFormIfRequired([this](const std::optional<FormError>& formError) {
                    formDone = true;
                    formMessage = formError ? formError->Message : "";
                });
            }
        });
    }

    // Declared before sdk, which is built from its runtime and is destroyed first.
    TestRuntime rt;
    LocalConsentSdk sdk{rt.GetRuntime()};
    bool updated = false;
    bool formDone = false;
    std::string updateError;
    std::string formMessage;
};

TEST_F(ConsentSdkTests, OnLinuxNoConsentIsRequiredAndNoFormShows) {
    EXPECT_EQ(sdk.GetConsentStatus(), ConsentStatus::Unknown);
    Request();
    rt.Step();
    EXPECT_TRUE(updated);
    EXPECT_EQ(sdk.GetConsentStatus(), ConsentStatus::NotRequired);
    EXPECT_FALSE(sdk.IsFormShowing());
    // The form step was requested during the previous step, so its answer gets a step of its own.
    rt.Step();
    EXPECT_TRUE(formDone);
    EXPECT_TRUE(sdk.CanRequestAds());
    ASSERT_TRUE(sdk.LastParameters());
    EXPECT_FALSE(sdk.LastParameters()->TagForUnderAgeOfConsent);
}

TEST_F(ConsentSdkTests, ARequiredFormStaysUpUntilTheUserDismissesIt) {
    sdk.SetFormRequired(true);
    // Without this the default answer would finish the form by itself.
    sdk.FormAnswers().SetDefault(ScriptedAnswer::Never());
    Request();
    rt.StepFrames(60);
    EXPECT_TRUE(sdk.IsFormShowing());
    EXPECT_FALSE(formDone);
    EXPECT_FALSE(sdk.CanRequestAds());
    EXPECT_TRUE(sdk.DismissForm());
    // Dismissing completes the form callback at once, with no step in between; a second dismissal
    // finds no form and returns false.
    EXPECT_TRUE(formDone);
    EXPECT_EQ(sdk.GetConsentStatus(), ConsentStatus::Obtained);
    EXPECT_TRUE(sdk.CanRequestAds());
    EXPECT_FALSE(sdk.DismissForm());
}

TEST_F(ConsentSdkTests, AnUpdateErrorEndsTheRequestWithoutAForm) {
    sdk.UpdateAnswers().Push(ScriptedAnswer::Fail("offline").After(0.5f));
    Request();
    rt.RunFor(0.4f);
    EXPECT_FALSE(updated);
    // 0.4 s and 0.2 s make 0.6 s, past the scripted delay of 0.5 s.
    rt.RunFor(0.2f);
    EXPECT_EQ(updateError, "offline");
    EXPECT_FALSE(formDone);
    EXPECT_EQ(sdk.GetConsentStatus(), ConsentStatus::Unknown);
}

TEST_F(ConsentSdkTests, AWorkerAnswerArrivesOffTheMainThread) {
    sdk.UpdateAnswers().Push(ScriptedAnswer::Succeed().OnWorker());
    std::atomic<int> where{0};
    // 0 means unanswered, 1 the main thread, 2 another thread.
    sdk.Update({}, [&](const std::optional<FormError>&) { where = rt.GetRuntime().IsMainThread() ? 1 : 2; });
    ASSERT_TRUE(rt.RunUntil([&] { return where.load() != 0; }));
    EXPECT_EQ(where.load(), 2);
    EXPECT_EQ(sdk.GetConsentStatus(), ConsentStatus::NotRequired);
}

} // namespace
} // namespace platform
