/*
 * Runs the file-backed remote config and its JSON loader against files written into temporary
 * directories. The config's calls return tasks that finish only as the test runtime is advanced,
 * so each fixture test starts a call, steps frames and then inspects the task. A fetch alone
 * exposes no values; a following activation makes them readable. The loader tests need no runtime:
 * they load a file and check both the values and what was logged.
 */
#include "testkit/LocaleScope.h"
#include "testkit/TestRuntime.h"
#include "platform/remoteconfig/LocalFirebaseRemoteConfig.h"
#include "platform/sdk/RemoteValuesFile.h"
#include "testkit/TempDirectory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <string>
#include <vector>

namespace platform {
namespace {

using testkit::TestRuntime;
using testkit::TempDirectory;

class RemoteConfigTests : public ::testing::Test {
protected:
    // The members are built before this body runs, so config receives the path before the file
    // exists. The temporary stream closes at the end of the statement, which puts the whole text
    // on disk before a test body starts.
    RemoteConfigTests() { std::ofstream(dir / "server.json") << R"({"enable_ads": false, "ratio": 0.5, "text": "a,b", "nested": {"x": 1}})"; }

    TempDirectory dir;
    TestRuntime rt;
    // Built from rt and dir, so it must stay declared after them. Members are destroyed in reverse
    // order, so the config goes before the runtime and directory it was given.
    LocalFirebaseRemoteConfig config{rt.GetRuntime(), dir / "server.json"};
};

TEST_F(RemoteConfigTests, FetchedValuesAreReadOnlyOnceActivated) {
    // Values are written invariantly whatever the device's number format.
    testkit::LocaleScope commaDecimals("de_DE.UTF-8");
    auto fetch = config.FetchAsync(std::chrono::seconds(0));
    rt.Step();
    ASSERT_TRUE(fetch.IsCompletedSuccessfully());
    EXPECT_EQ(config.Info().LastFetchStatus, FetchStatus::Success);
    // The fetched values are held back at this point: no keys are listed, and a lookup of "ratio"
    // reports the static source instead of the remote one.
    EXPECT_TRUE(config.Keys().empty());
    EXPECT_EQ(config.GetValue("ratio").Source, ValueSource::StaticValue);
    auto activate = config.ActivateAsync();
    rt.Step();
    ASSERT_TRUE(activate.IsCompletedSuccessfully());
    EXPECT_TRUE(activate.GetResult());
    // The keys come back in alphabetical order, not in file order, where "nested" is last.
    EXPECT_EQ(config.Keys(), (std::vector<std::string>{"enable_ads", "nested", "ratio", "text"}));
    EXPECT_EQ(config.GetValue("enable_ads").StringValue, "false");
    // The German locale writes a decimal comma, so formatting this number through the locale would
    // give "0,5".
    EXPECT_EQ(config.GetValue("ratio").StringValue, "0.5");
    EXPECT_EQ(config.GetValue("text").StringValue, "a,b");
    // An object value comes back as compact JSON text: the file's space after the colon is gone.
    EXPECT_EQ(config.GetValue("nested").StringValue, R"({"x":1})");
    EXPECT_EQ(config.GetValue("ratio").Source, ValueSource::RemoteValue);
    EXPECT_EQ(config.LastCacheExpiration(), std::chrono::seconds(0));
}

TEST_F(RemoteConfigTests, ScriptedFetchResultsTable) {
    struct Case {
        FetchResult result;
        bool faulted;
        bool canceled;
        FetchStatus status;
        FetchFailureReason reason;
    };
    // Canceled and Pending leave the same status and reason, so only the task tells them apart: it
    // is canceled for the first and completes normally for the second. The three failures fault
    // the task and keep their own reason.
    const std::vector<Case> cases{
        {FetchResult::Error, true, false, FetchStatus::Failure, FetchFailureReason::Error},
        {FetchResult::Throttled, true, false, FetchStatus::Failure, FetchFailureReason::Throttled},
        {FetchResult::Invalid, true, false, FetchStatus::Failure, FetchFailureReason::Invalid},
        {FetchResult::Canceled, false, true, FetchStatus::Pending, FetchFailureReason::Invalid},
        {FetchResult::Pending, false, false, FetchStatus::Pending, FetchFailureReason::Invalid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        // A fresh runtime and config for each case keep the status and reason of one row out of
        // the next.
        TestRuntime runtime;
        LocalFirebaseRemoteConfig remote(runtime.GetRuntime(), dir / "server.json");
        // A pushed result serves one fetch. The last fetch of this loop pushes nothing and
        // succeeds.
        remote.PushFetch(c.result);
        auto fetch = remote.FetchAsync(std::chrono::seconds(0));
        runtime.Step();
        ASSERT_TRUE(fetch.IsCompleted());
        EXPECT_EQ(fetch.IsFaulted(), c.faulted);
        EXPECT_EQ(fetch.IsCanceled(), c.canceled);
        EXPECT_EQ(remote.Info().LastFetchStatus, c.status);
        EXPECT_EQ(remote.Info().LastFetchFailureReason, c.reason);
        if (c.result == FetchResult::Throttled) {
            EXPECT_GT(remote.Info().ThrottledEndTime, runtime.Clock().UtcNow());
        }
        // Nothing was fetched, so an activation changes nothing.
        auto activate = remote.ActivateAsync();
        runtime.Step();
        EXPECT_FALSE(activate.GetResult());
        EXPECT_TRUE(remote.Keys().empty());
        // The next fetch succeeds again.
        auto again = remote.FetchAsync(std::chrono::seconds(0));
        runtime.Step();
        EXPECT_TRUE(again.IsCompletedSuccessfully());
    }
}

TEST_F(RemoteConfigTests, TheDependencyCheckAnswersItsScriptedStatusFromTheSdkThread) {
    config.SetDependencyStatus(DependencyStatus::UnavailableUpdating);
    // The answer comes from a worker thread, so the frame it lands on is not fixed. The test
    // therefore runs until the task completes instead of stepping once.
    config.DependencyAnswers().Push(ScriptedAnswer::Succeed().OnWorker());
    auto check = config.CheckAndFixDependenciesAsync();
    ASSERT_TRUE(rt.RunUntil([&] { return check.IsCompleted(); }));
    EXPECT_EQ(check.GetResult(), DependencyStatus::UnavailableUpdating);
    EXPECT_STREQ(ToString(DependencyStatus::UnavailableUpdating), "UnavailableUpdating");
}

TEST_F(RemoteConfigTests, AFetchThatNeverAnswersStaysPending) {
    // The result and its delivery are scripted separately: even a Success stays unseen when its
    // answer never comes.
    config.PushFetch(FetchResult::Success, ScriptedAnswer::Never());
    auto fetch = config.FetchAsync(std::chrono::seconds(0));
    rt.StepFrames(100);
    EXPECT_FALSE(fetch.IsCompleted());
    // The count covers fetches that were started, answered or not.
    EXPECT_EQ(config.FetchCount(), 1);
}

TEST(RemoteValuesFileTests, OutsideFilesGiveValuesOrNoneWithALogLineNeverACrash) {
    const std::string big(1024 * 1024, 'x');
    struct Case {
        const char* name;
        std::string text;
        std::size_t values;
        // Part of the expected warning, or null when the load must log nothing at all.
        const char* logged;
    };
    // The "too deep" text has 200 opening and 200 closing brackets, so it is balanced, yet it is
    // expected to be reported as not JSON. The shallow array parses and fails only for not being
    // an object.
    const std::vector<Case> cases{
        {"empty", "", 0, "not JSON"},
        {"a 1 MB value", R"({"k": ")" + big + R"("})", 1, nullptr},
        {"1 MB of garbage", big, 0, "not JSON"},
        {"non-UTF-8", "{\"k\": \"\xff\xfe\"}", 0, "not JSON"},
        {"malformed", R"({"k": )", 0, "not JSON"},
        {"not an object", R"(["k"])", 0, "not a JSON object"},
        {"too deep", std::string(200, '[') + std::string(200, ']'), 0, "not JSON"},
        {"well formed", R"({"a": "1", "b": true})", 2, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDirectory dir;
        std::ofstream(dir / "values.json", std::ios::binary) << c.text;
        // A capture for each case, so the count of one warning below belongs to this file alone.
        testkit::LogCapture log;
        const auto values = RemoteValuesFile::Load(dir / "values.json");
        EXPECT_EQ(values.size(), c.values);
        if (c.logged != nullptr) {
            EXPECT_EQ(log.Count(engine::LogSeverity::Warning, c.logged), 1u);
            // The line names the file, never its content.
            EXPECT_FALSE(log.Contains("xxxxxxxx"));
        } else {
            EXPECT_TRUE(log.Entries().empty());
        }
    }
}

TEST(RemoteValuesFileTests, MissingAndOversizedFilesGiveNoValues) {
    TempDirectory dir;
    testkit::LogCapture log;
    EXPECT_TRUE(RemoteValuesFile::Load(dir / "missing.json").empty());
    EXPECT_TRUE(log.Contains("cannot be read"));
    // One byte over the limit. Blank text would not parse either, so the "larger than" message is
    // what shows that the size caused the refusal.
    std::ofstream(dir / "huge.json", std::ios::binary) << std::string(RemoteValuesFile::kMaxBytes + 1, ' ');
    EXPECT_TRUE(RemoteValuesFile::Load(dir / "huge.json").empty());
    EXPECT_TRUE(log.Contains("larger than"));
}

TEST(RemoteValuesFileTests, TheGamesDefaultsParse) {
    testkit::LogCapture log;
    const auto values = RemoteValuesFile::Load(RemoteValuesFile::GameDefaults());
    // Values are handed out as text, so the number is compared as a string.
    EXPECT_EQ(values.at("interval_load_ads"), "5");
    EXPECT_TRUE(log.Entries().empty());
}

} // namespace
} // namespace platform
