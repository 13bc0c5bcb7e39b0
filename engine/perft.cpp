#include "engine/perft.h"

#include "rules/movegen.h"
#include "rules/position.h"

#include "engine/fast_board.h"

#include <algorithm>
#include <bitset>

namespace {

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

MoveList MovesAt(const Board& board, Colour side, Colour humanColour, bool unique)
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

MoveList PerftRootMoves(const Board& board, Colour sideToMove, Colour humanColour, bool unique)
{
    return MovesAt(board, sideToMove, humanColour, unique);
}

namespace {

// Perft on the engine's compact position (engine/fast_board.h): the same
// moves in the same order as LegalMovesFor, as (from, to, captured set),
// which is also the class that --unique counts once.
class FastPerft {
public:
    FastPerft(Colour humanColour, bool unique) : m_orientation(humanColour), m_unique(unique) {}

    std::uint64_t Count(const fast::State& s, int side, int depth)
    {
        if (depth == 0)
            return 1;
        if (depth == 1)
            return LastPly(s, side);
        const fast::CaptureMasks captures = fast::FindCaptures(s, side);
        if (captures.Any())
            return Captures(s, side, captures, depth);
        // Simple moves are each alone in their class, and need no list.
        std::uint64_t count = 0;
        fast::ForEachSimpleMove(s, side, m_orientation, [&](const fast::State& child, bool) {
            count += depth == 2 ? LastPly(child, side ^ 1) : Count(child, side ^ 1, depth - 1);
            return false;
        });
        return count;
    }

private:
    // Bulk counting: a simple move or a single jump is always alone in its
    // class, and the masks that find the captures count the single jumps.
    std::uint64_t LastPly(const fast::State& s, int side)
    {
        const fast::CaptureMasks captures = fast::FindCaptures(s, side);
        if (!captures.Any())
            return static_cast<std::uint64_t>(fast::CountSimpleMoves(s, side, m_orientation));
        if (captures.SingleJumpsOnly())
            return static_cast<std::uint64_t>(captures.SingleJumpCount());
        return Captures(s, side, captures, 1);
    }

    std::uint64_t Captures(const fast::State& s, int side, const fast::CaptureMasks& captures, int depth)
    {
        const std::size_t base = m_stack.Size();
        std::size_t n = fast::GenerateCaptures(s, side, captures, m_stack);
        // Two captures by one man of the same pieces, in different orders,
        // end on different squares while they take at most three (the last
        // landing square is the start reflected through the pieces in turn),
        // so only longer ones and the kings' need sorting out.
        if (m_unique && n > 1 && !(captures.kings == 0 && m_stack[base].count <= 3))
            n = KeepOnePerClass(base, n);
        std::uint64_t count = 0;
        if (depth == 1) {
            count = n;
        } else {
            for (std::size_t i = 0; i < n; ++i)
                count += Count(fast::Apply(s, m_stack[base + i], side, m_orientation), side ^ 1, depth - 1);
        }
        m_stack.Resize(base);
        return count;
    }

    // Moves the first move of each class to the front of the node's segment.
    std::size_t KeepOnePerClass(std::size_t base, std::size_t n)
    {
        m_scratch.Resize(0);
        for (std::size_t i = 0; i < n; ++i) {
            const fast::Move& m = m_stack[base + i];
            bool seen = false;
            for (std::size_t j = 0; j < m_scratch.Size() && !seen; ++j)
                seen = m_scratch[j] == m;
            if (!seen)
                m_scratch.Push(m);
        }
        m_stack.Resize(base);
        for (std::size_t j = 0; j < m_scratch.Size(); ++j)
            m_stack.Push(m_scratch[j]);
        return m_scratch.Size();
    }

    const fast::Orientation m_orientation;
    const bool m_unique;
    fast::MoveStack m_stack;
    fast::MoveStack m_scratch;
};

} // namespace

std::uint64_t Perft(const Board& board, Colour sideToMove, Colour humanColour, int depth, bool unique)
{
    if (depth <= 0)
        return 1;
    FastPerft perft(humanColour, unique);
    return perft.Count(fast::StateOf(board), fast::ColourIndex(sideToMove), depth);
}
