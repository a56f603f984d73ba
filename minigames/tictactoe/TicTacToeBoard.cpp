/*
 * Plays out every continuation of a position to choose a move. BestMove tries each empty square
 * and has Minimax score the result, with the sides alternating down to a win, a loss or a full
 * board. Both work on a local copy, marking a square, recursing and then clearing it, so the board
 * they are called on never changes.
 */
#include "minigames/tictactoe/TicTacToeBoard.h"

#include <algorithm>

namespace minigames {

namespace {

using Mark = TicTacToeBoard::Mark;

// None also maps to X, so callers should pass only X or O.
Mark Other(Mark mark) { return mark == Mark::X ? Mark::O : Mark::X; }

} // namespace

bool TicTacToeBoard::Full() const {
    for (const auto& row : cells) {
        for (Mark mark : row) {
            if (mark == Mark::None) return false;
        }
    }
    return true;
}

bool TicTacToeBoard::Wins(Mark mark) const {
    const auto& c = cells;
    for (int i = 0; i < 3; ++i) {
        if (c[i][0] == mark && c[i][1] == mark && c[i][2] == mark) return true;
        if (c[0][i] == mark && c[1][i] == mark && c[2][i] == mark) return true;
    }
    // Both diagonals pass through the centre, so without it neither can be complete.
    if (c[1][1] != mark) return false;
    return (c[0][0] == mark && c[2][2] == mark) || (c[0][2] == mark && c[2][0] == mark);
}

int TicTacToeBoard::Minimax(int depth, Mark toMove, Mark self) const {
    // Depth makes a quick win beat a slow one and a late loss beat an early one. From BestMove, a
    // line made at once scores 10 and one made two marks later 8; losing to the next reply scores
    // -9, two marks after that -7.
    if (Wins(self)) return 10 - depth;
    if (Wins(Other(self))) return depth - 10;
    // Tested after the wins, since the last mark can fill the board and complete a line at once.
    // Past this point an empty square exists, so best is always replaced.
    if (Full()) return 0;
    const bool maximising = toMove == self;
    int best = maximising ? -1000 : 1000;
    TicTacToeBoard next = *this;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (next.cells[row][column] != Mark::None) continue;
            next.cells[row][column] = toMove;
            const int score = next.Minimax(depth + 1, Other(toMove), self);
            next.cells[row][column] = Mark::None;
            best = maximising ? std::max(best, score) : std::min(best, score);
        }
    }
    return best;
}

std::pair<int, int> TicTacToeBoard::BestMove(Mark self) const {
    int best = -1000;
    std::pair<int, int> move{-1, -1};
    TicTacToeBoard next = *this;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (next.cells[row][column] != Mark::None) continue;
            next.cells[row][column] = self;
            const int score = next.Minimax(0, Other(self), self);
            next.cells[row][column] = Mark::None;
            // Strictly greater keeps the earlier square on a tie: on an empty board every opening
            // scores 0, so (0, 0) is chosen.
            if (score > best) {
                best = score;
                move = {row, column};
            }
        }
    }
    return move;
}

} // namespace minigames
