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
inline fast::AbsoluteBoard ColourFlipped(const fast::AbsoluteBoard& b)
{
    fast::AbsoluteBoard flipped;
    const auto turn = [](fast::Bits bits) {
        fast::Bits out = 0;
        for (int n = 1; n <= 50; ++n)
            if ((bits & fast::BitAt(fast::BitOfSquareNumber(n))) != 0)
                out |= fast::BitAt(fast::BitOfSquareNumber(51 - n));
        return out;
    };
    for (int side = 0; side < 2; ++side) {
        flipped.pieces.men[side] = turn(b.pieces.men[side ^ 1]);
        flipped.pieces.kings[side] = turn(b.pieces.kings[side ^ 1]);
    }
    flipped.sideToMove = Opposite(b.sideToMove);
    return flipped;
}

} // namespace pattern_test
