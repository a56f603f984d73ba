/*
 * Runs tutorial steps from a CSV fixture and checks when a step starts, is refused, finishes and
 * hands over to the next. Tests mostly drive the steps by firing trigger and button click signals,
 * then read the active step, the finished steps, the coins and the scene objects. SetUp fills the
 * table and makes the overlay before SwitchTutorialOn builds the tutorial's scope around them.
 * That scope can be replaced in the middle of a test, while the progress stays in the project
 * scope below it.
 */
#include "engine/content/Document.h"
#include "engine/content/Instantiate.h"
#include "engine/di/Lifetime.h"
#include "foundation/signals/SignalBus.h"
#include "meta/ftue/FTUEEnoughCurrencyCondition.h"
#include "meta/ftue/FTUELoseCountCondition.h"
#include "meta/ftue/FTUEListenScreenShow.h"
#include "meta/ftue/FTUEPassedLevelCondition.h"
#include "meta/ftue/QentroFTUEController.h"
#include "meta/ftue/QentroFTUEHelper.h"
#include "meta/ftue/QentroFTUESystem.h"
#include "meta/tests/QuestFixture.h"
#include "template/controllers/QentroFTUEDataController.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/controllers/QentroLevelDataController.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "template/highlight/HighlightController.h"
#include "template/highlight/HighlightElement.h"
#include "template/signals/FTUEShowTooltipSignal.h"
#include "template/signals/FTUEButtonClickSignal.h"
#include "template/signals/FTUEDoActionSignal.h"
#include "template/signals/FTUETriggerSignal.h"
#include "template/tables/QentroFTUEBlueprint.h"
#include "template_screens/settings/QentroSettingPopupPresenter.h"

#include <gtest/gtest.h>

namespace meta {
namespace {

using engine::di::Lifetime;
using game_template::FTUEButtonClickSignal;
using game_template::FTUEDoActionSignal;
using game_template::FTUETriggerSignal;

// The tutorial switched on in a scene scope, over the shipped overlay and the fixture's steps.
class FtueTests : public testkit::TemplateSceneFixture {
protected:
    void SetUp() override {
        Start();
        auto read = Get<game_template::QentroFTUEBlueprint>()->DeserializeFromCsv(testing::ReadFixture("QentroFTUE.csv"));
        // The table has to be filled before the tutorial is switched on, since its steps come from
        // there.
        read.GetResult();
        prototype = engine::content::LoadDocument("HighlightController");
        overlay = engine::content::Instantiate(*prototype.Root())->GetComponent<game_template::HighlightController>();
        // The overlay is instantiated outside the container, so its dependencies are handed over
        // by hand.
        overlay->Construct(manager, bus);
        SwitchTutorialOn();
        actionsHeard = bus->SubscribeScoped<FTUEDoActionSignal>(foundation::SignalBus::Callback<FTUEDoActionSignal>(
            [this](const FTUEDoActionSignal& signal) { actions.push_back(signal.StepId()); }));
    }
    void SwitchTutorialOn() {
        // The old scope goes first, so two tutorial systems do not answer the same signals.
        if (tutorial) tutorial->Unload();
        // Not owned: the overlay lives with its scene object.
        std::shared_ptr<game_template::HighlightController> shared(std::shared_ptr<void>(), overlay);
        tutorial = foundation::SceneScope::Load<testkit::TestSceneScope>(project, [shared](engine::di::ContainerBuilder& builder) {
            builder.RegisterInstance(shared);
            builder.Register<QentroFTUEHelper>(Lifetime::Singleton).AsSelf();
            builder.Register<QentroFTUEController>(Lifetime::Singleton).AsSelf();
            // The three conditions are registered under their shared interface, so users of
            // IFtueCondition need not know the concrete types.
            builder.Register<FTUEEnoughCurrencyCondition>(Lifetime::Singleton).As<IFtueCondition>();
            builder.Register<FTUELoseCountCondition>(Lifetime::Singleton).As<IFtueCondition>();
            builder.Register<FTUEPassedLevelCondition>(Lifetime::Singleton).As<IFtueCondition>();
            builder.Register<QentroFTUESystem>(Lifetime::Singleton).AsImplementedInterfacesAndSelf();
            builder.Register<FTUEListenScreenShow>(Lifetime::Singleton).AsImplementedInterfacesAndSelf();
        });
        // Both pointers are fetched again for each new scope; otherwise the tests would go on
        // asking the objects of the unloaded one.
        system = tutorial->Container()->Resolve<QentroFTUESystem>();
        controller = tutorial->Container()->Resolve<QentroFTUEController>();
    }
    // Takes things down in reverse: first the subscription that writes into `actions`, then the
    // scope that uses the overlay, and last the overlay's object, which the scope does not own.
    // The checks cover a SetUp that stopped early.
    void TearDown() override {
        actionsHeard.Dispose();
        if (tutorial) tutorial->Unload();
        if (overlay != nullptr) engine::Object::DestroyImmediate(overlay->GetSceneObject());
    }
    void Trigger(const std::string& step) { bus->Fire(FTUETriggerSignal(step)); }
    bool Finished(const std::string& step) { return Get<game_template::QentroFTUEDataController>()->IsFinishedStep(step); }
    void Frames(float seconds) {
        // Time passes in frames of 0.1 s. Adding 0.5 rounds to the nearest frame, so 2.9 s is 29
        // frames even if the product comes out slightly below 29.
        runtime.StepFrames(static_cast<int>(seconds * 10 + 0.5f), 0.1f);
    }
    int Coins() { return Get<game_template::QentroInventoryDataController>()->GetCurrencyValue("Coin"); }

    engine::content::Prototype prototype;
    game_template::HighlightController* overlay = nullptr;
    engine::Ref<foundation::SceneScope> tutorial;
    std::shared_ptr<QentroFTUESystem> system;
    std::shared_ptr<QentroFTUEController> controller;
    std::vector<std::string> actions;
    engine::Subscription actionsHeard;
};

TEST_F(FtueTests, ATooltipStepFinishesItselfAfterItsTimeAndTriggersTheNext) {
    const int coins = Coins();
    Trigger("intro");
    EXPECT_EQ(controller->CurrentActiveStepId(), "intro");
    // The bonus of 100 coins is paid when the step starts, not when it finishes.
    EXPECT_EQ(Coins(), coins + 100);
    // The two waits bracket the step's time: unfinished after 2.9 s, finished after 3.1 s. Nobody
    // triggers "second"; the end of "intro" does.
    Frames(2.9f);
    EXPECT_FALSE(Finished("intro"));
    Frames(0.2f);
    EXPECT_TRUE(Finished("intro"));
    EXPECT_EQ(controller->CurrentActiveStepId(), "second");
}

TEST_F(FtueTests, APressFirstCancelsTheTimerEvenWithADroppedTriggerBetween) {
    Trigger("intro");
    Trigger("losses"); // dropped: a step is active
    EXPECT_EQ(controller->CurrentActiveStepId(), "intro");
    Frames(1.0f);
    bus->Fire(FTUEButtonClickSignal("intro"));
    EXPECT_TRUE(Finished("intro"));
    EXPECT_EQ(controller->CurrentActiveStepId(), "second");
    // This brings the time since "intro" began to 4 s, past the point where its timer would have
    // run out. A timer still alive would show up as an action or a change of step.
    Frames(3.0f);
    EXPECT_TRUE(actions.empty());
    EXPECT_EQ(controller->CurrentActiveStepId(), "second");
}

// Asks only whether a step could start. "losses" needs exactly two losses, so it opens at the
// second and closes again at the third, while "rich" needs both the coins and a passed level.
TEST_F(FtueTests, StepsActivateOnlyWhenTheirPrerequisitesHold) {
    auto levels = Get<game_template::QentroLevelDataController>();
    EXPECT_TRUE(system->IsFTUEActiveAble("intro"));
    EXPECT_FALSE(system->IsFTUEActiveAble("second")); // intro not finished
    EXPECT_FALSE(system->IsFTUEActiveAble("losses")); // 0 losses
    levels->LoseCurrentLevel();
    levels->LoseCurrentLevel();
    EXPECT_TRUE(system->IsFTUEActiveAble("losses"));
    levels->LoseCurrentLevel();
    EXPECT_FALSE(system->IsFTUEActiveAble("losses")); // exactly 2
    EXPECT_FALSE(system->IsFTUEActiveAble("rich"));
    // Adding the difference brings the balance to exactly 100, whatever the profile started with.
    Get<game_template::QentroInventoryDataController>()->AddCurrency(100 - Coins(), "Coin").GetResult();
    EXPECT_FALSE(system->IsFTUEActiveAble("rich")); // enough coins, no passed level
    levels->PassCurrentLevel();
    EXPECT_TRUE(system->IsFTUEActiveAble("rich"));
    // "odd" throws here; it does not simply count as a step that cannot start.
    EXPECT_THROW(system->IsFTUEActiveAble("odd"), engine::KeyNotFoundException);
    // "intro" was not triggered in this test, yet a click signal for it marks it finished, and
    // that is all "second" was waiting for.
    bus->Fire(FTUEButtonClickSignal("intro"));
    EXPECT_FALSE(system->IsFTUEActiveAble("intro")); // finished
    EXPECT_TRUE(system->IsFTUEActiveAble("second"));
}

TEST_F(FtueTests, ComparisonWords) {
    struct Case {
        int left;
        int right;
        const char* word;
        bool expected;
    };
    // The left number is the one being judged: 3 against 2 is "Higher". The words that include
    // equality are tried with equal numbers and with a pair that must fail.
    const Case cases[] = {{2, 2, "Equal", true},       {2, 3, "Equal", false},    {2, 3, "NotEqual", true},
                          {3, 2, "Higher", true},      {2, 2, "Higher", false},   {2, 3, "Lower", true},
                          {2, 2, "HighEqual", true},   {1, 2, "HighEqual", false}, {2, 2, "LowEqual", true},
                          {3, 2, "LowEqual", false}};
    QentroFTUEHelper helper;
    for (const Case& c : cases) {
        EXPECT_EQ(helper.CompareIntWithCondition(c.left, c.right, c.word), c.expected) << c.word;
    }
    // The words are case-sensitive, and an unknown one throws instead of giving false.
    EXPECT_THROW(helper.CompareIntWithCondition(1, 1, "equal"), engine::ArgumentOutOfRangeException);
}

TEST_F(FtueTests, AnUnfinishedStepActivatesAgainAfterARestartWithoutASecondBonus) {
    Trigger("intro");
    // The coins are read after the first start, with the bonus already in, so an equal balance at
    // the end means it was paid once.
    const int coins = Coins();
    // Only the tutorial's scope is new; it forgets the active step, but the record of the bonus
    // survives.
    SwitchTutorialOn(); // a new run over the same progress
    EXPECT_FALSE(controller->ThereIsFTUEActive());
    Trigger("intro");
    EXPECT_EQ(controller->CurrentActiveStepId(), "intro");
    EXPECT_EQ(Coins(), coins);
}

TEST_F(FtueTests, AStepObjectsFollowTheStep) {
    auto* before = engine::SceneObject::Create("Before");
    auto* during = engine::SceneObject::Create("During");
    auto* after = engine::SceneObject::Create("After");
    // The objects are entered under their step ids before any trigger. "Before" is shown until its
    // step starts, "During" while it runs, and "After" from the start of its step onwards.
    system->StepIdToShowBeforeFTUEObjects()["intro"].push_back(before);
    system->StepIdToShowOnFTUEObjects()["intro"].push_back(during);
    system->StepIdToEnableOnAndAfterFTUEObjects()["second"].push_back(after);
    during->SetActive(false);
    // The refused trigger still has an effect: it hides the object that belongs to "second" and
    // later.
    Trigger("second"); // intro unfinished: hidden
    EXPECT_FALSE(after->ActiveSelf());
    Trigger("intro");
    EXPECT_FALSE(before->ActiveSelf());
    EXPECT_TRUE(during->ActiveSelf());
    bus->Fire(FTUEButtonClickSignal("intro"));
    EXPECT_FALSE(during->ActiveSelf());
    EXPECT_TRUE(after->ActiveSelf()); // second activated
}

TEST_F(FtueTests, AHighlightedButtonsPressFinishesItsStepAndHidesIt) {
    auto* object = engine::SceneObject::Create("FtueButton", canvas->GetSceneObject());
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({200, 100});
    object->AddComponent<engine::ui::Image>();
    auto* button = object->AddComponent<engine::ui::Button>();
    object->AddComponent<game_template::HighlightElement>();
    std::vector<std::string> tooltips;
    // The subscription is kept in a local variable so that it lasts until the end of the test.
    auto heard = bus->SubscribeScoped<game_template::FTUEShowTooltipSignal>(
        foundation::SignalBus::Callback<game_template::FTUEShowTooltipSignal>(
            [&](const game_template::FTUEShowTooltipSignal& signal) { tooltips.push_back(signal.FTUEId); }));
    Trigger("press");
    // The highlight is not there at once after the trigger, so the test waits for the tooltip
    // signal before it looks at the overlay.
    ASSERT_TRUE(runtime.RunUntil([&] { return !tooltips.empty(); }, 20));
    EXPECT_EQ(overlay->GetHighlightedObject(), object);
    // The button itself is pressed and no click signal is fired by the test, so the link from the
    // highlighted button to its step is covered too.
    button->Press();
    EXPECT_TRUE(Finished("press"));
    EXPECT_FALSE(controller->ThereIsFTUEActive());
    EXPECT_FALSE(object->ActiveSelf()); // HideOnComplete
    EXPECT_EQ(overlay->GetHighlightedObject(), nullptr);
}

TEST_F(FtueTests, OpeningAScreenTriggersItsSteps) {
    // No trigger is fired here: showing the popup is enough, through the screen listener
    // registered in the scope.
    Open<template_screens::QentroSettingPopupPresenter>();
    EXPECT_EQ(controller->CurrentActiveStepId(), "intro");
}

} // namespace
} // namespace meta
