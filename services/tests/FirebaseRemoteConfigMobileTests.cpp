#include "foundation/signals/SignalBus.h"
#include "foundation/signals/SignalBusInstaller.h"
#include "platform/analytics/LocalByteBrewSdk.h"
#include "platform/remoteconfig/LocalFirebaseRemoteConfig.h"
#include "platform/sdk/SdkJournal.h"
#include "services/remoteconfig/FirebaseRemoteConfigMobile.h"
#include "services/remoteconfig/IRemoteConfig.h"
#include "services/remoteconfig/RemoteConfigFetchedSucceededSignal.h"
#include "services/remoteconfig/RemoteConfigHelpers.h"
#include "services/remoteconfig/RemoteConfigInstaller.h"
#include "services/remoteconfig/RemoteConfigSetting.h"
#include "testkit/LocaleScope.h"
#include "testkit/ProjectScopeFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>

namespace {

using platform::FetchResult;
using services::IRemoteConfig;

class FirebaseRemoteConfigMobileTests : public testkit::ProjectScopeFixture {
protected:
    // Builds the project with the remote config registered as the game does; the scope starts
    // it (Initialize).
    void Start() {
        // The lambda registers the firebase, byteBrew and setting held by the fixture at this
        // moment, so a test that wants another fake or another setting has to assign it before
        // calling Start.
        scope = BuildProject([this](engine::di::ContainerBuilder& builder) {
            foundation::SignalBusInstaller::DeclareSignal<services::RemoteConfigFetchedSucceededSignal>(builder);
            builder.RegisterInstance<platform::IFirebaseRemoteConfig>(firebase);
            builder.RegisterInstance<platform::IByteBrewSdk>(byteBrew);
            builder.RegisterInstance(setting);
            services::RemoteConfigInstaller::RegisterRemoteConfig(builder);
        });
        // Resolved before the subscription below, because the signal handler compares the signal's
        // sender with this pointer.
        remoteConfig = scope->Resolve<IRemoteConfig>();
        signals = std::make_unique<engine::Subscription>(
            scope->Resolve<foundation::SignalBus>()->SubscribeScoped<services::RemoteConfigFetchedSucceededSignal>(
                [this](const services::RemoteConfigFetchedSucceededSignal& signal) {
                    // Start does not reset the counter, so a test that calls Start several times
                    // sees the sum over all its runs.
                    ++fired;
                    EXPECT_EQ(signal.RemoteConfig, remoteConfig.get());
                }));
    }
    // Asks the fake currently held, so the count starts again when a test swaps in a new one.
    int FetchCount() const { return firebase->FetchCount(); }

    // Held by shared pointer so that a test can replace it between two runs. The initializer may
    // use runtime because the base fixture is constructed before these members.
    std::shared_ptr<platform::LocalFirebaseRemoteConfig> firebase =
        std::make_shared<platform::LocalFirebaseRemoteConfig>(runtime.GetRuntime());
    std::shared_ptr<platform::LocalByteBrewSdk> byteBrew =
        std::make_shared<platform::LocalByteBrewSdk>(runtime.GetRuntime(), std::make_shared<platform::SdkJournal>());
    // Even an empty JSON object gives a usable table, since FromJson seeds the ad keys with their
    // defaults.
    std::shared_ptr<services::RemoteConfigSetting> setting = services::RemoteConfigSetting::FromJson("{}");
    std::shared_ptr<engine::di::LifetimeScope> scope;
    std::shared_ptr<IRemoteConfig> remoteConfig;
    // Declared after scope and remoteConfig, so it is destroyed before them and the handler is
    // released while what it refers to still exists.
    std::unique_ptr<engine::Subscription> signals;
    int fired = 0;
};

TEST_F(FirebaseRemoteConfigMobileTests, ReadsGiveDefaultsUntilActivatedThenTheServersValuesInvariantly) {
    // German number format writes a decimal comma. Under it, a parser that followed the locale
    // would misread "0.5" and accept "0,5"; the reads below expect the opposite.
    testkit::LocaleScope commaDecimals("de_DE.UTF-8");
    firebase->SetServerValues({{"enable_ads", "false"}, {"ratio", "0.5"}, {"count", " 12 "}, {"text", "a,b"},
                               {"bad_bool", "yes"}, {"bad_int", "12a"}, {"comma", "0,5"}, {"empty", ""},
                               {"huge", std::string(1 << 20, '1')}, {"bytes", "\xff\xfe"}, {"upper", " TRUE "},
                               {"ils_v2", "9"}});
    // Maps the local key interval_load_ads to the remote key ils_v2, written with blanks around it
    // to show that they are trimmed. The default 7 differs from the server's 9, so the result
    // tells which source answered.
    setting = services::RemoteConfigSetting::FromJson(
        R"({"mAdsRemoteConfigs": [{"key": "interval_load_ads", "mapping": " ils_v2 ", "defaultValue": "7"}]})");
    Start();
    EXPECT_NE(std::dynamic_pointer_cast<services::FirebaseRemoteConfigMobile>(remoteConfig), nullptr);
    // The server already holds 9, but nothing is activated yet, so the entry's own default comes
    // back.
    EXPECT_EQ(services::RemoteConfigHelpers::GetIntRemoteValue(*remoteConfig, *setting, "interval_load_ads"), 7);
    // What one key is expected to give when it is read as each of the four types.
    struct Read {
        std::string key;
        bool asBool;
        int asInt;
        float asFloat;
        std::string asText;
    };
    // Reads each key four times with the fallbacks true, 3, 2.5 and "x". An expected value equal
    // to its fallback means that the server's text was not used for that type.
    const auto check = [&](const std::vector<Read>& reads) {
        for (const auto& r : reads) {
            SCOPED_TRACE(r.key);
            EXPECT_EQ(remoteConfig->GetRemoteConfigBoolValue(r.key, true), r.asBool);
            EXPECT_EQ(remoteConfig->GetRemoteConfigIntValue(r.key, 3), r.asInt);
            EXPECT_FLOAT_EQ(remoteConfig->GetRemoteConfigFloatValue(r.key, 2.5f), r.asFloat);
            // The star marks a text that is not compared; the row with the very long number uses
            // it.
            if (r.asText != "*") {
                EXPECT_EQ(remoteConfig->GetRemoteConfigStringValue(r.key, "x"), r.asText);
            }
        }
    };
    // Cached values do not count before the first activation of this run.
    EXPECT_FALSE(remoteConfig->IsConfigFetchedSucceed());
    check({{"enable_ads", true, 3, 2.5f, "x"}, {"ratio", true, 3, 2.5f, "x"}});

    ASSERT_TRUE(runtime.RunUntil([&] { return remoteConfig->IsConfigFetchedSucceed(); }));
    // A present text that is no bool reads as false, not as the fallback true, while an unreadable
    // int or float gives the fallback 3 or 2.5. " 12 " is trimmed for numbers but returned
    // unchanged as a string. The number of 1048576 digits does not fit an int, so it gives 3, and
    // as a float it becomes infinity. A key the server lacks gives all four fallbacks.
    check({
        {"enable_ads", false, 3, 2.5f, "false"},
        {"ratio", false, 3, 0.5f, "0.5"},
        {"count", false, 12, 12.0f, " 12 "},
        {"text", false, 3, 2.5f, "a,b"},
        {"bad_bool", false, 3, 2.5f, "yes"},
        {"bad_int", false, 3, 2.5f, "12a"},
        {"comma", false, 3, 2.5f, "0,5"},
        {"empty", false, 3, 2.5f, ""},
        {"huge", false, 3, std::numeric_limits<float>::infinity(), "*"},
        {"bytes", false, 3, 2.5f, "\xff\xfe"},
        {"upper", true, 3, 2.5f, " TRUE "},
        {"not_on_server", true, 3, 2.5f, "x"},
    });
    // A table entry reads the server under its trimmed remote key.
    EXPECT_EQ(services::RemoteConfigHelpers::GetIntRemoteValue(*remoteConfig, *setting, "interval_load_ads"), 9);
    // The seeded default of enable_ads is "true", so false can only come from the server.
    EXPECT_FALSE(services::RemoteConfigHelpers::GetBoolRemoteValue(*remoteConfig, *setting, "enable_ads"));
    EXPECT_TRUE(runtime.Log().Contains(engine::LogSeverity::Warning, "the value of bad_bool is not a bool"));
    EXPECT_EQ(fired, 1);
}

TEST_F(FirebaseRemoteConfigMobileTests, AFaultedFetchIsRetriedOnceAfterTheIntervalThenFiresOnce) {
    // Scripts the first fetch alone; the one after it has no script and succeeds.
    firebase->PushFetch(FetchResult::Error);
    Start();
    runtime.StepFrames(3);
    EXPECT_EQ(FetchCount(), 1);
    EXPECT_TRUE(runtime.Log().Contains("orvLog: FirebaseRemoteConfig Fetch encountered an error"));
    EXPECT_TRUE(runtime.Log().Contains("orvLog: FirebaseRemoteConfig Fetch failed for unknown reason"));
    // The setting's reload interval is 5 seconds. After 4.8 seconds and three frames the retry is
    // not yet due, and the next 0.4 seconds carry the clock past it.
    runtime.RunFor(4.8f);
    EXPECT_EQ(FetchCount(), 1);
    runtime.RunFor(0.4f);
    EXPECT_EQ(FetchCount(), 2);
    ASSERT_TRUE(runtime.RunUntil([&] { return remoteConfig->IsConfigFetchedSucceed(); }));
    // Four more intervals pass, enough to show a third fetch if success did not end the retries.
    runtime.RunFor(20.0f);
    EXPECT_EQ(FetchCount(), 2);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(runtime.Log().Count("orvLog: FirebaseRemoteConfig Remote data loaded and ready (last fetch time "), 1u);
    // A zero expiration makes Firebase ask the server instead of accepting values cached earlier.
    EXPECT_EQ(firebase->LastCacheExpiration(), std::chrono::seconds(0));
}

TEST_F(FirebaseRemoteConfigMobileTests, FailuresThatAreNotFaultsOrAreThrottledAreNotRetried) {
    struct Case {
        FetchResult result;
        const char* line;
    };
    // In contrast to FetchResult::Error, these three outcomes end the attempt, each with its own
    // log line.
    for (const Case& c : {Case{FetchResult::Throttled, "orvLog: FirebaseRemoteConfig Fetch throttled until "},
                          Case{FetchResult::Pending, "orvLog: FirebaseRemoteConfig Latest Fetch call still pending."},
                          Case{FetchResult::Canceled, "orvLog: FirebaseRemoteConfig Fetch canceled."}}) {
        SCOPED_TRACE(static_cast<int>(c.result));
        // A new fake per case starts its fetch count at zero. It has to be in place before Start
        // registers it.
        firebase = std::make_shared<platform::LocalFirebaseRemoteConfig>(runtime.GetRuntime());
        firebase->PushFetch(c.result);
        Start();
        // Four times the 5 second interval, so a wrongly scheduled retry would raise the count
        // above one.
        runtime.RunFor(20.0f);
        EXPECT_EQ(FetchCount(), 1);
        EXPECT_TRUE(runtime.Log().Contains(c.line));
        EXPECT_FALSE(remoteConfig->IsConfigFetchedSucceed());
        EXPECT_EQ(fired, 0);
        // Ends this case's config before the next pass of the loop builds another.
        scope->Dispose();
    }
}

TEST_F(FirebaseRemoteConfigMobileTests, DisposingTheContainerEndsTheRetries) {
    firebase->PushFetch(FetchResult::Error);
    firebase->PushFetch(FetchResult::Error);
    Start();
    // The fetches fall at about 0 and 5 seconds and both fail, so a third would be due near 10
    // seconds when the scope is disposed.
    runtime.RunFor(6.0f);
    EXPECT_EQ(FetchCount(), 2);
    scope->Dispose();
    runtime.RunFor(30.0f);
    EXPECT_EQ(FetchCount(), 2);
}

TEST_F(FirebaseRemoteConfigMobileTests, TheDependencyCheckAnsweredOnAnSdkThreadGoesOnOnTheMainThread) {
    // The scripted answer arrives on a worker thread. The config still has to reach activation,
    // log both steps and fire its signal once.
    firebase->DependencyAnswers().Push(platform::ScriptedAnswer::Succeed().OnWorker());
    Start();
    ASSERT_TRUE(runtime.RunUntil([&] { return remoteConfig->IsConfigFetchedSucceed(); }));
    EXPECT_TRUE(runtime.Log().Contains("orvLog: FirebaseRemoteConfig InitFirebase"));
    EXPECT_TRUE(runtime.Log().Contains("orvLog: FirebaseRemoteConfig CheckAndFixDependenciesAsync Available"));
    EXPECT_EQ(fired, 1);
}

TEST_F(FirebaseRemoteConfigMobileTests, AnUnavailableDependencyIsLoggedAndNothingIsFetched) {
    firebase->SetDependencyStatus(platform::DependencyStatus::UnavailableMissing);
    Start();
    runtime.RunFor(20.0f);
    // The fetch waits behind the dependency check, so an unavailable status means that not even
    // one is attempted.
    EXPECT_EQ(FetchCount(), 0);
    EXPECT_TRUE(runtime.Log().Contains(engine::LogSeverity::Error, "Could not resolve all Firebase dependencies: "));
    EXPECT_FALSE(remoteConfig->IsConfigFetchedSucceed());
}

TEST_F(FirebaseRemoteConfigMobileTests, AnAsyncBoolReadIsAnsweredOnceAfterTheFetchAndNeverAfterDisposal) {
    firebase->SetServerValues({{"enable_ads", "false"}});
    // The failed first fetch makes the read wait for the retry: no answer at 2 seconds, and one by
    // 12 seconds, after the retry at about 5.
    firebase->PushFetch(FetchResult::Error);
    Start();
    std::vector<bool> answers;
    remoteConfig->GetRemoteConfigBoolValueAsync("enable_ads", [&](bool v) { answers.push_back(v); }, true);
    runtime.RunFor(2.0f);
    EXPECT_TRUE(answers.empty());
    runtime.RunFor(10.0f);
    // The single answer is the server's false, not the fallback true passed with the request.
    EXPECT_EQ(answers, std::vector<bool>{false});

    std::vector<bool> late;
    firebase = std::make_shared<platform::LocalFirebaseRemoteConfig>(runtime.GetRuntime());
    firebase->PushFetch(FetchResult::Error);
    Start();
    remoteConfig->GetRemoteConfigBoolValueAsync("enable_ads", [&](bool v) { late.push_back(v); }, true);
    // Disposed while the read is still waiting. The 20 seconds after it would cover the retry that
    // could otherwise have answered.
    scope->Dispose();
    runtime.RunFor(20.0f);
    EXPECT_TRUE(late.empty());
}

} // namespace
