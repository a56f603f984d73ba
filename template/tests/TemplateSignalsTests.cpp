/*
 * Checks that the signal installer declares the template's signals on the project's bus and that
 * firing them reaches subscribers with their members intact. One test goes through a whole list of
 * signal types at compile time, firing each from a scene scope and listening on the project scope.
 * The others use the project's bus alone, with and without the installer. Declaration happens
 * while the container is built, so each test chooses its kind of project before it resolves the
 * bus.
 */
#include "foundation/di/SceneScope.h"
#include "engine/scene/SceneManager.h"
#include "foundation/signals/SignalBus.h"
#include "services/remoteconfig/RemoteConfigFetchedSucceededSignal.h"
#include "template/signals/ChangeLevelCreativeSignal.h"
#include "template/signals/FTUEButtonClickSignal.h"
#include "template/signals/FTUEDoActionSignal.h"
#include "template/signals/FTUEShowTooltipSignal.h"
#include "template/signals/FTUETriggerSignal.h"
#include "template/signals/LevelEndedSignal.h"
#include "template/signals/LevelSkippedSignal.h"
#include "template/signals/LevelStartedSignal.h"
#include "template/signals/OnFinishCurrencyAnimationSignal.h"
#include "template/signals/OnNotEnoughCurrencySignal.h"
#include "template/signals/OnRemoveAdsSucceedSignal.h"
#include "template/signals/OnStateEnterSignal.h"
#include "template/signals/OnStateExitSignal.h"
#include "template/signals/OnUpdateCurrencySignal.h"
#include "template/signals/QentroOnUpdateBannerStateSignal.h"
#include "template/signals/QentroOnUpdateCollapMrecStateSignal.h"
#include "template/signals/QentroSignalInstaller.h"
#include "template/signals/TutorialCompletionSignal.h"
#include "testkit/ProjectScopeFixture.h"
#include "testkit/TestSceneScope.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace game_template {
namespace {

// Carries a list of types without any data, so that FireEach can deduce them from an argument. A
// new signal type added to the alias below is tested without further code.
template <class... T>
struct SignalList {};

using TemplateSignals =
    SignalList<TutorialCompletionSignal, FTUEButtonClickSignal, FTUEDoActionSignal, FTUETriggerSignal,
               FTUEShowTooltipSignal, OnNotEnoughCurrencySignal, OnUpdateCurrencySignal, OnFinishCurrencyAnimationSignal,
               LevelStartedSignal, LevelEndedSignal, LevelSkippedSignal, services::RemoteConfigFetchedSucceededSignal,
               OnRemoveAdsSucceedSignal, QentroOnUpdateBannerStateSignal, QentroOnUpdateCollapMrecStateSignal,
               OnStateEnterSignal, OnStateExitSignal, ChangeLevelCreativeSignal>;

class TemplateSignalsTests : public testkit::ProjectScopeFixture {
protected:
    // A member, so it exists before a test loads a scene scope and lasts until the test is over.
    engine::SceneManager scenes{runtime.GetRuntime()};

    std::shared_ptr<engine::di::LifetimeScope> BuildWithSignals() {
        return BuildProject([](engine::di::ContainerBuilder& builder) {
            QentroSignalInstaller::DeclareQentroSignals(builder);
        });
    }

    // Fires T through the scene's bus: a handler subscribed through the project's bus hears it.
    template <class T>
    void FireFromScene(foundation::SignalBus& projectBus, foundation::SignalBus& sceneBus) {
        // Names the signal type in any failure, since all types share the lines below.
        SCOPED_TRACE(engine::TypeKey::Of<T>().Name());
        int heard = 0;
        // The handler takes no signal, as only delivery is counted here. The subscription ends
        // with this function, before the counter it refers to is gone.
        auto subscription = projectBus.SubscribeScoped<T>(foundation::SignalBus::Action([&heard] { ++heard; }));
        EXPECT_NO_THROW(sceneBus.Fire<T>());
        // Exactly one: a signal that got lost gives 0, and one delivered twice on its way between
        // the scopes gives 2.
        EXPECT_EQ(heard, 1);
    }
    // The first parameter is used only for its types. The fold runs the check for them one after
    // another, in list order.
    template <class... T>
    void FireEach(SignalList<T...>, foundation::SignalBus& projectBus, foundation::SignalBus& sceneBus) {
        (FireFromScene<T>(projectBus, sceneBus), ...);
    }
};

TEST_F(TemplateSignalsTests, EverySignalFiredFromASceneScopeReachesTheProjectsSubscribers) {
    auto project = BuildWithSignals();
    auto scene = foundation::SceneScope::Load<testkit::TestSceneScope>(project);
    FireEach(TemplateSignals{}, *project->Resolve<foundation::SignalBus>(),
             *scene->Container()->Resolve<foundation::SignalBus>());
}

TEST_F(TemplateSignalsTests, WithoutTheInstallerTheSignalsAreNotDeclared) {
    auto project = BuildProject();
    auto bus = project->Resolve<foundation::SignalBus>();
    // The two lambdas have different types; wrapping them in std::function gives the list a single
    // element type.
    for (const auto& fire : {std::function<void()>([&] { bus->Fire<OnStateEnterSignal>(); }),
                             std::function<void()>([&] { bus->Fire<LevelEndedSignal>(); })}) {
        try {
            fire();
            // Reached only if firing did not throw.
            ADD_FAILURE() << "fired an undeclared signal";
        } catch (const engine::InvalidOperationException& e) {
            // Only the fixed part of the message is compared, so text around it may vary with the
            // signal.
            EXPECT_NE(std::string(e.what()).find(" - Signal not declared"), std::string::npos) << e.what();
        }
    }
}

TEST_F(TemplateSignalsTests, AStateSignalWithoutSubscribersIsFiredQuietly) {
    auto project = BuildWithSignals();
    auto bus = project->Resolve<foundation::SignalBus>();
    EXPECT_NO_THROW(bus->Fire(OnStateEnterSignal()));
    EXPECT_FALSE(runtime.Log().Contains(engine::LogSeverity::Error, ""));
}

TEST_F(TemplateSignalsTests, MembersReachTheHandlerAsFired) {
    auto project = BuildWithSignals();
    auto bus = project->Resolve<foundation::SignalBus>();
    // The handlers write to these locals by reference. Each is declared before its subscription,
    // so the subscription is released first when the test ends.
    OnUpdateCurrencySignal currency;
    auto a = bus->SubscribeScoped<OnUpdateCurrencySignal>(
        foundation::SignalBus::Callback<OnUpdateCurrencySignal>([&](const OnUpdateCurrencySignal& s) { currency = s; }));
    std::string clicked;
    // Reads the id through the interface and not the concrete type, so this also covers the route
    // open to code that knows only IHaveStepId.
    auto b = bus->SubscribeScoped<FTUEButtonClickSignal>(foundation::SignalBus::Callback<FTUEButtonClickSignal>(
        [&](const FTUEButtonClickSignal& s) { clicked = static_cast<const IHaveStepId&>(s).StepId(); }));
    LevelEndedSignal ended;
    auto c = bus->SubscribeScoped<LevelEndedSignal>(
        foundation::SignalBus::Callback<LevelEndedSignal>([&](const LevelEndedSignal& s) { ended = s; }));

    bus->Fire(OnUpdateCurrencySignal("Coin", 40, 140));
    bus->Fire(FTUEButtonClickSignal("step_play"));
    // Only two members are set. The checks that IsWin is false and that CurrentIdToValue is empty
    // therefore test the defaults.
    LevelEndedSignal lost;
    lost.Level = 7;
    lost.Time = 12;
    bus->Fire(lost);

    EXPECT_EQ(currency.Id, "Coin");
    EXPECT_EQ(currency.Amount, 40);
    EXPECT_EQ(currency.FinalValue, 140);
    // The three-argument constructor leaves the source empty, and it arrives that way.
    EXPECT_TRUE(currency.Source.empty());
    EXPECT_EQ(clicked, "step_play");
    EXPECT_EQ(ended.Level, 7);
    EXPECT_FALSE(ended.IsWin);
    EXPECT_EQ(ended.Time, 12);
    EXPECT_FALSE(ended.CurrentIdToValue.has_value());
}

} // namespace
} // namespace game_template
