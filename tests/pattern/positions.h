#pragma once

// Positions for the evaluation's tests: games of random legal moves from the
// start, the same for every run.

#include "engine/absolute_board.h"

#include <random>
#include <vector>

namespace pattern_test {

// Every position of `games` random games of up to `plies` plies.
inline std::vector<fast::AbsoluteBoard> RandomGamePositions(int games, int plies, std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    std::vector<fast::AbsoluteBoard> boards;
    fast::MoveStack moves;
    for (int g = 0; g < games; ++g) {
        fast::AbsoluteBoard board = fast::StartBoard();
        for (int ply = 0; ply < plies; ++ply) {
            moves.Resize(0);
            const std::size_t count =
                fast::GenerateMoves(board.pieces, fast::SideIndex(board.sideToMove), fast::kAbsolute, moves);
            if (count == 0)
                break;
            boards.push_back(board);
            board = fast::Play(board, moves[random() % count]);
        }
    }
    return boards;
}

// Colours swapped, the board turned half a turn: the same game seen from the other side.
inline fast::AbsoluteBoard ColourFlipped(const fast::AbsoluteBoard& b) { return fast::ColoursSwapped(b); }

} // namespace pattern_test
