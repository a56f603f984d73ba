// The opponent's answer to the first reply after the centre opening: the search on the plain
// board the level mirrors from its cells, against the same search switching the live cells'
// marks on and off, in one run.
#include "engine/scene/Transform.h"
#include "minigames/tictactoe/TicTacToeBoard.h"
#include "minigames/tictactoe/TicTacToeCell.h"
#include "testkit/GlobalsGuard.h"
#include "testkit/SceneTestSupport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <utility>

namespace {

using minigames::TicTacToeCell;
using Mark = minigames::TicTacToeBoard::Mark;

// Holds a three by three board of real scene cells and searches it by brute force, changing the
// cells themselves as it tries moves. The constructor sets up the position, Line and Full judge
// it, and BestMove tries X in each empty cell and lets Minimax score the replies. Every trial mark
// is cleared before the next is tried, so a finished search leaves the board as it found it. The
// benchmarks run this search and the plain board's from the same position.
struct LiveBoard : testkit::GlobalsGuard, testkit::SceneFixture {
    LiveBoard() {
        for (auto& row : cells) {
            for (auto& cell : row) {
                engine::SceneObject* object = engine::SceneObject::Create("Cell");
                cell = object->AddComponent<TicTacToeCell>();
                // A cell gets two child objects, one per mark, both switched off.
                for (auto* mark : {&cell->X, &cell->O}) {
                    engine::SceneObject* shown = engine::SceneObject::Create("Mark");
                    shown->GetTransform()->SetParent(object->GetTransform());
                    shown->SetActive(false);
                    *mark = shown;
                }
            }
        }
        // X in the centre and O in a corner leave seven empty cells, so at most 7! = 5040 orders
        // of play. The plain board below is set to the same position.
        cells[1][1]->SetX();
        cells[0][0]->SetO();
    }

    bool Line(bool x) const {
        const auto has = [&](int r, int c) { return x ? cells[r][c]->HasX() : cells[r][c]->HasO(); };
        for (int i = 0; i < 3; ++i) {
            if (has(i, 0) && has(i, 1) && has(i, 2)) return true;
            if (has(0, i) && has(1, i) && has(2, i)) return true;
        }
        // Both diagonals need the centre, so it is tested once for the two.
        return has(1, 1) && ((has(0, 0) && has(2, 2)) || (has(0, 2) && has(2, 0)));
    }
    bool Full() const {
        for (const auto& row : cells) {
            for (const auto* cell : row) {
                if (cell->IsEmpty()) return false;
            }
        }
        return true;
    }
    // The search as written against the scene: each trial mark is switched on, scored, switched off.
    int Minimax(int depth, bool oTurn) {
        // The depth favours quick wins and late losses: X winning at depth 0 scores 10 and at
        // depth 2 scores 8, while O winning at depth 1 scores -9.
        if (Line(true)) return 10 - depth;
        if (Line(false)) return depth - 10;
        // Checked after both lines, so a last move that fills the board and wins counts as a win.
        if (Full()) return 0;
        // Lies outside the range of real scores, so the first move tried replaces it. At least one
        // cell is empty here.
        int best = oTurn ? 1000 : -1000;
        for (auto& row : cells) {
            for (auto* cell : row) {
                if (!cell->IsEmpty()) continue;
                if (oTurn) {
                    cell->SetO();
                } else {
                    cell->SetX();
                }
                const int score = Minimax(depth + 1, !oTurn);
                // The mark must go before the next cell is tried, or the later trials would be
                // scored on a wrong board.
                cell->Clear();
                best = oTurn ? std::min(best, score) : std::max(best, score);
            }
        }
        return best;
    }
    // Plays for X, so the replies start with O's turn. Returns -1, -1 when no cell is empty.
    std::pair<int, int> BestMove() {
        int best = -1000;
        std::pair<int, int> move{-1, -1};
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                if (!cells[r][c]->IsEmpty()) continue;
                cells[r][c]->SetX();
                const int score = Minimax(0, true);
                cells[r][c]->Clear();
                // The strict comparison keeps the first of equal moves in row order.
                if (score > best) {
                    best = score;
                    move = {r, c};
                }
            }
        }
        return move;
    }

    std::array<std::array<TicTacToeCell*, 3>, 3> cells{};
};

void BM_GetBestMoveOnTheMirroredBoard(benchmark::State& state) {
    minigames::TicTacToeBoard board;
    board.cells[1][1] = Mark::X;
    board.cells[0][0] = Mark::O;
    for (auto _ : state) benchmark::DoNotOptimize(board.BestMove(Mark::X));
}

void BM_GetBestMoveSwitchingTheLiveCells(benchmark::State& state) {
    // Built once outside the timing; BestMove restores the cells, so every iteration searches the
    // same position.
    LiveBoard board;
    for (auto _ : state) benchmark::DoNotOptimize(board.BestMove());
}

} // namespace

BENCHMARK(BM_GetBestMoveOnTheMirroredBoard);
BENCHMARK(BM_GetBestMoveSwitchingTheLiveCells);
