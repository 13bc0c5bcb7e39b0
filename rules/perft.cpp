/*
 * Counts the move sequences of a given length by generating, playing and recursing on copies of
 * the board. With unique set, moves of one class count once at every level.
 */
#include "perft.h"

#include "movegen.h"
#include "position.h"

#include <algorithm>
#include <bitset>

namespace {

// Start, end and the set of captured squares. The bitset forgets the order of the jumps, and
// intermediate landings are left out, so different routes to the same result compare equal.
struct MoveClass {
    int from;
    int to;
    std::bitset<kSquareCount> captured;
    bool operator==(const MoveClass&) const = default;
};

MoveClass ClassOf(const CMove& move)
{
    MoveClass cls{move.From().Index(), move.To().Index(), {}};
    for (const CSquare& s : move.m_captured)
        cls.captured.set(static_cast<std::size_t>(s.Index()));
    return cls;
}

// Keeps the first move of each class and the order of the rest.
void KeepOnePerClass(MoveList& moves)
{
    std::vector<MoveClass> seen;
    seen.reserve(moves.size());
    const auto last = std::remove_if(moves.begin(), moves.end(), [&](const CMove& m) {
        const MoveClass cls = ClassOf(m);
        if (std::find(seen.begin(), seen.end(), cls) != seen.end())
            return true;
        seen.push_back(cls);
        return false;
    });
    moves.erase(last, moves.end());
}

MoveList MovesAt(const Board& board, char side, char humanColour, bool unique)
{
    PieceList white;
    PieceList black;
    RebuildPieceLists(board, white, black);
    MoveList moves = LegalMovesFor(white, black, board, side, humanColour);
    if (unique)
        KeepOnePerClass(moves);
    return moves;
}

} // namespace

MoveList PerftRootMoves(const Board& board, char sideToMove, char humanColour, bool unique)
{
    return MovesAt(board, sideToMove, humanColour, unique);
}

std::uint64_t Perft(const Board& board, char sideToMove, char humanColour, int depth, bool unique)
{
    if (depth <= 0)
        return 1;
    const MoveList moves = MovesAt(board, sideToMove, humanColour, unique);
    // The moves need not be played to be counted. At depth 2, three moves with 4, 5 and 6 replies
    // give 15.
    if (depth == 1)
        return moves.size();
    std::uint64_t count = 0;
    for (const CMove& move : moves) {
        Board child = board;
        ApplyMoveToBoard(child, move, sideToMove, humanColour);
        count += Perft(child, OtherColour(sideToMove), humanColour, depth - 1, unique);
    }
    return count;
}
