/*
 * Checks the profile's small records: their defaults, their stored JSON, and how they are loaded,
 * changed and saved. Most tests start the fixture's whole project, change values through the
 * controllers, save, and then read the raw text or start again over the same file. The last two
 * build a container of their own and call the user data manager directly, to observe the moment of
 * loading and a load that fails. Controllers, container and store work on the same record
 * instances, which is why a change needs no copying before a save.
 */
#include "foundation/audio/SoundSetting.h"
#include "foundation/di/UserDataLoadedSignal.h"
#include "foundation/signals/SignalBus.h"
#include "template/animation/QentroFlyingAnimationController.h"
#include "template/controllers/QentroAdsController.h"
#include "template/controllers/QentroCommonController.h"
#include "template/controllers/QentroGameSessionDataController.h"
#include "template/controllers/QentroSettingDataController.h"
#include "template/data/QentroAdsData.h"
#include "template/data/QentroCommonData.h"
#include "template/data/QentroGameSessionData.h"
#include "template/data/QentroUserSettingData.h"
#include "template/tests/ProfileFixture.h"

#include <filesystem>

namespace game_template {
namespace {

class ProfileRecordTests : public testing::ProfileFixture {};

TEST_F(ProfileRecordTests, AFirstRunCreatesEveryRecordWithItsDefaultsAndStoresThemInTheirForm) {
    Start();
    EXPECT_EQ(Get<QentroGameSessionDataController>()->OpenTime(), 1) << "raised once by the load";
    EXPECT_TRUE(Get<QentroSettingDataController>()->IsVibrationOn());
    EXPECT_EQ(Get<QentroAdsController>()->WatchRewardedAds(), 0);
    SaveAll();
    EXPECT_TRUE(std::filesystem::exists(dataDirectory / "preferences.db"));
    // The raw text is compared, so a renamed, reordered or added member fails here; stored
    // profiles depend on these names.
    EXPECT_EQ(Stored("LD-QentroUserSettingData"), R"({"IsVibrationEnable":true,"IsFlashLightEnable":true})");
    EXPECT_EQ(Stored("LD-QentroAdsData"), R"({"WatchedInterstitialAds":0,"WatchedRewardedAds":0})");
    // Memory-only members are never written.
    EXPECT_EQ(Stored("LD-QentroCommonData"), "{}");
    EXPECT_EQ(Stored("LD-QentroGameSessionData"), R"({"OpenTime":1})");
}

TEST_F(ProfileRecordTests, ChangesMadeThroughTheControllersAfterTheLoadSurviveARestart) {
    Start();
    auto ads = Get<QentroAdsController>();
    ads->UpdateWatchedInterstitialAds();
    ads->UpdateWatchedRewardedAds();
    ads->UpdateWatchedRewardedAds();
    // These calls toggle rather than set: the defaults are on, so one call each switches vibration
    // and music off, and sound stays on as the control.
    Get<QentroSettingDataController>()->SetVibrationOnOff();
    Get<QentroSettingDataController>()->SetMusicOnOff();
    // Restart drops the project without saving, so changes not saved here would be lost.
    SaveAll();

    Restart();
    EXPECT_EQ(Get<QentroAdsData>()->WatchedInterstitialAds, 1);
    EXPECT_EQ(Get<QentroAdsController>()->WatchRewardedAds(), 2);
    EXPECT_FALSE(Get<QentroSettingDataController>()->IsVibrationOn());
    EXPECT_FALSE(Get<QentroSettingDataController>()->IsMusicOn());
    EXPECT_TRUE(Get<QentroSettingDataController>()->IsSoundOn());
    // The first start raises the count from 0 to 1 and the save stores it; the second start loads
    // 1 and raises it to 2.
    EXPECT_EQ(Get<QentroGameSessionDataController>()->OpenTime(), 2) << "one per start, saved in between";
}

TEST_F(ProfileRecordTests, TheLiveInstancesAreTheOnesTheControllersHoldAndTheStoreWrites) {
    Start();
    // The controller was handed the container's instance, which the load filled and the cache holds.
    auto data = Get<QentroAdsData>();
    Get<QentroAdsController>()->UpdateWatchedRewardedAds();
    // The pointer was taken before the update, so seeing 1 here means that the controller changed
    // this very instance.
    EXPECT_EQ(data->WatchedRewardedAds, 1);
    SaveAll();
    EXPECT_EQ(Stored("LD-QentroAdsData"), R"({"WatchedInterstitialAds":0,"WatchedRewardedAds":1})");
}

TEST_F(ProfileRecordTests, AVolumeBetweenZeroAndOneCountsAsOnAndSwitchesOff) {
    Start();
    auto sound = Get<foundation::SoundSetting>();
    auto settings = Get<QentroSettingDataController>();
    sound->SoundValue.SetValue(0.5f);
    EXPECT_TRUE(settings->IsSoundOn());
    settings->SetSoundOnOff();
    EXPECT_EQ(sound->SoundValue.Value(), 0.0f);
    settings->SetSoundOnOff();
    // Switching back on gives full volume: the 0.5 from before is not remembered.
    EXPECT_EQ(sound->SoundValue.Value(), 1.0f);
}

TEST_F(ProfileRecordTests, TheSessionCountRisesOncePerLoadAndTheSignalFiresOnceAfterEveryRecordIsLive) {
    // The project is built by hand because Start would already have run the load, and this test
    // has to look at the state before it.
    project = BuildProject([](engine::di::ContainerBuilder& builder) {
        QentroLocalDataInstaller::RegisterQentroLocalData(builder);
        // The inventory flies its rewards through it.
        builder.Register<QentroFlyingAnimationController>(engine::di::Lifetime::Singleton).AsSelf();
        builder.RegisterInstance<IInternetService>(std::make_shared<InternetService>(nullptr, nullptr));
    });
    // Built and initialised at container start, so it hears the first load.
    EXPECT_EQ(project->Resolve<QentroGameSessionData>()->OpenTime, 0);
    int signals = 0;
    // A count can never be -1, so this value remaining would mean that the handler did not run, as
    // distinct from running too early and seeing 0.
    int openTimeSeen = -1;
    auto bus = project->Resolve<foundation::SignalBus>();
    auto subscription = bus->SubscribeScoped<foundation::UserDataLoadedSignal>(foundation::SignalBus::Action([&] {
        ++signals;
        // Read inside the handler, because a read after the load could not tell whether the count
        // was raised before or after this subscriber was called.
        openTimeSeen = project->Resolve<QentroGameSessionData>()->OpenTime;
    }));
    auto load = project->Resolve<UserDataManager>()->LoadUserData();
    EXPECT_FALSE(load.IsCompleted()) << "waits for the next frame";
    // The frames have to be stepped from here, since the load cannot continue without them.
    ASSERT_TRUE(runtime.RunUntil([&] { return load.IsCompleted(); }));
    load.GetResult();
    EXPECT_EQ(signals, 1);
    EXPECT_EQ(openTimeSeen, 1) << "the session controller subscribed first";
}

TEST_F(ProfileRecordTests, AClassTheContainerCannotMakeEndsTheLoadWithItsErrorAndNoSignal) {
    // The manager alone: no record or controller is registered.
    project = BuildProject([](engine::di::ContainerBuilder& builder) {
        builder.Register<UserDataManager>(engine::di::Lifetime::Singleton).AsSelf();
    });
    int signals = 0;
    auto subscription = project->Resolve<foundation::SignalBus>()->SubscribeScoped<foundation::UserDataLoadedSignal>(
        foundation::SignalBus::Action([&] { ++signals; }));
    auto load = project->Resolve<UserDataManager>()->LoadUserData();
    // A failed load counts as completed too, so the wait ends normally and the error appears only
    // in GetResult.
    ASSERT_TRUE(runtime.RunUntil([&] { return load.IsCompleted(); }));
    try {
        load.GetResult();
        // FAIL records the failure and returns from the test without throwing, so the handler
        // below does not catch it.
        FAIL() << "the load succeeded";
    } catch (const engine::Exception& e) {
        // The message is checked because the base exception type alone would also accept an
        // unrelated error.
        EXPECT_NE(std::string(e.what()).find("No registration"), std::string::npos) << e.what();
    }
    // Listeners take the signal as proof that the records are live, so a failed load must not send
    // it.
    EXPECT_EQ(signals, 0);
}

} // namespace
} // namespace game_template
