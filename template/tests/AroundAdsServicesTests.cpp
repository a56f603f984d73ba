#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/types/TypeRegistry.h"
#include "screens/presenters/NotificationPopupModel.h"
#include "screens/presenters/NotificationPopupPresenter.h"
#include "services/ads/AdSignals.h"
#include "template/adsound/QentroHandleSoundWhenOpenAdsServices.h"
#include "template/screenshow/IQentroScreenShow.h"
#include "template/screenshow/QentroScreenShowServices.h"
#include "template/signals/LevelStartedSignal.h"
#include "testkit/TemplateSceneFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game_template {
namespace {

class AroundAdsServicesTests : public testkit::TemplateSceneFixture {
protected:
    engine::AudioSystem audio{runtime.GetRuntime()};
};

TEST_F(AroundAdsServicesTests, EverySoundHoldsWhileAFullScreenAdIsUpAndComesBackAfter) {
    Start();
    // Registered as itself only, so nothing starts it: the test does.
    auto service = Get<QentroHandleSoundWhenOpenAdsServices>();
    service->Initialize();
    using Fire = std::function<void()>;
    struct Case {
        std::string name;
        std::vector<Fire> signals;
        bool paused;
    };
    auto fire = [this](auto signal) -> Fire { return [this, signal] { bus->Fire(signal); }; };
    const std::vector<Case> cases = {
        {"interstitial called", {fire(services::InterstitialAdCalledSignal{})}, true},
        {"interstitial called, shown, closed",
         {fire(services::InterstitialAdCalledSignal{}), fire(services::InterstitialAdDisplayedSignal{}),
          fire(services::InterstitialAdClosedSignal{})},
         false},
        // No handler for a display failure: the sound waits for the next resume.
        {"interstitial failed to display",
         {fire(services::InterstitialAdCalledSignal{}), fire(services::InterstitialAdDisplayedFailedSignal{})}, true},
        {"then the next level starts",
         {fire(services::InterstitialAdCalledSignal{}), fire(services::InterstitialAdDisplayedFailedSignal{}),
          fire(LevelStartedSignal(3))},
         false},
        {"rewarded shown then failed", {fire(services::RewardedAdDisplayedSignal{}), fire(services::RewardedAdShowFailedSignal{})}, false},
        {"rewarded called", {fire(services::RewardedAdCalledSignal{})}, true},
        {"rewarded closed", {fire(services::RewardedAdCalledSignal{}), fire(services::RewardedAdClosedSignal{})}, false},
        {"reward interstitial", {fire(services::RewardInterstitialAdCalledSignal{})}, true},
        {"reward interstitial closed",
         {fire(services::RewardInterstitialAdCalledSignal{}), fire(services::RewardInterstitialAdClosedSignal{})}, false},
        {"app open", {fire(services::AppOpenFullScreenContentOpenedSignal{})}, true},
        {"app open closed",
         {fire(services::AppOpenFullScreenContentOpenedSignal{}), fire(services::AppOpenFullScreenContentClosedSignal{})},
         false},
        // Not counted: one resume undoes two pauses.
        {"two pauses, one resume",
         {fire(services::RewardedAdCalledSignal{}), fire(services::RewardedAdDisplayedSignal{}),
          fire(services::RewardedAdClosedSignal{})},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service->ResumeSound();
        for (const Fire& signal : c.signals) signal();
        EXPECT_EQ(engine::AudioListener::Pause(), c.paused);
    }

    service->Dispose();
    bus->Fire(services::InterstitialAdCalledSignal{});
    EXPECT_FALSE(engine::AudioListener::Pause()) << "no longer listening";
}

// Counts its runs; names the stock popup's presenter class.
class NoticeShowHook : public IQentroScreenShow {
public:
    static inline int runs = 0;
    engine::TypeKey ScreenPresenter() const override { return engine::TypeKey::Of<screens::NotificationPopupPresenter>(); }
    void OnProcessScreenShow() override { ++runs; }
};

// Another class registered under the same short name, elsewhere.
namespace elsewhere {
class NotificationPopupPresenter : public screens::NotificationPopupPresenter {
public:
    using screens::NotificationPopupPresenter::NotificationPopupPresenter;
};
} // namespace elsewhere

class NamesakeHook : public IQentroScreenShow {
public:
    static inline int runs = 0;
    engine::TypeKey ScreenPresenter() const override { return engine::TypeKey::Of<elsewhere::NotificationPopupPresenter>(); }
    void OnProcessScreenShow() override { ++runs; }
};

TEST_F(AroundAdsServicesTests, AScreenShowRunsTheHooksThatNameItsPresentersShortName) {
    NoticeShowHook::runs = 0;
    NamesakeHook::runs = 0;
    auto tests = engine::TypeRegistry::Global().Module("template-tests");
    tests.Class<NoticeShowHook>("NoticeShowHook", "Tests.NoticeShowHook").Interface<IQentroScreenShow>().Factory();
    tests.Class<NamesakeHook>("NamesakeHook", "Tests.NamesakeHook").Interface<IQentroScreenShow>().Factory();
    tests.Class<elsewhere::NotificationPopupPresenter>("NotificationPopupPresenter", "Tests.NotificationPopupPresenter");
    engine::di::Injectable<NoticeShowHook>();
    engine::di::Injectable<NamesakeHook>();
    Start();

    auto open = manager->OpenScreen<screens::NotificationPopupPresenter>(std::make_shared<screens::NotificationPopupModel>());
    ASSERT_TRUE(runtime.RunUntil([&] { return open.IsCompleted(); }));
    ASSERT_NE(open.GetResult(), nullptr);
    EXPECT_EQ(NoticeShowHook::runs, 1);
    EXPECT_EQ(NamesakeHook::runs, 1) << "names are compared, not classes";
}

} // namespace
} // namespace game_template
