/*
 * Checks the tic-tac-toe minigame at two depths: the board's move search on its own, and the level
 * played through scripted taps. The board tests build positions from text rows and compare the
 * search's answers. The level tests start level 10 in the fixture, wait for the turn, then tap
 * cells or set marks and call the controller directly. The runtime drives the time, so a
 * one-second delay is checked by stopping just before and just after it.
 */
#include "minigames/tests/MiniGameFixture.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "game/states/PrePlayGameState.h"
#include "game/states/WinGameState.h"
#include "minigames/tictactoe/Level10Controller.h"
#include "minigames/tictactoe/TicTacToeBoard.h"
#include "testkit/ScriptedTouches.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace minigames {
namespace {

using Mark = TicTacToeBoard::Mark;

// A board from three rows of "X", "O" and ".".
TicTacToeBoard Board(const std::vector<std::string>& rows) {
    TicTacToeBoard board;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Three rows of at least three characters are needed, as the indexes are not checked;
            // a character other than X and O leaves the cell empty.
            const char mark = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            board.cells[r][c] = mark == 'X' ? Mark::X : mark == 'O' ? Mark::O : Mark::None;
        }
    }
    return board;
}

TEST(TicTacToeBoardTests, TheOpponentTakesTheFirstBestCellAndANearerWinOverABlock) {
    struct Case {
        std::vector<std::string> rows;
        std::pair<int, int> move;
    };
    // Among equally good cells the first in row order is expected, such as (0, 1) when O holds the
    // corner (0, 0) and X the centre. The last board is full, and (-1, -1) stands for no move.
    const std::vector<Case> cases = {
        {{"O..", ".X.", "..."}, {0, 1}},
        {{".O.", ".X.", "..."}, {0, 0}},
        {{"...", ".X.", "..O"}, {0, 0}},
        {{"OO.", "XX.", "..."}, {1, 2}}, // wins at once rather than blocking at (0, 2)
        {{"X..", ".X.", "O.O"}, {2, 1}}, // blocks
        {{"XOX", "XOO", "OXX"}, {-1, -1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Board(c.rows).BestMove(Mark::X), c.move) << c.rows[0] << "/" << c.rows[1] << "/" << c.rows[2];
    }
}

// Every answer of the player to the search's opening and replies, to the end of the game.
void PlayOut(TicTacToeBoard board, int& games) {
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            if (board.cells[r][c] != Mark::None) continue;
            TicTacToeBoard next = board;
            next.cells[r][c] = Mark::O;
            // A failed ASSERT leaves this call alone; the callers' loops go on with their
            // remaining branches.
            ASSERT_FALSE(next.Wins(Mark::O));
            if (next.Full()) {
                ++games;
                continue;
            }
            const auto [row, column] = next.BestMove(Mark::X);
            next.cells[row][column] = Mark::X;
            if (next.Wins(Mark::X) || next.Full()) {
                ++games;
                continue;
            }
            PlayOut(next, games);
        }
    }
}

TEST(TicTacToeBoardTests, NoAnswerToTheCentreOpeningEverMakesAnOLine) {
    int games = 0;
    PlayOut(Board({"...", ".X.", "..."}), games);
    // There are eight first answers, and each leads to at least one finished game; more than eight
    // means that the recursion did branch beyond them.
    EXPECT_GT(games, 8);
}

// Plays level 10 on a 1080 by 1920 screen. The resolution and the main camera come before the
// level, and Tap later projects cells through that camera. A constructor cannot use ASSERT, so the
// null check on level is left to a test.
class TicTacToeTests : public fixtures::MiniGameFixture {
protected:
    TicTacToeTests() : MiniGameFixture(10, "Levels/Level10TicTacToe") {
        engine::Screen::SetResolution(1080, 1920);
        testkit::MakeMainSceneCamera();
        level = PlayLevel<Level10Controller>();
    }
    TicTacToeCell& Cell(int row, int column) { return *level->cells[row][column]; }
    // Nine characters in row order, so cell (r, c) is at index 3r + c and the centre at index 4.
    std::string Marks() {
        std::string marks;
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) marks += Cell(r, c).HasX() ? 'X' : Cell(r, c).HasO() ? 'O' : '.';
        }
        return marks;
    }
    // A finger on the cell, where the main camera shows it.
    void Tap(int row, int column) {
        const engine::Vector3 at = engine::Camera::Main()->WorldToScreenPoint(Cell(row, column).GetTransform()->Position());
        touches.TapAt({at.x, at.y});
    }
    // Both flags are needed: isPlaying is false during the intro, and allowToPlay is false while
    // the opponent's answer is pending.
    void WaitForTurn() { ASSERT_TRUE(runtime.RunUntil([&] { return level->isPlaying && level->allowToPlay; })); }
    int Losses() { return levelData->GetLevelData(10)->LoseCount; }

    Level10Controller* level = nullptr;
    testkit::ScriptedTouches touches{runtime};
};

TEST_F(TicTacToeTests, PlayStartsAfterTheIntroWithXInTheCentreAndTheSearchAnswersASecondLater) {
    ASSERT_NE(level, nullptr);
    EXPECT_FALSE(level->isPlaying);
    EXPECT_EQ(Marks(), ".........");
    WaitForTurn();
    EXPECT_EQ(Marks(), "....X....");
    Tap(0, 0);
    EXPECT_EQ(Marks(), "O...X....");
    EXPECT_FALSE(level->allowToPlay);
    Tap(2, 2); // while the opponent thinks: nothing
    // 0.9 s and then 0.2 s more put the answer between 0.9 and 1.1 s after the tap.
    runtime.RunFor(0.9f);
    EXPECT_EQ(Marks(), "O...X....");
    runtime.RunFor(0.2f);
    EXPECT_EQ(Marks(), "OX..X....");
    EXPECT_EQ(sounds->Count("SFX_X"), 2u);
    EXPECT_EQ(sounds->Count("SFX_O"), 1u);
    Tap(0, 1); // taken
    EXPECT_EQ(Marks(), "OX..X....");
}

TEST_F(TicTacToeTests, EveryTapSequenceEndsInTheLosePanelAfterASecondWithOneLoss) {
    WaitForTurn();
    // The first empty cell each turn; the search blocks and wins.
    while (level->isPlaying) {
        // i counts in row order, so 5 is row 1, column 2. The game goes O (0, 0), X (0, 1), O (0,
        // 2), X (2, 1), and the last X completes the middle column.
        for (int i = 0; i < 9; ++i) {
            if (Cell(i / 3, i % 3).IsEmpty()) {
                Tap(i / 3, i % 3);
                break;
            }
        }
        runtime.RunUntil([&] { return !level->isPlaying || level->allowToPlay; });
    }
    EXPECT_FALSE(Requested<game::WinGameState>());
    EXPECT_FALSE(level->losePopup->ActiveSelf());
    runtime.RunFor(0.9f);
    EXPECT_FALSE(level->losePopup->ActiveSelf());
    // The loss is counted when the panel opens, not when the game ends.
    EXPECT_EQ(Losses(), 0);
    runtime.RunFor(0.2f);
    EXPECT_TRUE(level->losePopup->ActiveSelf());
    EXPECT_EQ(Losses(), 1);

    // Replay after the ad: an empty board and the same opening.
    level->restartButton->Press();
    EXPECT_EQ(ads->calls.back(), "ShowRewardedAd RewardContinueXO");
    EXPECT_FALSE(level->losePopup->ActiveSelf());
    EXPECT_EQ(Marks(), ".........");
    WaitForTurn();
    EXPECT_EQ(Marks(), "....X....");
}

TEST_F(TicTacToeTests, AnOLineGoesStraightToTheWinState) {
    WaitForTurn();
    // The search does not let such a game happen, so the row is set by hand; the centre X is there
    // from the opening.
    Cell(0, 0).SetO();
    Cell(0, 1).SetO();
    Cell(1, 0).SetX();
    // The move takes the mark of the side whose turn it is, so the turn has to be O's for (0, 2)
    // to complete the row.
    level->xTurn = false;
    level->MakeAMove(&Cell(0, 2));
    EXPECT_TRUE(Requested<game::WinGameState>());
    EXPECT_FALSE(level->isPlaying);
    EXPECT_EQ(runtime.Log().Count("O Win"), 1u);
    runtime.RunFor(2.0f);
    EXPECT_FALSE(level->losePopup->ActiveSelf());
    EXPECT_EQ(Losses(), 0);
}

TEST_F(TicTacToeTests, GivingUpPassesAndAdvancesWithoutASecondLossAndSaves) {
    WaitForTurn();
    // A full board without a line is a loss too.
    for (auto [r, c, x] : std::vector<std::tuple<int, int, bool>>{
             {0, 0, true}, {0, 1, false}, {0, 2, true}, {1, 0, true}, {1, 2, false}, {2, 0, false}, {2, 1, true}}) {
        if (x) {
            Cell(r, c).SetX();
        } else {
            Cell(r, c).SetO();
        }
    }
    // The seven marks and the centre X fill eight cells, which leaves (2, 2) for O's last move.
    level->xTurn = false;
    level->MakeAMove(&Cell(2, 2)); // XOX / XXO / OXO is full, no line
    EXPECT_FALSE(level->isPlaying);
    runtime.RunFor(1.1f);
    ASSERT_TRUE(level->losePopup->ActiveSelf());
    EXPECT_EQ(Losses(), 1);
    runtime.Log().Clear();
    level->noThanksButton->Press();
    runtime.StepFrames(3);
    EXPECT_EQ(Losses(), 1);
    EXPECT_EQ(levelData->GetLevelData(10)->LevelStatus, game_template::LevelData::Status::Passed);
    EXPECT_EQ(userLevels->CurrentLevel, 11);
    EXPECT_NE(StoredLevels().find("\"CurrentLevel\":11"), std::string::npos) << StoredLevels();
    EXPECT_TRUE(Requested<game::PrePlayGameState>());
    EXPECT_FALSE(Requested<game::WinGameState>());
    EXPECT_FALSE(level->losePopup->ActiveSelf());
}

} // namespace
} // namespace minigames
