#pragma once

#include <array>
#include <utility>

namespace minigames {

// The opponent's search over a plain 3 x 3 board, mirrored from the scene cells: the same order
// and scores as a search that switches the cells' marks, without touching the scene.
struct TicTacToeBoard {
    enum class Mark : unsigned char { None, X, O };
    std::array<std::array<Mark, 3>, 3> cells{};

    bool Full() const;
    // Three of one mark in a row, a column or a diagonal.
    bool Wins(Mark mark) const;
    // The score of the position for the side `self` (the opponent): its line scores 10 - depth,
    // the other side's depth - 10, a full board 0; the side to move picks its best below.
    int Minimax(int depth, Mark toMove, Mark self) const;
    // The best cell for `self` to mark, the first in row-major order among equals; (-1, -1) when
    // no cell is empty.
    std::pair<int, int> BestMove(Mark self) const;
};

} // namespace minigames
