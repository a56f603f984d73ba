/*
 * Checks the tutorial overlay that dims the screen, lifts chosen objects above the dim layer and
 * points hands at them. A highlight path separated by "|" names where to search and what to lift,
 * and a click or TurnOffHighlight() puts the objects back. Hands are laid out on the objects
 * lifted at that time, so a highlight must be in place before ConfigHand() is called. Hands go
 * back to an idle pool when a highlight ends, and the overlay itself outlives a scene load.
 */
#include "engine/runtime/Time.h"
#include "engine/scene/Object.h"
#include "engine/types/TypeRegistry.h"
#include "foundation/di/SceneScope.h"
#include "engine/ui/SortingLayer.h"
#include "screens/signals/StartLoadingNewSceneSignal.h"
#include "template/tests/HighlightFixture.h"
#include "testkit/TestSceneScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace game_template {
namespace {

using testing::HighlightFixture;

class HighlightControllerTests : public HighlightFixture {};

TEST_F(HighlightControllerTests, ARootCanvasPathLiftsItsObjectsInPathOrderAboveTheDimLayer) {
    EXPECT_FALSE(OverlayShown());
    int pressed = 0;
    // The first name selects the root canvas as the place to search, and the other names are the
    // objects to lift. The first object in the path becomes the highlighted one.
    Highlight("RootUICanvas|PlayButton|CoinBar", false, [&] { ++pressed; });
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(overlay->GetTransform()->Parent(), screens_->root->GetTransform());
    // The last sibling is drawn over the others, so the overlay covers the screens under the same
    // root.
    EXPECT_EQ(overlay->GetTransform()->GetSiblingIndex(), overlay->GetTransform()->Parent()->ChildCount() - 1);
    EXPECT_EQ(overlay->GetHighlightedObject(), play->GetSceneObject());
    EXPECT_TRUE(Lifted(*play));
    EXPECT_TRUE(Lifted(*coin));
    EXPECT_FALSE(Lifted(*shop));

    // The dim layer takes a tap beside the lifted objects; the lifted button takes its own.
    testkit::ScriptedTouches(runtime).TapAt({540, 1000});
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(OverlayShown());
    Tap(*play);
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(overlay->GetHighlightedObject(), nullptr);
    // The Canvas and GraphicRaycaster that lifted the button are looked for one frame later, when
    // their removal has taken effect.
    runtime.Step();
    EXPECT_EQ(play->GetComponent<engine::ui::Canvas>(), nullptr);
    EXPECT_EQ(play->GetComponent<engine::ui::GraphicRaycaster>(), nullptr);
}

TEST_F(HighlightControllerTests, ANameThatIsNoPresenterIsLookedForInTheActiveScreen) {
    // A path of one name has no separate place to search, so the name itself is looked up in the
    // active screen.
    Highlight("ShopButton", false);
    EXPECT_EQ(overlay->GetHighlightedObject(), shop->GetSceneObject());
    EXPECT_TRUE(Lifted(*shop));
}

// A presenter the scene's container resolves: its view is searched, not the active screen.
class LevelSelectPresenter : public testing::ViewOnlyPresenter {};

TEST_F(HighlightControllerTests, APresenterNameSearchesThatPresentersViewWhenTheSceneResolvesIt) {
    // The path holds a presenter as plain text, so the type must be registered under that name to
    // be found.
    engine::TypeRegistry::Global()
        .Module("highlighttest")
        .Class<LevelSelectPresenter>("LevelSelectPresenter", "Test.LevelSelectPresenter")
        .Interface<screens::IScreenPresenter>();
    auto presenter = std::make_shared<LevelSelectPresenter>();
    engine::RectTransform* view = Stretched("LevelSelect", screens_->root->GetSceneObject());
    presenter->view = view;
    // This button has the same name as the one on the active screen, so the object that is found
    // tells which view was searched.
    engine::RectTransform* level = MakeElement("ShopButton", view->GetSceneObject(), {540, 900}, true);

    // Not resolvable yet: the active screen is searched for the presenter's name, then ShopButton.
    Highlight("LevelSelectPresenter|ShopButton", false);
    EXPECT_EQ(overlay->GetHighlightedObject(), shop->GetSceneObject());
    overlay->TurnOffHighlight();

    // The scene's container now holds the presenter, so the same path that found the shop's button
    // before must find the one in this view.
    auto scene = foundation::SceneScope::Load<testkit::TestSceneScope>(
        project, [presenter](engine::di::ContainerBuilder& builder) { builder.RegisterInstance(presenter).AsSelf(); });
    Highlight("LevelSelectPresenter|ShopButton", false);
    EXPECT_EQ(overlay->GetHighlightedObject(), level->GetSceneObject());
    scene->Unload();
}

TEST_F(HighlightControllerTests, AButtonAndItsChildLiftOnlyTheButtonAndEitherClickEndsTheHighlightOnce) {
    // The path names both the button and its badge, so a click could be counted twice. Both ways
    // of clicking must report it once.
    for (const bool clickChild : {true, false}) {
        SCOPED_TRACE(clickChild ? "child" : "button");
        int pressed = 0;
        Highlight("RootUICanvas|PlayButton|Badge", false, [&] { ++pressed; });
        EXPECT_TRUE(Lifted(*play));
        // The badge rises together with its parent and needs no Canvas of its own.
        EXPECT_EQ(badge->GetComponent<engine::ui::Canvas>(), nullptr);
        Tap(clickChild ? *badge : *play);
        EXPECT_EQ(pressed, 1);
        EXPECT_FALSE(OverlayShown());
        // One frame lets the lift of this round be undone before the next round lifts the same
        // button.
        runtime.Step();
    }
}

TEST_F(HighlightControllerTests, OnlyAClickableHighlightShowsTheOverlaysOwnButton) {
    const auto* complete = overlay->GetTransform()->Find("BtnCompleteStep");
    ASSERT_NE(complete, nullptr);
    for (const bool clickable : {false, true}) {
        SCOPED_TRACE(clickable);
        int pressed = 0;
        Highlight("RootUICanvas|CoinBar", clickable, [&] { ++pressed; });
        EXPECT_EQ(complete->GetSceneObject()->ActiveSelf(), clickable);
        testkit::ScriptedTouches(runtime).TapAt({540, 1000});
        // The tap lands beside the lifted object. Without the overlay's own button the dim layer
        // absorbs it and the highlight stays; with the button, the same tap ends the highlight.
        EXPECT_EQ(pressed, clickable ? 1 : 0);
        EXPECT_EQ(OverlayShown(), !clickable);
        // The round that is not clickable is still highlighted here and must be ended before the
        // next one.
        overlay->TurnOffHighlight();
        runtime.Step();
    }
}

TEST_F(HighlightControllerTests, TheLookupRetriesEveryFrameAndGivesUpAfterAHundredTries) {
    // An inactive object is not found, so the lookup keeps trying until the object is switched on.
    coin->GetSceneObject()->SetActive(false);
    auto late = overlay->SetHighlight("RootUICanvas|CoinBar", false);
    runtime.StepFrames(5);
    EXPECT_FALSE(late.IsCompleted());
    coin->GetSceneObject()->SetActive(true);
    ASSERT_TRUE(runtime.RunUntil([&] { return late.IsCompleted(); }, 5));
    EXPECT_EQ(overlay->GetHighlightedObject(), coin->GetSceneObject());

    // The log is cleared so that the count below covers the failed lookup alone.
    runtime.Log().Clear();
    auto missing = overlay->SetHighlight("RootUICanvas|Nowhere", true);
    // After 98 frames the lookup is still running, and it must give up shortly afterwards, which
    // pins the limit close to a hundred tries from both sides.
    runtime.StepFrames(98);
    EXPECT_FALSE(missing.IsCompleted());
    ASSERT_TRUE(runtime.RunUntil([&] { return missing.IsCompleted(); }, 3));
    EXPECT_EQ(runtime.Log().Entries(engine::LogSeverity::Error).size(), 1u);
    EXPECT_EQ(runtime.Log().Entries(engine::LogSeverity::Error).front().message, "Highlight object not found");
    EXPECT_FALSE(OverlayShown());
    // The earlier objects were put back.
    runtime.Step();
    EXPECT_FALSE(Lifted(*coin));
}

TEST_F(HighlightControllerTests, WithoutAUiSortingLayerTheLiftFailsWithItsAdvice) {
    // The layer list now lacks "UI", the layer that lifted objects are sorted on.
    engine::ui::SortingLayer::SetLayers({"Default"});
    auto task = overlay->SetHighlight("RootUICanvas|CoinBar", false);
    // The call itself does not throw. The task is already complete and holds the error, which
    // GetResult() raises.
    ASSERT_TRUE(task.IsCompleted());
    try {
        task.GetResult();
        ADD_FAILURE() << "no failure";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(),
                     "You need to create new sorting layer with name: UI in Edit -> Project Settings -> Tags and Layers");
    }
}

TEST_F(HighlightControllerTests, ASceneLoadHidesTheOverlayKeepsItAndPlacesItAboveTheNextScenesScreens) {
    Highlight("RootUICanvas|CoinBar", false);
    // The overlay leaves its parent on this signal, because a child of the old canvas would be
    // destroyed with the old scene.
    bus->Fire(screens::StartLoadingNewSceneSignal{});
    EXPECT_EQ(overlay->GetTransform()->Parent(), nullptr);
    EXPECT_FALSE(OverlayShown());
    scenes.RegisterScene("Next", [](engine::Scene&) {});
    scenes.LoadScene("Next");
    // The reference converts to true while the object is alive, so this shows that the overlay
    // survived the load.
    EXPECT_TRUE(engine::Ref<HighlightController>(overlay));
    engine::SceneObject* canvas = engine::SceneObject::Create("RootUICanvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::ui::Canvas>();
    engine::SceneObject::Create("Screen", canvas)->AddComponent<engine::RectTransform>();
    // The fixture has to know the new root before the finish signal is fired, since the overlay
    // attaches itself to it in response.
    screens_->root = canvas->AddComponent<screens::RootUICanvas>();
    bus->Fire(screens::FinishLoadingNewSceneSignal{});
    EXPECT_EQ(overlay->GetTransform()->Parent(), canvas->GetTransform());
    // The screen has index 0, so index 1 places the overlay above it.
    EXPECT_EQ(overlay->GetTransform()->GetSiblingIndex(), 1);
}

// Starts each test with PlayButton and CoinBar lifted, in that order, so hands are expected on the
// button first and on the bar second.
class HighlightHandTests : public HighlightFixture {
protected:
    void SetUp() override {
        HighlightFixture::SetUp();
        Highlight("RootUICanvas|PlayButton|CoinBar", false);
    }
    static engine::Vector3 At(const engine::RectTransform& rect) { return rect.Position(); }
    static void ExpectAt(const HighlightHand& hand, const engine::Vector3& where) {
        EXPECT_NEAR(hand.GetTransform()->Position().x, where.x, 0.01f);
        EXPECT_NEAR(hand.GetTransform()->Position().y, where.y, 0.01f);
    }
    // Counts hands under the overlay whether they are in use or idle, so a pooled hand can be told
    // from a newly made one.
    int HandObjects() const {
        int count = 0;
        for (int i = 0; i < overlay->GetTransform()->ChildCount(); ++i) {
            if (overlay->GetTransform()->GetChild(i)->GetComponent<HighlightHand>() != nullptr) ++count;
        }
        return count;
    }
};

TEST_F(HighlightHandTests, AllAppearPutsAHandOnEveryObjectThatFollowsItAndTheHandsArePooled) {
    overlay->ConfigHand(TypeConfigHand::AllAppear, {150, 150}, 80, "Left", {0, 0, 30});
    const auto& hands = overlay->ActiveHands();
    ASSERT_EQ(hands.size(), 2u);
    ExpectAt(*hands[0].TryGet(), At(*play));
    ExpectAt(*hands[1].TryGet(), At(*coin));
    const HighlightHand& hand = *hands[0].TryGet();
    EXPECT_EQ(engine::RectTransform::Cast(hand.GetTransform())->SizeDelta(), engine::Vector2(150, 150));
    // The distance of 80 shifts the icon upward inside the hand. The anchor turns the hand as a
    // whole, which swings the shifted icon to the chosen side.
    EXPECT_EQ(hand.IconHand()->AnchoredPosition(), engine::Vector2(0, 80));
    EXPECT_NEAR(hand.IconHand()->LocalEulerAngles().z, 30.0f, 0.01f);
    EXPECT_EQ(hand.GetComponent<engine::ui::Canvas>()->SortingLayerName(), "UI");

    // The hand is not attached once and for all: after the button moves, it catches up within one
    // frame.
    play->SetAnchoredPosition({300, 1500});
    runtime.Step();
    ExpectAt(hand, At(*play));

    overlay->TurnOffHighlight();
    EXPECT_TRUE(overlay->ActiveHands().empty());
    EXPECT_EQ(overlay->IdleHandCount(), 2u);
    Highlight("RootUICanvas|PlayButton|CoinBar", false);
    overlay->ConfigHand(TypeConfigHand::AllAppear, {150, 150}, 80, "Left", {});
    EXPECT_EQ(overlay->IdleHandCount(), 0u);
    // Two objects after two layouts of two hands show that the second layout took its hands from
    // the pool.
    EXPECT_EQ(HandObjects(), 2);
}

TEST_F(HighlightHandTests, TheAnchorTurnsTheHandAndAnUnknownOneLeavesItStraight) {
    struct Case {
        const char* anchor;
        float angle;
    };
    // The angle falls by 45 degrees per anchor, from 0 at "Bottom" to -315 at "BottomRight". Names
    // are case-sensitive, so "left" counts as unknown and gives 0.
    for (const Case c : {Case{"Bottom", 0}, Case{"BottomLeft", -45}, Case{"Left", -90}, Case{"TopLeft", -135},
                         Case{"Top", -180}, Case{"TopRight", -225}, Case{"Right", -270}, Case{"BottomRight", -315},
                         Case{"left", 0}, Case{"", 0}}) {
        SCOPED_TRACE(c.anchor);
        EXPECT_EQ(HighlightController::AnchorAngle(c.anchor), c.angle);
        overlay->ConfigHand(TypeConfigHand::AllAppear, {100, 100}, 0, c.anchor, {});
        // Hands of earlier rounds stay in the list because nothing turns the highlight off, so the
        // newest one is read from the back.
        const float z = overlay->ActiveHands().back().TryGet()->RotateHand()->LocalEulerAngles().z;
        // Euler angles may come back a full turn away: -90 can read as 270. The remainder of 270 +
        // 90 by 360 is 0, so both forms pass.
        EXPECT_NEAR(std::remainder(z - c.angle, 360.0f), 0.0f, 0.01f);
    }
}

TEST_F(HighlightHandTests, OneByOneShowsEachHandForTheDelayAndAReturnedHandLeavesTheActiveList) {
    overlay->ConfigHand(TypeConfigHand::AppearOneByOneWithDelay, {100, 100}, 0, "Top", {}, {0.5f});
    ASSERT_EQ(overlay->ActiveHands().size(), 1u);
    ExpectAt(*overlay->ActiveHands()[0].TryGet(), At(*play));
    // The delay of 0.5 s has just passed, so the hand has gone from the button and one stands on
    // the bar.
    runtime.RunFor(0.55f);
    ASSERT_EQ(overlay->ActiveHands().size(), 1u);
    ExpectAt(*overlay->ActiveHands()[0].TryGet(), At(*coin));
    runtime.RunFor(0.5f);
    EXPECT_TRUE(overlay->ActiveHands().empty());
    // Two objects were shown but a single hand is idle, so the hand from the first object was used
    // again for the second.
    EXPECT_EQ(overlay->IdleHandCount(), 1u);
    // Turning off queues no hand twice.
    overlay->TurnOffHighlight();
    EXPECT_EQ(overlay->IdleHandCount(), 1u);
}

TEST_F(HighlightHandTests, HandSequencesStopAtTurnOffAndAtANewLayout) {
    overlay->ConfigHand(TypeConfigHand::AppearOneByOneWithDelay, {100, 100}, 0, "Top", {}, {0.5f});
    runtime.RunFor(0.2f);
    overlay->TurnOffHighlight();
    // Undisturbed, the sequence would last 2 * 0.5 = 1.0 s. Waiting 2.0 s shows that no later step
    // of it brings a hand back.
    runtime.RunFor(2.0f);
    EXPECT_TRUE(overlay->ActiveHands().empty());
    EXPECT_EQ(HandObjects(), 1);

    Highlight("RootUICanvas|PlayButton|CoinBar", false);
    // The first number is the wait and the second the move time. After 1.0 s the hand has waited
    // 0.5 s and moved for 0.5 s, which is half the way.
    overlay->ConfigHand(TypeConfigHand::MoveOneByOneWithDelay, {100, 100}, 0, "Top", {}, {0.5f, 1.0f});
    ASSERT_EQ(overlay->ActiveHands().size(), 1u);
    const HighlightHand& hand = *overlay->ActiveHands()[0].TryGet();
    ExpectAt(hand, At(*play));
    // Constant speed: half-way after half the move time (give or take the frame it starts in).
    runtime.RunFor(1.0f);
    const engine::Vector3 halfWay = (At(*play) + At(*coin)) * 0.5f;
    EXPECT_NEAR(hand.GetTransform()->Position().x, halfWay.x, 25.0f);
    EXPECT_NEAR(hand.GetTransform()->Position().y, halfWay.y, 10.0f);
    // A new layout stops the running move but does not remove its hand, so that hand stays where
    // it was and the list holds 1 + 2 = 3.
    overlay->ConfigHand(TypeConfigHand::AllAppear, {100, 100}, 0, "Top", {});
    const engine::Vector3 stoppedAt = hand.GetTransform()->Position();
    runtime.RunFor(1.0f);
    ExpectAt(hand, stoppedAt);
    EXPECT_EQ(overlay->ActiveHands().size(), 3u);
}

TEST_F(HighlightHandTests, AMoveEndsAtTheLastObject) {
    overlay->ConfigHand(TypeConfigHand::MoveOneByOneWithDelay, {100, 100}, 0, "Top", {}, {0.2f, 0.3f});
    // The wait of 0.2 s and the move of 0.3 s end after 0.5 s. The hand then stays active on the
    // last object, unlike in the one-by-one layout, which returns its hand.
    runtime.RunFor(1.0f);
    ASSERT_EQ(overlay->ActiveHands().size(), 1u);
    ExpectAt(*overlay->ActiveHands()[0].TryGet(), At(*coin));
}

} // namespace
} // namespace game_template
