/*
 * Drives the in-game remote config on a local ByteBrew SDK and checks when it announces values and
 * how it reads them. Start builds a project scope around a shared SDK object, and the tests then
 * start that SDK, push values into it and step the runtime until the success signal has been
 * counted. The count and the SDK live in the fixture, so the SDK can still be driven after the
 * scope is disposed.
 */
#include "foundation/signals/SignalBus.h"
#include "foundation/signals/SignalBusInstaller.h"
#include "platform/analytics/LocalByteBrewSdk.h"
#include "platform/remoteconfig/LocalFirebaseRemoteConfig.h"
#include "platform/sdk/SdkJournal.h"
#include "services/remoteconfig/IInGameRemoteConfig.h"
#include "services/remoteconfig/RemoteConfigFetchedSucceededSignal.h"
#include "services/remoteconfig/RemoteConfigInstaller.h"
#include "services/remoteconfig/RemoteConfigSetting.h"
#include "testkit/LocaleScope.h"
#include "testkit/ProjectScopeFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using services::IInGameRemoteConfig;

class ByteBrewRemoteConfigTests : public testkit::ProjectScopeFixture {
protected:
    // Has to run before the SDK is initialized, because the tests count signals from zero and a
    // signal fired before the subscription would be missed.
    void Start() {
        scope = BuildProject([this](engine::di::ContainerBuilder& builder) {
            foundation::SignalBusInstaller::DeclareSignal<services::RemoteConfigFetchedSucceededSignal>(builder);
            builder.RegisterInstance<platform::IFirebaseRemoteConfig>(
                std::make_shared<platform::LocalFirebaseRemoteConfig>(runtime.GetRuntime()));
            builder.RegisterInstance<platform::IByteBrewSdk>(byteBrew);
            builder.RegisterInstance(services::RemoteConfigSetting::FromJson("{}"));
            services::RemoteConfigInstaller::RegisterRemoteConfig(builder);
        });
        // Resolved before subscribing, since the handler compares the signal's sender with this
        // pointer.
        remoteConfig = scope->Resolve<IInGameRemoteConfig>();
        subscription = std::make_unique<engine::Subscription>(
            scope->Resolve<foundation::SignalBus>()->SubscribeScoped<services::RemoteConfigFetchedSucceededSignal>(
                [this](const services::RemoteConfigFetchedSucceededSignal& signal) {
                    // Counts a signal only when it carries the instance the test itself resolved;
                    // one sent by a second instance would leave the count unchanged and the waits
                    // would fail.
                    if (signal.RemoteConfig == remoteConfig.get()) ++fired;
                }));
    }

    // Held by the fixture as well as by the container, so a test can push values after the scope
    // is gone. It is declared first and therefore destroyed last, after the subscription and the
    // scope.
    std::shared_ptr<platform::LocalByteBrewSdk> byteBrew = std::make_shared<platform::LocalByteBrewSdk>(
        runtime.GetRuntime(), std::make_shared<platform::SdkJournal>(), "/nonexistent/remote.json");
    std::shared_ptr<engine::di::LifetimeScope> scope;
    std::shared_ptr<IInGameRemoteConfig> remoteConfig;
    std::unique_ptr<engine::Subscription> subscription;
    int fired = 0;
};

TEST_F(ByteBrewRemoteConfigTests, WaitsForTheSdkThenFiresOnEveryUpdateOnTheMainThread) {
    Start();
    EXPECT_TRUE(runtime.Log().Contains("init bytebrew remote config"));
    // Five frames with an SDK that was not started must bring no signal: the service waits for it
    // instead of reporting defaults as fetched.
    runtime.StepFrames(5);
    EXPECT_EQ(fired, 0);
    byteBrew->InitializeByteBrew();
    ASSERT_TRUE(runtime.RunUntil([&] { return fired == 1; }));
    EXPECT_TRUE(remoteConfig->IsConfigFetchedSucceed());
    // Later updates come from the SDK's own thread.
    byteBrew->RemoteAnswers().SetDefault(platform::ScriptedAnswer::Succeed().OnWorker());
    byteBrew->PushRemoteValues({{"k", "v"}});
    ASSERT_TRUE(runtime.RunUntil([&] { return fired == 2; }));
    EXPECT_EQ(remoteConfig->GetRemoteConfigStringValue("k", "x"), "v");
    EXPECT_EQ(runtime.Log().Count("ByteBrew remote config updated"), 2u);

    // From here the SDK lives on without its listener. The value "w" must reach the SDK but raise
    // no third signal.
    scope->Dispose();
    byteBrew->PushRemoteValues({{"k", "w"}});
    // The wait reads the SDK directly, because the disposed service can no longer tell when the
    // value has landed. The further five frames give a late signal time to show.
    runtime.RunUntil([&] { return byteBrew->GetRemoteConfigForKey("k", "") == "w"; });
    runtime.StepFrames(5);
    EXPECT_EQ(fired, 2);
}

TEST_F(ByteBrewRemoteConfigTests, ReadsParseInvariantlyAndBadTextsGiveTheDefaultWithALogLine) {
    // German text formatting writes a decimal comma. With it in force, "0.5" must still read as
    // 0.5 and "0,5" must be refused.
    testkit::LocaleScope commaDecimals("de_DE.UTF-8");
    Start();
    byteBrew->InitializeByteBrew();
    runtime.StepFrames(3);
    byteBrew->PushRemoteValues({{"ratio", "0.5"}, {"count", " 12 "}, {"flag", "FALSE"}, {"bad", "yes"},
                                {"comma", "0,5"}, {"empty", ""}, {"bytes", "\xff\xfe"},
                                {"huge", std::string(1 << 20, 'x')}});
    // One signal belongs to the SDK's start and one to the push, so two mean that the pushed
    // values are in.
    ASSERT_TRUE(runtime.RunUntil([&] { return fired >= 2; }));
    struct Read {
        std::string key;
        bool asBool;
        int asInt;
        float asFloat;
    };
    // The defaults are true, 3 and 2.5, so a cell equal to its default shows a refused text or a
    // matching value. "0.5" is a float but no int and gives 3, " 12 " is read despite its spaces,
    // and "FALSE" is read in capitals.
    const std::vector<Read> reads{
        {"ratio", true, 3, 0.5f},   {"count", true, 12, 12.0f}, {"flag", false, 3, 2.5f},
        {"bad", true, 3, 2.5f},     {"comma", true, 3, 2.5f},   {"empty", true, 3, 2.5f},
        {"bytes", true, 3, 2.5f},   {"huge", true, 3, 2.5f},
        // Absent: the SDK hands back the default written as text, which reads back as itself.
        {"absent", true, 3, 2.5f},
    };
    for (const auto& r : reads) {
        SCOPED_TRACE(r.key);
        EXPECT_EQ(remoteConfig->GetRemoteConfigBoolValue(r.key, true), r.asBool);
        EXPECT_EQ(remoteConfig->GetRemoteConfigIntValue(r.key, 3), r.asInt);
        EXPECT_FLOAT_EQ(remoteConfig->GetRemoteConfigFloatValue(r.key, 2.5f), r.asFloat);
    }
    EXPECT_TRUE(runtime.Log().Contains(engine::LogSeverity::Warning, "the value of bad does not parse"));
    EXPECT_FALSE(runtime.Log().Contains("the value of absent"));
    // -0.25 has an exact binary form, so the trip through text can be compared for strict
    // equality.
    EXPECT_EQ(remoteConfig->GetRemoteConfigFloatValue("absent", -0.25f), -0.25f);
    EXPECT_FALSE(remoteConfig->GetRemoteConfigBoolValue("absent", false));
}

} // namespace
