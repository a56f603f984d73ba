#include "foundation/signals/SignalBusInstaller.h"
#include "platform/analytics/LocalByteBrewSdk.h"
#include "platform/remoteconfig/LocalFirebaseRemoteConfig.h"
#include "platform/sdk/SdkJournal.h"
#include "services/remoteconfig/IRemoteConfig.h"
#include "services/remoteconfig/RemoteConfigFetchedSucceededSignal.h"
#include "services/remoteconfig/RemoteConfigInstaller.h"
#include "services/remoteconfig/RemoteConfigSetting.h"
#include "template/config/GameFeaturesSetting.h"
#include "template/config/QentroFeatureConfig.h"
#include "testkit/ProjectScopeFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game_template {
namespace {

using Switch = bool QentroFeatureConfig::*;
// Pairs a remote key with a pointer to the member it should set, so a loop can read a switch by
// its key through (*config).*flag. The position matters too: the first test derives the server's
// value from it.
const std::vector<std::pair<std::string, Switch>> kSwitches{
    {"IsDailyRewardEnable", &QentroFeatureConfig::IsDailyRewardEnable},
    {"IsLeaderboardEnable", &QentroFeatureConfig::IsLeaderboardEnable},
    {"IsLuckySpinEnable", &QentroFeatureConfig::IsLuckySpinEnable},
    {"IsChestRoomEnable", &QentroFeatureConfig::IsChestRoomEnable},
    {"IsIAPEnable", &QentroFeatureConfig::IsIAPEnable},
    {"IsRemoveAdsEnable", &QentroFeatureConfig::IsRemoveAdsEnable},
    {"IsSuggestionEnable", &QentroFeatureConfig::IsSuggestionEnable},
    {"IsBuildingEnable", &QentroFeatureConfig::IsBuildingEnable},
    {"IsVFXEnable", &QentroFeatureConfig::IsVFXEnable},
    {"IsSFXEnable", &QentroFeatureConfig::IsSFXEnable},
};

// The feature switches on the real remote-config provider over the SDK stand-in.
class FeatureConfigTests : public testkit::ProjectScopeFixture {
protected:
    // Call this after SetServerValues when the first fetch is to see those values. The config and
    // the provider are resolved here and kept, so tests read the same objects the container holds.
    void Start() {
        project = BuildProject([this](engine::di::ContainerBuilder& builder) {
            foundation::SignalBusInstaller::DeclareSignal<services::RemoteConfigFetchedSucceededSignal>(builder);
            builder.RegisterInstance<platform::IFirebaseRemoteConfig>(firebase);
            builder.RegisterInstance<platform::IByteBrewSdk>(byteBrew);
            builder.RegisterInstance(services::RemoteConfigSetting::FromJson("{}"));
            services::RemoteConfigInstaller::RegisterRemoteConfig(builder);
            builder.Register<QentroFeatureConfig>(engine::di::Lifetime::Singleton).AsImplementedInterfacesAndSelf();
        });
        remoteConfig = project->Resolve<services::IRemoteConfig>();
        config = project->Resolve<QentroFeatureConfig>();
    }
    // The two extra frames leave room for the fetched signal to reach the config after the
    // provider reports success. A failed ASSERT_TRUE returns from this helper alone, so the
    // calling test goes on to its own checks.
    void WaitForRemoteValues() {
        ASSERT_TRUE(runtime.RunUntil([&] { return remoteConfig->IsConfigFetchedSucceed(); }));
        runtime.StepFrames(2);
    }

    // The fixture shares this object with the container, so a test can set server values before
    // Start() and change them while the game runs.
    std::shared_ptr<platform::LocalFirebaseRemoteConfig> firebase =
        std::make_shared<platform::LocalFirebaseRemoteConfig>(runtime.GetRuntime());
    std::shared_ptr<platform::LocalByteBrewSdk> byteBrew =
        std::make_shared<platform::LocalByteBrewSdk>(runtime.GetRuntime(), std::make_shared<platform::SdkJournal>());
    std::shared_ptr<engine::di::LifetimeScope> project;
    std::shared_ptr<services::IRemoteConfig> remoteConfig;
    std::shared_ptr<QentroFeatureConfig> config;
};

TEST_F(FeatureConfigTests, EverySwitchIsOnUntilRemoteValuesArriveThenHoldsItsOwnKeysValue) {
    // Alternate values so that two switches bound to each other's keys would show; one key absent.
    platform::RemoteValuesFile::Values server;
    // Index 0, IsDailyRewardEnable, gets "false", index 1, IsLeaderboardEnable, gets "true", and
    // so on. Neighbours always differ, so a swap of two of them cannot pass.
    for (std::size_t i = 0; i < kSwitches.size(); ++i) {
        if (kSwitches[i].first != "IsVFXEnable") server[kSwitches[i].first] = i % 2 == 0 ? "false" : "true";
    }
    firebase->SetServerValues(server);
    Start();
    // The server already holds "false" for half of the keys it has been given or more precisely
    // for the even ones, but nothing has been fetched yet, so the switches still show their
    // default of true.
    for (const auto& [key, flag] : kSwitches) EXPECT_TRUE((*config).*flag) << key << " before the fetch";

    WaitForRemoteValues();
    for (std::size_t i = 0; i < kSwitches.size(); ++i) {
        const auto& [key, flag] = kSwitches[i];
        // IsVFXEnable has index 8, which the even rule would turn off. Its key was never sent, so
        // it must keep the default true.
        const bool expected = key == "IsVFXEnable" || i % 2 == 1;
        EXPECT_EQ((*config).*flag, expected) << key;
    }
}

TEST_F(FeatureConfigTests, ASwitchTurnedOffRemotelyStaysOffForTheRun) {
    firebase->SetServerValues({{"IsDailyRewardEnable", "false"}});
    Start();
    EXPECT_TRUE(config->IsDailyRewardEnable);
    WaitForRemoteValues();
    EXPECT_FALSE(config->IsDailyRewardEnable);
    // The server changes its mind after the fetch. The frames that follow must not carry the new
    // value into the switch, so features do not appear in the middle of a run.
    firebase->SetServerValues({{"IsDailyRewardEnable", "true"}});
    runtime.StepFrames(10, 1.0f);
    EXPECT_FALSE(config->IsDailyRewardEnable);
}

TEST_F(FeatureConfigTests, AConfigGoneBeforeTheValuesArriveIsNotWritten) {
    firebase->SetServerValues({{"IsSFXEnable", "false"}});
    Start();
    // This second config is made outside the container, so the test can drop it while the fetch is
    // still pending. Initialize() is called by hand because no container does it here.
    auto early = std::make_shared<QentroFeatureConfig>(remoteConfig);
    early->Initialize();
    early.reset(); // a use after free here fails under the sanitizer
    WaitForRemoteValues();
    // The container's own config still gets its value, which proves that the values did arrive and
    // that the lost config did not stop the others.
    EXPECT_FALSE(config->IsSFXEnable);
}

TEST(GameFeaturesSettingTests, MembersLeftOutKeepANewAssetsValues) {
    // The text fills some nested objects in part and leaves others out, so both a missing member
    // and a missing object are covered.
    const auto setting = GameFeaturesSetting::FromJson(
        R"({"enableDailyReward": true, "dailyRewardConfig": {"showOnFirstOpen": true,
            "preReceiveConfig": {"keys": [2, 5], "values": [true, false]}},
            "vibrationPresetType": -1, "cheatActiveBy": 0, "racingConfig": {"RacingDay": 3}})");
    EXPECT_TRUE(setting->enableDailyReward);
    EXPECT_TRUE(setting->DailyRewardConfig().showOnFirstOpen);
    EXPECT_EQ(setting->DailyRewardConfig().notificationId, "daily_reward");
    EXPECT_EQ(setting->DailyRewardConfig().dailyRewardAdPlacementId, "DailyReward");
    EXPECT_EQ(setting->DailyRewardConfig().preReceiveConfig.keys, (std::vector<int>{2, 5}));
    EXPECT_EQ(setting->DailyRewardConfig().preReceiveConfig.values, (std::vector<bool>{true, false}));
    // Enums are written as numbers in the text: -1 reads as None and 0 as TripleTap.
    EXPECT_EQ(setting->vibrationPresetType, VibrationPresetType::None);
    EXPECT_EQ(setting->cheatActiveBy, OrvaneCheatActiveType::TripleTap);
    EXPECT_EQ(setting->RacingConfig().RacingDay, 3);
    // RacingDay was given as 3, while the other members of the same object keep their defaults.
    EXPECT_EQ(setting->RacingConfig().RacingScoreMax, 1000);
    EXPECT_FLOAT_EQ(setting->RacingConfig().RacingMaxProgressionPercent, 0.8f);
    // noInternetConfig and rateUsConfig are absent from the text as a whole, yet their accessors
    // return objects filled with defaults.
    EXPECT_EQ(setting->NoInternetConfig().ContinuesFailToShow, 3);
    EXPECT_FLOAT_EQ(setting->NoInternetConfig().DelayToCheck, 30.0f);
    EXPECT_EQ(setting->RateUsConfig().DelayInSecondsTillShow, 60);
    EXPECT_TRUE(setting->RateUsConfig().isUsingCommonLogic);
    EXPECT_TRUE(setting->enableInitHomeScreenManually);
    EXPECT_EQ(setting->clickButtonSound, "click_button");
}

TEST(GameFeaturesSettingTests, AMemberOfTheWrongKindIsAFormatErrorNamingIt) {
    try {
        // The text "two" stands where a number belongs, so this call must throw. Reaching the next
        // line is the failure, and an exception of another type leaves the try block and fails the
        // test as well.
        GameFeaturesSetting::FromJson(R"({"rateUsConfig": {"SessionToShow": "two"}})");
        ADD_FAILURE() << "read a text as a number";
    } catch (const engine::FormatException& e) {
        // The message is searched for the path from the root "$" down to the member, so the
        // wording around it may change freely.
        EXPECT_NE(std::string(e.what()).find("$.rateUsConfig.SessionToShow"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace game_template
