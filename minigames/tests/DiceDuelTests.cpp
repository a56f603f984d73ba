/*
 * Plays the dice duel level from its template and checks its throws, the clothes, the count of
 * phases and the popup that offers to go on. The constructor loads the level, so each test starts
 * with a fresh one in `level`. Apart from the throw test, no dice roll: Phase sets the opponent's
 * value and ends the phase with the player's result, and On, Popup and Requested read what came of
 * it. Clothes must therefore be set before the phase ends, and time has to run before the popup is
 * looked for.
 */
#include "minigames/tests/MiniGameFixture.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/states/PrePlayGameState.h"
#include "game/states/WinGameState.h"
#include "minigames/dice/DiceController.h"
#include "minigames/dice/Level6Controller.h"
#include "minigames/dice/Lv6VeryClosePopupPresenter.h"
#include "minigames/dice/Lv6VeryClosePopupView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace minigames {
namespace {

class DiceDuelTests : public fixtures::MiniGameFixture {
protected:
    // The level sits at row 6, which the last test relies on when it reads record 6 and expects
    // the player at level 7. `level` is null if the controller has another type.
    DiceDuelTests() : MiniGameFixture(6, "Levels/Level6DiceDuel") { level = PlayLevel<Level6Controller>(); }

    // The pieces shown, in the outfit's order.
    std::string On() const {
        std::string on;
        for (const auto& piece : level->clothes) {
            if (piece->ActiveSelf()) on += (on.empty() ? "" : ",") + piece->Name();
        }
        return on;
    }
    // Sets each piece on or off, so those not named come off. A name that matches no piece is
    // silently ignored.
    void Wear(const std::vector<std::string>& pieces) {
        for (const auto& piece : level->clothes) {
            piece->SetActive(std::find(pieces.begin(), pieces.end(), piece->Name()) != pieces.end());
        }
    }
    // A phase that ends with the player's `result` against the opponent's `opposite`.
    void Phase(int opposite, int result) {
        // The opponent's value has to be in place before EndPhase, which compares it with `result`
        // and leaves it at 0.
        level->oppositeValue = opposite;
        level->EndPhase(result);
        runtime.StepFrames(3);
    }
    // The popup's view while it is open.
    Lv6VeryClosePopupView* Popup() {
        auto get = manager->GetScreen<Lv6VeryClosePopupPresenter>();
        const auto presenter = Await(get);
        // The presenter's status decides, so a popup that has closed gives null even if its view
        // still exists.
        if (presenter == nullptr || presenter->GetScreenStatus() != screens::ScreenStatus::Opened) return nullptr;
        const auto views = engine::Object::FindObjectsOfType<Lv6VeryClosePopupView>();
        return views.empty() ? nullptr : views.front();
    }
    bool RollShown() const { return level->RollButton->GetSceneObject()->ActiveSelf(); }

    Level6Controller* level = nullptr;
};

TEST_F(DiceDuelTests, EveryThrowReportsTheFaceDrawnBeforeItAndEndsWithThatFaceUp) {
    ASSERT_NE(level, nullptr);
    DiceController& dice = *level->diceController;
    ASSERT_EQ(dice.diceFaces.size(), 6u);
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        // The seed is set twice. The first time the test draws the face itself; the second rewinds
        // the generator, so the throw's own first draw gives the same index, 0 to 5. This holds
        // only while the throw picks its face before drawing anything else.
        engine::Random::ResetShared(seed);
        const int drawn = dice.diceFaces[static_cast<std::size_t>(engine::Random::Shared().Range(0, 6))]->faceValue;
        engine::Random::ResetShared(seed);
        auto roll = dice.RollDiceRandomly();
        const int reported = Await(roll);
        EXPECT_EQ(reported, drawn) << "seed " << seed;
        EXPECT_EQ(dice.TopFace()->faceValue, drawn) << "seed " << seed;
        EXPECT_TRUE(dice.diceRigidbody->isKinematic) << "at rest between throws";
    }
}

TEST_F(DiceDuelTests, APhaseEndTakesAPieceOffOrPutsOneBackAndNeverTouchesHair) {
    ASSERT_EQ(On(), "Top,Skirt,Stockings,hair_ribbon") << "the outfit she wears";
    struct Case {
        std::vector<std::string> wearing;
        int opposite, result;
        std::string after;
        std::size_t sounds;
    };
    const std::vector<Case> cases = {
        {{"Top", "Skirt", "Stockings", "hair_ribbon"}, 3, 5, "Skirt,Stockings,hair_ribbon", 1},  // the first one on goes
        {{"Top", "Skirt", "Stockings", "hair_ribbon"}, 5, 3, "Top,Skirt,Stockings,hair_ribbon", 0}, // all on: nothing
        {{"Stockings", "hair_ribbon"}, 5, 2, "Skirt,Stockings,hair_ribbon", 1},                // the last one off returns
        {{"Skirt", "hair_ribbon"}, 4, 4, "Skirt,hair_ribbon", 0},                              // a tie changes nothing
    };
    for (const Case& c : cases) {
        Wear(c.wearing);
        // The recorder keeps adding up over the cases, so each one compares with the count before
        // its phase.
        const std::size_t before = sounds->Count("SFX_ChangeClothes");
        Phase(c.opposite, c.result);
        EXPECT_EQ(On(), c.after);
        EXPECT_EQ(sounds->Count("SFX_ChangeClothes") - before, c.sounds);
        EXPECT_EQ(level->oppositeValue, 0);
    }
    // Each case above leaves a piece besides the hair ribbon on, so none of them may win.
    EXPECT_FALSE(Requested<game::WinGameState>());
    // Only hair left on: that phase end wins, whatever the throws.
    Wear({"hair_ribbon"});
    // A tie changes no clothes, so the win can come only from what she wears.
    Phase(3, 3);
    EXPECT_TRUE(Requested<game::WinGameState>());
    EXPECT_EQ(On(), "hair_ribbon");
}

TEST_F(DiceDuelTests, ThreePhasesBringTheButtonBackAndEveryLaterOneWithoutTheWinOpensThePopup) {
    for (int phase = 1; phase <= 3; ++phase) {
        // Ties keep the clothes as they are, so no win can cut the three phases short.
        Phase(2, 2);
        EXPECT_TRUE(RollShown());
        EXPECT_EQ(Popup(), nullptr) << "phase " << phase;
    }
    EXPECT_EQ(level->phaseCount, 3);
    Phase(2, 2);
    runtime.RunFor(0.5f);
    ASSERT_NE(Popup(), nullptr) << "the fourth phase";
    EXPECT_TRUE(RollShown());
    EXPECT_EQ(level->ResultText->GetText(), "");
    // Go on after the ad: the popup closes, and the next phase without a win opens it again.
    runtime.RunFor(4.0f);
    Popup()->YesButton->Press();
    EXPECT_EQ(ads->calls.back(), "ShowRewardedAd RewardContinueDice");
    runtime.RunFor(1.0f);
    EXPECT_EQ(Popup(), nullptr);
    // The player's 1 loses to 3 while all pieces are on, so nothing changes and nothing is won.
    Phase(3, 1);
    runtime.RunFor(0.5f);
    EXPECT_NE(Popup(), nullptr);
    // The count stays at 3 after going on, so the very next phase opens the popup again instead of
    // three more being granted.
    EXPECT_EQ(level->phaseCount, 3);
}

TEST_F(DiceDuelTests, AWinOnThePhaseThatWouldOpenThePopupOpensNone) {
    // Three ties use up the phases before the popup, so the next one would open it.
    for (int phase = 1; phase <= 3; ++phase) Phase(1, 1);
    Wear({"Stockings", "hair_ribbon"});
    // The player's 6 beats 1 and takes the stockings off, which leaves only hair and wins.
    Phase(1, 6);
    runtime.RunFor(1.0f);
    EXPECT_TRUE(Requested<game::WinGameState>());
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_FALSE(RollShown()) << "the level's end hides the roll button";
}

TEST_F(DiceDuelTests, GivingUpCountsOneLossPassesAdvancesSavesAndGoesToPrePlay) {
    for (int phase = 1; phase <= 4; ++phase) Phase(1, 1);
    runtime.RunFor(0.5f);
    Lv6VeryClosePopupView* popup = Popup();
    ASSERT_NE(popup, nullptr);
    engine::ui::Button& no = *popup->NoButton;
    EXPECT_FALSE(no.GetSceneObject()->ActiveSelf()) << "not during the countdown";
    // About 3.2 s after the fourth phase the button is there but cannot be pressed yet; 0.6 s
    // later it can.
    runtime.RunFor(2.7f);
    EXPECT_TRUE(no.GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(no.IsInteractable()) << "not while it fades in";
    runtime.RunFor(0.6f);
    ASSERT_TRUE(no.IsInteractable());
    // Cleared so that only the saves made by giving up are counted below.
    runtime.Log().Clear();
    no.Press();
    no.Press(); // a second tap in the close changes nothing more
    runtime.RunFor(1.0f);
    const auto& record = *userLevels->LevelToLevelData[6];
    EXPECT_EQ(record.LoseCount, 1);
    // Giving up adds a loss and still marks the level as passed, which lets the player move on to
    // level 7.
    EXPECT_EQ(record.LevelStatus, game_template::LevelData::Status::Passed);
    EXPECT_EQ(userLevels->CurrentLevel, 7);
    // Reads the stored text and not the object in memory, so an advance that was never saved would
    // fail here.
    EXPECT_NE(StoredLevels().find("\"CurrentLevel\":7"), std::string::npos) << StoredLevels();
    EXPECT_EQ(runtime.Log().Count("Saved all data"), 2u) << "the loss's own save, and one after the advance";
    EXPECT_TRUE(Requested<game::PrePlayGameState>());
    EXPECT_EQ(Popup(), nullptr);
}

} // namespace
} // namespace minigames
