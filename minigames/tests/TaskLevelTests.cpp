/*
 * Plays five task levels (floor, pizza, baby, bulb and face) with scripted touches and checks
 * moved objects, sounds and the requested win or lose state. A shared template fixture sets up
 * screen and camera, starts the level and turns world positions into touch points through the
 * level's own camera. Each level's class adds gestures in its own terms, such as a swipe or a drag
 * from a bowl to the dough. Results that come after a delay are mostly checked shortly before and
 * after they are due, so changing a delay in a level means changing the times here.
 */
#include "minigames/tests/MiniGameFixture.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteRenderer.h"
#include "game/input/DragcanResetView.h"
#include "game/input/EngineActionDropTargetView.h"
#include "game/states/LoseGameState.h"
#include "game/states/WinGameState.h"
#include "minigames/tasks/BabyPowder.h"
#include "minigames/tasks/Level13LightBulbController.h"
#include "minigames/tasks/Level14CleanFloorController.h"
#include "minigames/tasks/Level21PaintFace.h"
#include "minigames/tasks/Level30CleanBabyController.h"
#include "minigames/tasks/Level30TargetView.h"
#include "minigames/tasks/LightBulbController.h"
#include "minigames/tasks/PizzaGameController.h"
#include "testkit/ScriptedTouches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace minigames {
namespace {

// The level of `key` played as pre-play sets it up (on row 3 of the fixture's table), under the
// main scene's camera.
template <class Controller>
class TaskLevelTest : public fixtures::MiniGameFixture {
protected:
    explicit TaskLevelTest(const std::string& key) : MiniGameFixture(3, key) {
        // Comes before the level starts, because touch points are in pixels of this screen: (540,
        // 960), where the swipes begin, is its centre.
        engine::Screen::SetResolution(1080, 1920);
        testkit::MakeMainSceneCamera();
        level = PlayLevel<Controller>();
    }
    // Where the level camera shows the object.
    engine::Vector2 OnScreen(const std::string& path) const { return OnScreen(Find(path)->GetTransform()->Position()); }
    // Projects through the level's camera and drops the depth, leaving a point that the finger can
    // use.
    engine::Vector2 OnScreen(const engine::Vector3& world) const {
        const engine::Vector3 at = level->LevelCamera->WorldToScreenPoint(world);
        return {at.x, at.y};
    }
    // Tells that the state was requested, not how often. A test that cares about the number has to
    // count the request list.
    bool Won() const { return Requested<game::WinGameState>(); }
    bool Lost() const { return Requested<game::LoseGameState>(); }

    Controller* level = nullptr;
    // Initialised after the base class, so the runtime it refers to already exists.
    testkit::ScriptedTouches touches{runtime};
};

// Compares axis by axis, so a failure shows which coordinate is off.
void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// ---- Level 14: the floor.

class CleanFloorTests : public TaskLevelTest<Level14CleanFloorController> {
protected:
    CleanFloorTests() : TaskLevelTest("Levels/Level14CleanFloor") {}
    engine::Vector3 Vacuum() const { return level->vacuum->Position(); }
    void Swipe(engine::Vector2 delta) { touches.Swipe({540, 960}, delta); }
    // A swipe that starts no move settles at once, since IsMoving is already false. This makes it
    // usable for ignored swipes too.
    void SwipeAndSettle(engine::Vector2 delta) {
        Swipe(delta);
        ASSERT_TRUE(runtime.RunUntil([&] { return !level->IsMoving(); }));
    }
    // Swipes in screen pixels. On the floor, up and down on the screen are plus and minus z, as
    // the stops below show.
    static constexpr engine::Vector2 kRight{300, 0}, kLeft{-300, 0}, kUp{0, 300}, kDown{0, -300};
};

TEST_F(CleanFloorTests, EachSwipeEndsAtTheNearestWallLessTheOffsetAndTheCleanFloorWins) {
    ASSERT_NE(level, nullptr);
    Swipe(kRight); // before the intro lets the vacuum go
    runtime.StepFrames(3);
    EXPECT_FALSE(level->IsMoving());
    ExpectNear(Vacuum(), {0, 0, 0}, "before CanVacuumRoach");
    runtime.RunFor(1.1f);

    // The walls' inner faces are at x = +-2.4 and z = +-3.0; the offset is 0.4 on both axes.
    Swipe(kRight);
    EXPECT_TRUE(level->IsMoving());
    Swipe(kUp); // while it moves: ignored
    ASSERT_TRUE(runtime.RunUntil([&] { return !level->IsMoving(); }));
    // The wall at 2.4 less the offset of 0.4. Had the upward swipe been taken, z would not be 0.
    ExpectNear(Vacuum(), {2.0f, 0, 0}, "right");
    EXPECT_EQ(sounds->Count("SFX_Sucker"), 1);
    EXPECT_FALSE(Find("Dirt/Dirt1")->ActiveSelf());

    SwipeAndSettle(kRight); // already at its stop point: nothing
    EXPECT_EQ(sounds->Count("SFX_Sucker"), 1);

    const struct {
        engine::Vector2 swipe;
        engine::Vector3 stop;
    } path[] = {{kUp, {2.0f, 0, 2.6f}}, {kLeft, {-2.0f, 0, 2.6f}}, {kDown, {-2.0f, 0, -2.6f}}, {kRight, {2.0f, 0, -2.6f}}};
    // One lap along the walls, each leg starting where the last one stopped. The stops on z are
    // 3.0 - 0.4 = 2.6. No leg may begin with the level already won.
    for (const auto& leg : path) {
        EXPECT_FALSE(Won());
        SwipeAndSettle(leg.swipe);
        ExpectNear(Vacuum(), leg.stop, "a leg");
    }
    for (const auto& piece : level->listDirtyFloor) EXPECT_FALSE(piece->ActiveSelf()) << piece->Name();
    // Together with the 0.2 s below this brackets the half-second delay before the win.
    runtime.RunFor(0.4f);
    EXPECT_FALSE(Won()) << "half a second after the last move";
    runtime.RunFor(0.2f);
    EXPECT_TRUE(Won());
    EXPECT_TRUE(level->vfxCleanFloor->ActiveSelf());
    EXPECT_FALSE(inputObject->ActiveSelf());
}

TEST_F(CleanFloorTests, ARayThatMeetsNoWallLeavesTheVacuumAndAnyMapObjectStopsIt) {
    runtime.RunFor(1.1f);
    // With this wall off, the upward ray meets nothing that could stop the vacuum, and then there
    // must be no move and no sound.
    Find("WallTop")->SetActive(false);
    SwipeAndSettle(kUp); // only dirt on the way up
    ExpectNear(Vacuum(), {0, 0, 0}, "no wall");
    EXPECT_EQ(sounds->Count("SFX_Sucker"), 0);

    // A "Map" object before the wall is the nearest.
    engine::SceneObject* post = engine::SceneObject::Create("Post");
    post->SetTag("Map");
    // The post is 0.2 wide around x = 1.2, so its near face is at 1.1, and 1.1 - 0.4 gives the
    // stop at 0.7.
    post->GetTransform()->SetPosition({1.2f, 0, 0});
    post->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 1, 1});
    SwipeAndSettle(kRight);
    ExpectNear(Vacuum(), {0.7f, 0, 0}, "the post's face less the offset");
    // Well past the half-second delay, so a win for a floor that is still dirty would have shown.
    runtime.RunFor(1.0f);
    EXPECT_FALSE(Won());
}

// ---- Level 19: the pizza.

class PizzaTests : public TaskLevelTest<PizzaGameController> {
protected:
    PizzaTests() : TaskLevelTest("Levels/Level19Pizza") {}
    // Both ends are looked up for each drag, so the finger starts where the bowl is shown at that
    // moment.
    void DragToDough(const std::string& bowl) { touches.Drag(OnScreen("Bowls/" + bowl), OnScreen("Tray/Dough"), 8); }
    bool ButtonShown() const { return level->btnNextStep->GetSceneObject()->ActiveSelf(); }
    // Four ingredients, then the bake and the tasting.
    void Bake(const std::vector<std::string>& bowls) {
        for (std::size_t i = 0; i < bowls.size(); ++i) {
            DragToDough(bowls[i]);
            // Index 3 is the fourth ingredient. The button must stay hidden before it and stay
            // shown if a fifth follows.
            EXPECT_EQ(ButtonShown(), i >= 3) << "after " << i + 1;
        }
        ASSERT_TRUE(ButtonShown());
        // Pressed directly, not by touch. The choosing loop must give way to the cooking at once.
        level->btnNextStep->Press();
        EXPECT_FALSE(ButtonShown());
        EXPECT_FALSE(level->loopChooseIngredientTimeline->GetSceneObject()->ActiveSelf());
        EXPECT_TRUE(level->cookTimeline->GetSceneObject()->ActiveSelf());
    }
};

TEST_F(PizzaTests, TheFourthIngredientShowsTheButtonAndAGoodPizzaWinsAfterTasting) {
    ASSERT_NE(level, nullptr);
    EXPECT_FALSE(ButtonShown());
    Bake({"Tomato", "Cheese", "Mushroom", "Basil"});
    EXPECT_EQ(level->currentIngredientCount, 4);
    // A dropped ingredient becomes a child of the dough, so the children count what lies on the
    // pizza.
    EXPECT_EQ(Find("Tray/Dough")->GetTransform()->ChildCount(), 4);
    EXPECT_EQ(sounds->Count("SFX_PickUpFood"), 4);
    EXPECT_EQ(sounds->Count("SFX_DropFood"), 4);
    runtime.RunFor(2.1f); // the baking ends and tastes
    EXPECT_TRUE(level->tasteGood->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(level->tasteBad->GetSceneObject()->ActiveSelf());
    // 1.8 s into the tasting nothing is decided yet; by 2.2 s the win has been requested.
    runtime.RunFor(1.8f);
    EXPECT_FALSE(Won());
    runtime.RunFor(0.4f);
    EXPECT_TRUE(Won());
    EXPECT_FALSE(Lost());
}

TEST_F(PizzaTests, OneTerribleIngredientLosesAfterTasting) {
    // A single soap among four good ingredients is enough to spoil the pizza. The fifth bowl also
    // covers a drop made while the button is already showing.
    Bake({"Tomato", "Soap", "Cheese", "Basil", "Olive"});
    runtime.RunFor(2.1f);
    EXPECT_TRUE(level->tasteBad->GetSceneObject()->ActiveSelf());
    runtime.RunFor(2.2f);
    EXPECT_TRUE(Lost());
    EXPECT_FALSE(Won());
}

TEST_F(PizzaTests, ADropBesideTheDoughReturnsTheIngredientAndABowlWithoutOneStillCounts) {
    touches.Drag(OnScreen("Bowls/Tomato"), {100, 100}, 8);
    auto* tomato = Find("Bowls/Tomato")->GetComponent<PizzaIngredientDragView>();
    EXPECT_EQ(level->currentIngredientCount, 0);
    // The bowl lets go of its ingredient after a missed drop, and the dough gets no child.
    EXPECT_FALSE(tomato->ingredient);
    EXPECT_EQ(Find("Tray/Dough")->GetTransform()->ChildCount(), 0);
    // The pooled tomato is back, inactive.
    const auto pooled = tomato->GetTransform()->GetComponentsInChildren<engine::ui::SpriteRenderer>(true);
    ASSERT_GE(pooled.size(), 2u);
    EXPECT_FALSE(pooled.back()->GetSceneObject()->ActiveSelf());

    // Without an ingredient to move the drag steps skip it; the drop still counts.
    auto* cheese = Find("Bowls/Cheese")->GetComponent<PizzaIngredientDragView>();
    // Clears the prefab, so that this bowl has nothing to hand out when its drag begins.
    cheese->ingredientPrefab = {};
    // Emptied first, so that the count below covers just this drag.
    runtime.Log().Clear();
    DragToDough("Cheese");
    EXPECT_EQ(level->currentIngredientCount, 1);
    EXPECT_EQ(runtime.Log().Count("Exception"), 0u);
}

// ---- Level 30: the baby.

class CleanBabyTests : public TaskLevelTest<Level30CleanBabyController> {
protected:
    // Lets the level run a moment before the first touch.
    CleanBabyTests() : TaskLevelTest("Levels/Level30CleanBaby") { runtime.RunFor(0.2f); }
    // The finger from the powder through each point, in short steps, then lifted.
    void Rub(const std::vector<engine::Vector3>& through) {
        // Read anew on each call, so a second rub starts from wherever the powder is then.
        engine::Vector3 at = Find("Powder")->GetTransform()->Position();
        touches.Press(OnScreen(at));
        for (const engine::Vector3& next : through) {
            // Ten steps per stretch let the powder overlap what lies on its way instead of jumping
            // across it. The points are spaced evenly in the world and projected one by one.
            for (int i = 1; i <= 10; ++i) touches.MoveTo(OnScreen(at + (next - at) * (static_cast<float>(i) / 10.0f)));
            at = next;
        }
        touches.Release(OnScreen(at));
        // The last point's overlap is tested at the next fixed step.
        runtime.RunFor(0.05f);
    }
};

TEST_F(CleanBabyTests, PowderRubbedOverEverySpotCleansThemAndWins) {
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(engine::Object::FindObjectsOfType<engine::Rigidbody>().size(), 1u) << "only the powder";
    std::vector<engine::Vector3> spots;
    // The positions are copied up front, because a cleaned spot is switched off.
    for (const auto& target : level->listGameTarget) spots.push_back(target->GetTransform()->Position());
    ASSERT_EQ(spots.size(), 4u);

    // The list counts from 0 and the object names from 1, so entries 2 and 3 are Spot3 and Spot4.
    Rub({spots[2], spots[3]}); // the lower two
    EXPECT_FALSE(Find("Spots/Spot3")->ActiveSelf());
    EXPECT_FALSE(Find("Spots/Spot4")->ActiveSelf());
    EXPECT_TRUE(level->listGameTarget[2]->IsCompleted());
    EXPECT_TRUE(Find("Spots/Spot1")->ActiveSelf());
    EXPECT_FALSE(level->listGameTarget[0]->IsCompleted());
    // One sound per cleaned spot: two now, four after the second rub.
    EXPECT_EQ(sounds->Count("SFX_Clean"), 2);
    EXPECT_FALSE(Won());

    Rub({spots[0], spots[1]});
    EXPECT_EQ(sounds->Count("SFX_Clean"), 4);
    EXPECT_TRUE(Won());
}

TEST_F(CleanBabyTests, ThePowderSucceedsFromItsTargetOnAndStartsAgainWhenEnabled) {
    auto* powder = Find("Powder")->GetComponent<BabyPowder>();
    auto* puff = Find("Powder/Puff")->GetComponent<engine::anim::ParticleSystem>();
    // Twenty steps make up the target, which gives the 19 and the one more drag below.
    ASSERT_NEAR(powder->step * 20, powder->powderTarget, 1e-4f);
    for (int i = 0; i < 19; ++i) powder->OnDrag({0, 0, 0});
    EXPECT_FALSE(puff->IsPlaying());
    powder->OnDrag({0, 0, 0});
    EXPECT_TRUE(puff->IsPlaying());
    // Reaching the target starts the puff, but does not by itself complete the powder.
    EXPECT_FALSE(powder->IsCompleted());
    powder->SetEnabled(false);
    // Switching the component back on begins a new attempt, so the progress of the earlier drags
    // is gone.
    powder->SetEnabled(true);
    EXPECT_EQ(powder->powderProgress, 0.0f);
}

// ---- Level 13: the bulb.

class LightBulbTests : public TaskLevelTest<Level13LightBulbController> {
protected:
    LightBulbTests() : TaskLevelTest("Levels/Level13LightBulb") {}
    LightBulbController& Bulb() const { return *Find("Bulb")->GetComponent<LightBulbController>(); }
};

TEST_F(LightBulbTests, OnlyALeftwardStepTurnsAndRaisesTheBulb) {
    ASSERT_NE(level, nullptr);
    engine::Transform& bulb = *Bulb().GetTransform();
    // Each row is one touch position with the bulb's total height and turn after it, not the
    // change. Moving left by 1.5 raises the bulb by 0.05 and turns it by -15 degrees; a further
    // 0.3 adds 0.01 and -3, making 0.06 and -18.
    const struct {
        float x;
        bool reset;
        float height;
        float turn;
    } steps[] = {
        {1.0f, false, 0.0f, 0.0f},      // the first step is its own previous point
        {2.0f, false, 0.0f, 0.0f},      // to the right: nothing
        {0.5f, false, 0.05f, -15.0f},   // 1.5 to the left
        {0.5f, false, 0.05f, -15.0f},   // no move
        {-0.1f, true, 0.05f, -15.0f},   // after a reset, a fresh start
        {-0.4f, false, 0.06f, -18.0f},  // 0.3 to the left
    };
    for (const auto& step : steps) {
        // Without the reset, going from 0.5 to -0.1 would count as 0.6 to the left. After it, the
        // new point is only a starting point.
        if (step.reset) Bulb().ResetTouch();
        Bulb().OnBulbTwisting({step.x, 0, 0});
        EXPECT_NEAR(bulb.Position().y, step.height, 1e-4f) << "at " << step.x;
        // Compares the directions the bulb faces, not angles, so -15 and 345 degrees count as the
        // same turn.
        const engine::Vector3 turned = bulb.LocalRotation() * engine::Vector3::Forward();
        const engine::Vector3 expected = engine::Quaternion::Euler(0, step.turn, 0) * engine::Vector3::Forward();
        EXPECT_NEAR(turned.x, expected.x, 1e-4f) << "at " << step.x;
        EXPECT_NEAR(turned.z, expected.z, 1e-4f) << "at " << step.x;
    }
}

TEST_F(LightBulbTests, TheMarksSitWhereTheLevelCameraSeesTheBulbAndTheSwitchOnAScreenJustResized) {
    // Halves the screen after the level has started, so marks placed for the old size would be
    // off.
    engine::Screen::SetResolution(540, 960);
    // Run again to place the marks for the new size.
    auto init = level->InitLevel();
    Await(init);
    runtime.Step(); // the canvas follows the screen
    for (const auto& [mark, target] : {std::pair{level->UILightBulb.Get(), level->lightBulb.Get()},
                                       std::pair{level->UIlightSwitch.Get(), level->lightSwitch.Get()}}) {
        // The camera gives pixels of the current screen, and each mark must sit within half a
        // pixel of them.
        const engine::Vector3 seen = level->LevelCamera->WorldToScreenPoint(target->Position());
        EXPECT_NEAR(mark->Position().x, seen.x, 0.5f) << mark->Name();
        EXPECT_NEAR(mark->Position().y, seen.y, 0.5f) << mark->Name();
    }
}

TEST_F(LightBulbTests, DraggingTheBulbLeftIntoItsSocketLightsItUpAndWins) {
    const engine::Vector2 right = OnScreen(engine::Vector3{2.5f, 0, 0});
    const engine::Vector2 left = OnScreen(engine::Vector3{-2.5f, 0, 0});
    touches.Drag(OnScreen("Bulb"), right, 6); // to the right: nothing
    EXPECT_NEAR(Bulb().GetTransform()->Position().y, 0.0f, 1e-5f);
    // The box is switched off once the bulb reaches its socket, so it tells the loop below when to
    // stop.
    const engine::BoxCollider& box = *Find("Bulb")->GetComponent<engine::BoxCollider>();
    int drags = 0;
    // The limit of ten turns a bulb that never arrives into a failed check instead of an endless
    // loop.
    while (box.Enabled() && drags < 10) {
        // The start is projected anew each time, because every drag leaves the bulb higher.
        touches.Drag(OnScreen("Bulb"), left, 10);
        ++drags;
    }
    ASSERT_FALSE(box.Enabled()) << "the socket was reached";
    EXPECT_GE(drags, 2) << "one drag across the screen raises it by less than the gap";
    // The win comes about 7.1 s after the socket is reached: not yet at 6.8 s, done by 7.3 s.
    runtime.RunFor(6.8f);
    EXPECT_FALSE(Won());
    EXPECT_FALSE(level->onSwitch->ActiveSelf());
    runtime.RunFor(0.5f);
    EXPECT_TRUE(Won());
    EXPECT_TRUE(level->onSwitch->ActiveSelf());
    EXPECT_FALSE(level->offSwitch->ActiveSelf());
    EXPECT_TRUE(level->glowBulb->ActiveSelf());
}

TEST_F(LightBulbTests, WithoutABoxColliderTheSocketFinishesTheBulbOnce) {
    engine::SceneObject* bulb = Find("Bulb");
    engine::Object::Destroy(bulb->GetComponent<engine::BoxCollider>());
    // Some collider stays on the bulb, but not the box that is switched off in the usual case.
    bulb->AddComponent<engine::SphereCollider>()->radius = 0.4f;
    runtime.Step();
    auto* socket = Find("Socket")->GetComponent<engine::BoxCollider>();
    // Two contacts are delivered by hand; the second must not finish the bulb again.
    Bulb().OnTriggerEnter(*socket);
    Bulb().OnTriggerEnter(*socket);
    runtime.RunFor(7.05f);
    EXPECT_FALSE(Won()) << "7.1 s after the finish";
    runtime.RunFor(0.1f);
    // Another full delay, in which a win started by the second contact would arrive.
    runtime.RunFor(7.2f);
    // Counts the requests themselves, since Won() cannot tell one from two.
    EXPECT_EQ(std::count(states->requested.begin(), states->requested.end(), engine::TypeKey::Of<game::WinGameState>()), 1);
}

// ---- Level 21: the face.

class PaintFaceTests : public TaskLevelTest<Level21PaintFace> {
protected:
    PaintFaceTests() : TaskLevelTest("Levels/Level21PaintFace") { runtime.RunFor(0.2f); }
    // Starts from wherever the brush is now, so painting several spots in a row relies on its
    // return after each drop.
    void Paint(const std::string& spot) { touches.Drag(OnScreen("Brush"), OnScreen("Face/" + spot), 8); }
};

TEST_F(PaintFaceTests, PaintingTheCheeksAndLipsWinsAndTheBrushSpringsBack) {
    ASSERT_NE(level, nullptr);
    const engine::Vector3 home = Find("Brush")->GetTransform()->Position();
    Paint("CheekLeft");
    // Checked after the first stroke already, since the next one starts from this place.
    ExpectNear(Find("Brush")->GetTransform()->Position(), home, "after a drop");
    Paint("CheekRight");
    // Two of the three wanted spots are not enough; the lips complete the set.
    EXPECT_FALSE(Won());
    Paint("Lips");
    for (const auto& target : level->listGameTarget) EXPECT_TRUE(target->IsCompleted()) << target->Name();
    EXPECT_TRUE(Won());
    EXPECT_FALSE(Lost());
}

TEST_F(PaintFaceTests, TheSmudgeLoses) {
    Paint("CheekLeft");
    // The smudge ends the level at once, with the other cheek and the lips still unpainted.
    Paint("Smudge");
    EXPECT_TRUE(Lost());
    EXPECT_FALSE(Won());
}

} // namespace
} // namespace minigames
