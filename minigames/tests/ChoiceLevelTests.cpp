// Guess the food and name the baby from their real templates and screens, with a finger's
// touches on the foods and the buttons.
#include "engine/core/Random.h"
#include "engine/scene/Camera.h"
#include "minigames/choice/Level28NameBabyController.h"
#include "minigames/choice/Level28Views.h"
#include "minigames/choice/Level8Controller.h"
#include "minigames/choice/PopupLevel8View.h"
#include "foundation/userdata/JsonSetting.h"
#include "minigames/tests/MinigameFixture.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace minigames {
namespace {

class ChoiceLevelTests : public testing::MinigameFixture {
protected:
    // Searches the whole scene, inactive objects included, so a screen can be found before it is
    // shown; Shown then tells whether it is visible.
    template <class T>
    T* Find() const {
        return engine::Object::FindObjectOfType<T>(true);
    }
    template <class T>
    bool Shown() const {
        auto* view = Find<T>();
        return view != nullptr && view->GetSceneObject()->ActiveInHierarchy() && view->ViewRoot()->alpha > 0;
    }
    // A press and a lift on the food, as a finger would.
    void TouchFood(Level8Controller& level, const std::string& food) {
        // Touches are given in screen points, so the food's world position goes through the
        // level's own camera first.
        const engine::Vector3 at = level.LevelCamera->WorldToScreenPoint(level.GetTransform()->Find(food)->Position());
        testkit::ScriptedTouches(runtime).TapAt({at.x, at.y});
        runtime.Step();
    }
    void JudgeAll(const std::string& key, int right);
};

// Judges every food of the level's template, the first `right` of them rightly: right when
// accepting the touched food or rejecting another one.
void ChoiceLevelTests::JudgeAll(const std::string& key, int right) {
    // A fatal assertion leaves only this helper, not the test that called it, so after a failure
    // here the caller's checks on wins and losses still run and may fail as well.
    PlayLevel(key);
    auto* level = Level<Level8Controller>();
    ASSERT_NE(level, nullptr);
    int judged = 0;
    for (const std::string& food : level->listModel) {
        TouchFood(*level, food);
        // Waiting for the popup fails with the food's name if the touch missed it or the guess
        // never appeared.
        ASSERT_TRUE(runtime.RunUntil([&] { return Shown<PopupLevel8View>(); })) << food;
        runtime.StepFrames(20);
        auto* popup = Find<PopupLevel8View>();
        // The popup's guess is right when the food it shows is the one touched.
        const bool same = level->RandomChoiceId() == food;
        // `judged` rises only with a right judgement, so with `right` at 2 the first two foods are
        // judged rightly and it stays at 2 for the others, which are judged wrongly.
        const bool judgeRight = judged < right;
        // Accept is tapped when both flags agree. A matching guess to be judged rightly is
        // accepted, and one to be judged wrongly is rejected; a guess of another food is rejected
        // to be right and accepted to be wrong.
        Tap((same == judgeRight ? popup->BtnAccept : popup->BtnReject).Get());
        judged += judgeRight ? 1 : 0;
        // The popup needs time to go: if it were still visible, the next food's wait would end at
        // once on the old guess.
        runtime.StepFrames(20);
    }
    EXPECT_EQ(level->SuccessCount(), right);
}

TEST_F(ChoiceLevelTests, FiveFoodsWithTwoRightJudgementsWin) {
    JudgeAll("Levels/Level8GuessFood", 2);
    EXPECT_EQ(Wins(), 1u);
    EXPECT_EQ(Losses(), 0u);
    // The logged figure is the share of right judgements, 2 of 5 foods, and 0.4 is enough to win.
    EXPECT_TRUE(runtime.Log().Contains("Total count: 0.4, Success: 2"));
}

TEST_F(ChoiceLevelTests, FiveFoodsWithOneRightJudgementLose) {
    // One of five is a share of 0.2, which loses.
    JudgeAll("Levels/Level8GuessFood", 1);
    EXPECT_EQ(Wins(), 0u);
    EXPECT_EQ(Losses(), 1u);
}

TEST_F(ChoiceLevelTests, FourFoodsWithTwoRightJudgementsWinOnTheirOwnCount) {
    JudgeAll("Levels/Level22GuessFood", 2);
    EXPECT_EQ(Wins(), 1u);
    // With four foods the same two right judgements make 2 / 4 = 0.5, so the share follows this
    // level's own list.
    EXPECT_TRUE(runtime.Log().Contains("Total count: 0.5, Success: 2"));
}

TEST_F(ChoiceLevelTests, TheGuessShowsTheTouchedFoodSixTimesInTenAndSometimesByThePick) {
    // The fixed seed makes the 400 guesses the same on each run.
    engine::Random::ResetShared(11);
    PlayLevel("Levels/Level8GuessFood");
    auto* level = Level<Level8Controller>();
    TouchFood(*level, "Fish");
    int shown = 0;
    constexpr int kGuesses = 400;
    for (int guess = 0; guess < kGuesses; ++guess) {
        // Guess is called directly, without answering the popup, so Fish stays the touched food
        // for the whole loop.
        level->Guess();
        shown += level->RandomChoiceId() == "Fish" ? 1 : 0;
    }
    // 6 in 10 by the draw, and a fifth of the other 4 by the pick: 0.68.
    EXPECT_NEAR(static_cast<double>(shown) / kGuesses, 0.68, 0.06);
}

TEST_F(ChoiceLevelTests, TheBabysGenderTakesOneChoiceAndItsTimelineLeadsToTheNameAfterWholeSeconds) {
    PlayLevel("Levels/Level28NameBaby");
    ASSERT_TRUE(runtime.RunUntil([&] { return Shown<Level28ChooseBabyGenderScreenView>(); }));
    runtime.StepFrames(20);
    auto* genders = Find<Level28ChooseBabyGenderScreenView>();
    Tap(genders->btnChooseGirl.Get());
    // The other button is tapped right after the first, while it is still active, to show that the
    // choice is already locked.
    Tap(genders->btnChooseBoy.Get());
    auto* level = Level<Level28NameBabyController>();
    EXPECT_EQ(userLocalData->EBabyGender, game::StaticEnum::ECharacterGender::Female);
    EXPECT_TRUE(level->chooseFemaleBaby->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(level->chooseMaleBaby->GetSceneObject()->ActiveSelf()) << "the second tap chose nothing";
    // A 2.9 s timeline: the name screen after 2 s.
    runtime.RunFor(1.8f);
    EXPECT_FALSE(Shown<Level28NameBabyScreenView>());
    // At most 30 more frames, half a second, are allowed. The name screen must therefore come by
    // about 2.3 s, and a wait for the full 2.9 s would fail.
    ASSERT_TRUE(runtime.RunUntil([&] { return Shown<Level28NameBabyScreenView>(); }, 30));
}

TEST_F(ChoiceLevelTests, ABlankNameIsRefusedAndANameIsKeptAsTypedThenTheOutroWinsOnce) {
    PlayLevel("Levels/Level28NameBaby");
    ASSERT_TRUE(runtime.RunUntil([&] { return Shown<Level28ChooseBabyGenderScreenView>(); }));
    runtime.StepFrames(20);
    Tap(Find<Level28ChooseBabyGenderScreenView>()->btnChooseBoy.Get());
    // The 200 frames are a little over 3 s, enough for the two-second wait before the name screen.
    ASSERT_TRUE(runtime.RunUntil([&] { return Shown<Level28NameBabyScreenView>(); }, 200));
    runtime.StepFrames(20);
    auto* screen = Find<Level28NameBabyScreenView>();
    Tap(screen->inputNameBaby.Get());
    // Three spaces make a blank name: confirming stores nothing and leaves the screen open.
    screen->inputNameBaby->SetText("   ");
    Tap(screen->btnConfirm.Get());
    EXPECT_TRUE(userLocalData->BabyName.empty());
    EXPECT_TRUE(Shown<Level28NameBabyScreenView>());

    // The text has 32 characters with its spaces, so 8 of them must be cut.
    screen->inputNameBaby->SetText("  Noah Jean-Luc Alexander Smith ");
    EXPECT_EQ(screen->inputNameBaby->GetText().size(), 24u) << "the field holds 24 characters";
    screen->inputNameBaby->SetText(" Noah ");
    Tap(screen->btnConfirm.Get());
    // The second tap must not repeat anything: one sound is expected below, and one win at the
    // end.
    Tap(screen->btnConfirm.Get());
    // The spaces at both ends are kept; only a name made of nothing but spaces is refused.
    EXPECT_EQ(userLocalData->BabyName, " Noah ");
    EXPECT_EQ(sounds->Count("SFX_MaleBaby_Happy"), 1u);
    EXPECT_TRUE(Level<Level28NameBabyController>()->outro->GetSceneObject()->ActiveSelf());
    runtime.RunFor(1.9f);
    EXPECT_EQ(Wins(), 0u);
    // This brings the time since the confirmation to about 2.1 s, so the two checks place the win
    // close to 2 s. The three seconds after it would reveal a second one.
    runtime.RunFor(0.2f);
    EXPECT_EQ(Wins(), 1u);
    runtime.RunFor(3.0f);
    EXPECT_EQ(Wins(), 1u);
}

// The name is free text: stored in the player's JSON with its quotes and backslashes escaped and
// a byte that is not UTF-8 replaced, so the profile still reads.
TEST_F(ChoiceLevelTests, AFreeTextNameIsStoredEscapedWithInvalidBytesReplaced) {
    PlayLevel("Levels/Level28NameBaby");
    ASSERT_TRUE(runtime.RunUntil([&] { return Shown<Level28ChooseBabyGenderScreenView>(); }));
    runtime.StepFrames(20);
    Tap(Find<Level28ChooseBabyGenderScreenView>()->btnChooseGirl.Get());
    ASSERT_TRUE(runtime.RunUntil([&] { return Shown<Level28NameBabyScreenView>(); }, 200));
    runtime.StepFrames(20);
    auto* screen = Find<Level28NameBabyScreenView>();
    // The name mixes quotes, a backslash and the byte FF, which never occurs in UTF-8. The brace
    // after it shows that replacing the byte does not swallow its neighbour.
    screen->inputNameBaby->SetText("Jo \"Bo\" \\ \xff}");
    Tap(screen->btnConfirm.Get());
    ASSERT_FALSE(userLocalData->BabyName.empty());
    const std::string stored = foundation::JsonSetting().SerializeObject(userLocalData.get());
    const boost::json::value read = boost::json::parse(stored);
    // Parsing undoes the escaping, so quotes and backslash come back as typed; the three bytes EF
    // BF BD are the UTF-8 form of the replacement character U+FFFD.
    EXPECT_EQ(read.at("BabyName").as_string(), "Jo \"Bo\" \\ \xEF\xBF\xBD}") << stored;
}

} // namespace
} // namespace minigames
