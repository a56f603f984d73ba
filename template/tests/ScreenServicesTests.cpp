// The template's services that open or recognise screens of the layer above, by name: the
// no-internet watcher, the rate-us prompt and the daily reward hook, over stand-in presenters.
#include "engine/runtime/Time.h"
#include "engine/types/TypeRegistry.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "platform/device/LocalReachability.h"
#include "platform/notifications/LocalNotificationCenter.h"
#include "screens/queue/GameQueueActionContext.h"
#include "screens/queue/GameQueueActionServices.h"
#include "screens/signals/ScreenShowSignal.h"
#include "template/config/GameFeaturesSetting.h"
#include "template/config/QentroFeatureConfig.h"
#include "template/connectivity/QentroConnectErrorModel.h"
#include "template/connectivity/QentroNoInternetService.h"
#include "template/controllers/QentroDailyRewardController.h"
#include "template/controllers/QentroGameSessionDataController.h"
#include "template/data/QentroGameSessionData.h"
#include "template/notifications/INotificationService.h"
#include "template/smallservices/QentroDailyRewardService.h"
#include "template/smallservices/QentroRateUsService.h"
#include "template/smallservices/StoreRating.h"
#include "template/tests/QentroProjectFixture.h"
#include "template/tests/RecordingScreenManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game_template::screenservicestest {

using testing::StubPresenter;
using testing::StubPresenterWithModel;

class ConnectError final : public StubPresenterWithModel<QentroConnectErrorModel> {};
class RateGame final : public StubPresenter {};
class DailyRewardPopup final : public StubPresenterWithModel<QentroDailyRewardPopupModel> {};
class HomeSimple : public StubPresenter {};
// Derives from HomeSimple so that the tests can check a home screen that is recognised through its
// base.
class GameHome final : public HomeSimple {};
class Gameplay final : public StubPresenter {};

class ScreenServicesTests : public testing::QentroProjectFixture {
protected:
    void SetUp() override {
        // The names are registered before the project is built and before any service could look
        // one up.
        RegisterScreens();
        BuildWithScreens();
    }
    // The template's services without the template screens above them: stand-ins take the
    // presenters' names.
    static void RegisterScreens() {
        ResetRegistries(false);
        engine::ModuleBuilder module = engine::TypeRegistry::Global().Module("template-screen-services-tests");
        module.Class<ConnectError>("QentroConnectErrorPresenter", "Tests.QentroConnectErrorPresenter");
        module.Class<RateGame>("QentroRateGamePopupPresenter", "Tests.QentroRateGamePopupPresenter");
        module.Class<DailyRewardPopup>("QentroDailyRewardPopupPresenter", "Tests.QentroDailyRewardPopupPresenter");
        module.Class<HomeSimple>("QentroHomeSimpleScreenPresenter", "Tests.QentroHomeSimpleScreenPresenter");
        // The base is told to the registry as well as to the compiler, as a lookup by name has no
        // other way to learn of the C++ inheritance.
        module.Class<GameHome>("GameHomeScreenPresenter", "Tests.GameHomeScreenPresenter").Base<HomeSimple>();
        module.Class<Gameplay>("GameplayScreenPresenter", "Tests.GameplayScreenPresenter");
    }
    void BuildWithScreens() {
        // Just the three popups go into the manager, since these are what the services open. The
        // home and gameplay screens are brought up by Show instead.
        Build();
        manager->presenters[engine::TypeKey::Of<ConnectError>()] = connectError;
        manager->presenters[engine::TypeKey::Of<RateGame>()] = rateGame;
        manager->presenters[engine::TypeKey::Of<DailyRewardPopup>()] = dailyReward;
        home->screenId = "Main/Home";
        gameHome->screenId = "Main/GameHome";
    }
    void Show(const std::shared_ptr<StubPresenter>& presenter) {
        // The active screen is set before the signal is fired, so a service that reacts to the
        // signal and then asks the manager for the current screen gets the same presenter.
        manager->active.SetValue(presenter);
        Get<foundation::SignalBus>()->Fire(screens::ScreenShowSignal{presenter});
    }
    // Writes the data object directly, so a test can choose the session number without restarting
    // the game.
    void SetSession(int openTime) { Get<QentroGameSessionData>()->OpenTime = openTime; }
    // Counts requests for one exact type, whether or not a presenter was found for it; the
    // comparison adds 0 or 1.
    int Opened(engine::TypeKey type) const {
        int count = 0;
        for (const engine::TypeKey opened : manager->opened) count += opened == type;
        return count;
    }

    // The manager and setting are handed to the services built by hand, not registered in the
    // container. A service shares the setting object with the test.
    std::shared_ptr<testing::RecordingScreenManager> manager = std::make_shared<testing::RecordingScreenManager>();
    std::shared_ptr<GameFeaturesSetting> setting = std::make_shared<GameFeaturesSetting>();
    std::shared_ptr<ConnectError> connectError = std::make_shared<ConnectError>();
    std::shared_ptr<RateGame> rateGame = std::make_shared<RateGame>();
    std::shared_ptr<DailyRewardPopup> dailyReward = std::make_shared<DailyRewardPopup>();
    std::shared_ptr<HomeSimple> home = std::make_shared<HomeSimple>();
    std::shared_ptr<GameHome> gameHome = std::make_shared<GameHome>();
    std::shared_ptr<Gameplay> gameplay = std::make_shared<Gameplay>();
};

class NoInternetTests : public ScreenServicesTests {
protected:
    // Built by hand so that it gets the recording manager and the test's own setting, with the
    // rest taken from the container. Initialize starts the watching, so tests set the connection
    // and session number first.
    void StartWatcher() {
        service = std::make_shared<QentroNoInternetService>(Get<foundation::SignalBus>(), setting, manager,
                                                            Get<QentroGameSessionDataController>(),
                                                            Get<platform::IReachability>(), Get<foundation::ILogService>());
        service->Initialize();
    }
    void SetOnline(bool value) {
        online = value;
        // The probe reads the field anew at each call, so what it reports follows the latest
        // value.
        Get<platform::LocalReachability>()->SetProbe([this] {
            return online ? platform::NetworkReachability::ReachableViaLocalAreaNetwork
                          : platform::NetworkReachability::NotReachable;
        });
    }
    // Disposes the service before the base destructor disposes the project whose signal bus and
    // controllers it uses.
    void TearDown() override {
        if (service) service->Dispose();
    }

    // Has no effect until SetOnline installs the probe.
    bool online = true;
    std::shared_ptr<QentroNoInternetService> service;
};

TEST_F(NoInternetTests, ThreeFailedChecksInARowOpenThePopupOnceFromTheSecondSessionAfterTheDelay) {
    SetOnline(false);
    SetSession(1);
    StartWatcher();
    Show(gameplay);
    // Long enough offline that in the second session the start delay no longer holds the popup
    // back: there 3.5 seconds, room for three checks a second apart, are enough.
    runtime.RunFor(40.0f);
    EXPECT_EQ(Opened(engine::TypeKey::Of<ConnectError>()), 0) << "first session";

    SetSession(2);
    runtime.RunFor(3.5f);
    EXPECT_EQ(Opened(engine::TypeKey::Of<ConnectError>()), 1);
    ASSERT_EQ(connectError->models.size(), 1u);
    // The popup is now the latest screen: no second one stacks on it.
    Show(connectError);
    // Ten more seconds offline hold over three times the checks needed for a popup, so a second
    // one would have had time to open.
    runtime.RunFor(10.0f);
    EXPECT_EQ(Opened(engine::TypeKey::Of<ConnectError>()), 1);
}

TEST_F(NoInternetTests, NoChecksBeforeTheDelayAndASuccessfulCheckRestartsTheCount) {
    // Checks once a second from now on; the delay ends half-way between two of them.
    setting->noInternetConfig.DelayToCheck = engine::Time::RealtimeSinceStartup() + 9.5f;
    SetOnline(false);
    SetSession(2);
    StartWatcher();
    Show(gameplay);
    // The delay is compared with real time since startup, hence the sum above. Checks fall on
    // whole seconds from here, so after 9.0 seconds the limit of 9.5 is not yet reached and
    // nothing is counted.
    runtime.RunFor(9.0f);
    EXPECT_EQ(service->ContinuousNoInternetChecked(), 0) << "before the delay";
    // Now at 11.4 seconds: the checks at 10 and 11 count, which gives 2. The extra 0.4 keeps the
    // later readings clear of the moment of a check.
    runtime.RunFor(2.4f);
    EXPECT_EQ(service->ContinuousNoInternetChecked(), 2);
    SetOnline(true);
    // Takes in the check at 12 seconds, which succeeds and sets the count back to 0.
    runtime.RunFor(1.0f);
    EXPECT_EQ(service->ContinuousNoInternetChecked(), 0);
    SetOnline(false);
    // The checks at 13 and 14 fail, giving 2 again. Four checks failed in all but no three in a
    // row, so the popup stays closed.
    runtime.RunFor(2.0f);
    EXPECT_EQ(service->ContinuousNoInternetChecked(), 2);
    EXPECT_EQ(Opened(engine::TypeKey::Of<ConnectError>()), 0);
}

TEST_F(NoInternetTests, PausingTheGameFreezesTimeUntilTheReconnectAndRestoresItsScale) {
    setting->noInternetConfig.PauseGameByTimeScale = true;
    setting->noInternetConfig.DelayToCheck = 0.0f;
    SetOnline(false);
    SetSession(2);
    // A scale other than 1 shows that the old value is put back; with 1, a plain reset would pass
    // as well.
    engine::Time::SetTimeScale(0.5f);
    StartWatcher();
    Show(gameplay);
    runtime.RunFor(3.5f); // unscaled waits go on at any time scale
    // An ASSERT, because the test goes on to use the first model and must stop if there is none.
    ASSERT_EQ(connectError->models.size(), 1u);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    // Plays the part of the popup telling the service through its model that the connection is
    // back.
    connectError->models[0]->OnConnectSuccess();
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
}

TEST_F(NoInternetTests, WithCustomTriggersOnlyTheListedScreensAreWatched) {
    setting->noInternetConfig.isCustomScreenTrigger = true;
    // The ids listed are the names the presenters are registered under, not their screen ids: this
    // screen's id is "Main/Home".
    setting->noInternetConfig.screenTriggerIds = {"QentroHomeSimpleScreenPresenter"};
    SetOnline(false);
    SetSession(2);
    StartWatcher();
    Show(gameplay);
    // Offline for ten times the 3.5 seconds that suffice below, so it is the unlisted screen that
    // keeps the popup closed, not a lack of failed checks.
    runtime.RunFor(35.0f);
    EXPECT_EQ(Opened(engine::TypeKey::Of<ConnectError>()), 0);
    Show(home);
    runtime.RunFor(3.5f);
    EXPECT_EQ(Opened(engine::TypeKey::Of<ConnectError>()), 1);
}

TEST_F(ScreenServicesTests, TheRateUsPromptOpensOncePerRunWhereEveryGateLetsItThrough) {
    // One row of the table: a change to make to the default setup, the time since the start at
    // which the screens are shown, and the number of prompts expected.
    struct Case {
        std::string name;
        std::function<void()> arrange;
        float secondsSinceStart;
        int opened;
    };
    // Rows share one runtime and one preference store. The row with every gate open is the
    // baseline, and each later row that expects 0 changes one thing from it, so that gate alone
    // explains the result.
    const std::vector<Case> cases{
        {"too soon after the start", [] {}, 30.0f, 0},
        {"every gate open", [] {}, 61.0f, 1},
        {"first session", [this] { SetSession(1); }, 61.0f, 0},
        {"common logic off", [this] { setting->rateUsConfig.isUsingCommonLogic = false; }, 61.0f, 0},
        {"custom trigger not listed", [this] {
             setting->rateUsConfig.isCustomScreenTrigger = true;
             // Gameplay is listed but the loop shows the two home screens, so no listed screen
             // comes up.
             setting->rateUsConfig.screenTriggerIds = {"GameplayScreenPresenter"};
         }, 61.0f, 0},
        {"custom trigger listed", [this] {
             setting->rateUsConfig.isCustomScreenTrigger = true;
             setting->rateUsConfig.screenTriggerIds = {"GameHomeScreenPresenter"};
         }, 61.0f, 1},
        // Last: the rated flag stays in the preference store.
        {"already rated", [this] { Get<QentroStoreRatingHandler>()->LaunchStoreRating(); }, 61.0f, 0},
    };
    // Time already run by the loop. From the first row to the second it moves on by 61 - 30 = 31
    // seconds; the later rows need no more.
    float elapsed = 0.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        *setting = GameFeaturesSetting();
        // Set again in each round, since the first session row leaves 1 behind. The arrange step
        // comes after the defaults so that its change is not overwritten.
        SetSession(2);
        c.arrange();
        // The manager is shared by all rows, so earlier openings would otherwise be counted again.
        manager->opened.clear();
        // A new service per row stands for a new run of the game, as the prompt opens at most once
        // per run.
        auto service = std::make_shared<QentroRateUsService>(Get<foundation::SignalBus>(),
                                                             Get<QentroGameSessionDataController>(), manager,
                                                             Get<QentroStoreRatingHandler>(), setting,
                                                             Get<foundation::ILogService>());
        service->Initialize();
        // Real time since the start only grows: the cases run in order of it.
        if (c.secondsSinceStart > elapsed) {
            runtime.RunFor(c.secondsSinceStart - elapsed);
            elapsed = c.secondsSinceStart;
        }
        // Both home screens are shown and their openings are added up, so an expected 1 means that
        // one of them brought up the prompt and not both.
        Show(home);
        Show(gameHome);
        runtime.StepFrames(2);
        EXPECT_EQ(Opened(engine::TypeKey::Of<RateGame>()), c.opened);
        // Ends this row's service before the next row shows its screens on the same signal bus.
        service->Dispose();
    }
}

class DailyRewardServiceTests : public ScreenServicesTests {
protected:
    // Noon: the reminder's fire time a day on falls inside its hours.
    void SetUp() override {
        // The clock is set before the project is built and the tables and profile are loaded, so
        // all of them see the same fixed day.
        runtime.SetUtcNow(std::chrono::sys_days{std::chrono::year{2027} / 3 / 10} + std::chrono::hours(12));
        RegisterScreens();
        BuildWithScreens();
        LoadTables();
        LoadProfile();
    }
    void StartService() {
        queue = std::make_shared<screens::GameQueueActionServices>(manager);
        queue->Initialize();
        service = std::make_shared<QentroDailyRewardService>(
            Get<foundation::SignalBus>(), Get<QentroDailyRewardController>(), Get<INotificationService>(),
            std::make_shared<screens::GameQueueActionContext>(queue, manager), Get<QentroFeatureConfig>(),
            Get<QentroGameSessionDataController>(), setting, Get<foundation::ILogService>());
        service->Initialize();
    }
    void TearDown() override {
        if (service) service->Dispose();
    }
    // Titles of everything scheduled on the local notification centre, duplicates kept, so a test
    // can count one title.
    std::vector<std::string> Scheduled() {
        std::vector<std::string> titles;
        for (const auto& scheduled : Get<platform::LocalNotificationCenter>()->ScheduledNotifications()) {
            titles.push_back(scheduled.notification.Title);
        }
        return titles;
    }

    std::shared_ptr<screens::GameQueueActionServices> queue;
    std::shared_ptr<QentroDailyRewardService> service;
};

TEST_F(DailyRewardServiceTests, AHomeScreenOrOneDerivedFromItSchedulesTheReminderAndQueuesThePopup) {
    // The profile load in SetUp leaves the session number at 1, on which the service shows
    // nothing, so it is raised before the service starts.
    SetSession(2);
    StartService();
    Show(gameplay);
    runtime.StepFrames(3);
    EXPECT_TRUE(dailyReward->models.empty()) << "not a home screen";

    // This type is not the home screen itself but derives from it, so the popup depends on the
    // base being recognised.
    Show(gameHome);
    // The popup goes through the queue and is not opened within the signal, so some frames have to
    // pass before the models are read.
    runtime.StepFrames(3);
    EXPECT_TRUE(Get<QentroDailyRewardController>()->CanClaimReward());
    ASSERT_EQ(dailyReward->models.size(), 1u);
    EXPECT_NE(dailyReward->models[0], nullptr);
    // Beside the reminders the table load scheduled.
    const std::vector<std::string> titles = Scheduled();
    // Counting to exactly 1 catches a reminder that is missing as well as one scheduled twice.
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "Your daily gift is ready"), 1);
}

TEST_F(DailyRewardServiceTests, TheFirstOpeningShowsNothingForTheRestOfTheRunUnlessForced) {
    // States the starting point this test rests on: loading a new profile in SetUp counts as the
    // first opening.
    ASSERT_EQ(Get<QentroGameSessionDataController>()->OpenTime(), 1);
    StartService();
    Show(home);
    runtime.StepFrames(3);
    // Raising the number in the middle of the run does not bring the popup back: the home screen
    // shown in session 1 has settled it for this service.
    SetSession(2);
    Show(home);
    runtime.StepFrames(3);
    EXPECT_TRUE(dailyReward->models.empty());
    // The forced call gets through in the same run that showed nothing for two home screens, and
    // adds exactly one opening.
    service->ShowDailyRewardPopup(true);
    runtime.StepFrames(3);
    EXPECT_EQ(dailyReward->models.size(), 1u);
}

} // namespace game_template::screenservicestest
