#pragma once

// The order in which a node below the root tries its moves. It changes how
// many nodes the search visits, never a value that reaches the root: a node
// whose children are interior returns its value clamped to its window, and
// a node whose children are leaves returns, on a cut-off, a value its parent
// throws away; neither depends on the order of the children.
//
// First the move the transposition table names (the best move of an earlier
// search of the position), then the two moves that last cut off a brother
// node at the same depth (killers), then the moves by how often, and how
// high in the tree, they cut off anywhere (history).

#include "fast_board.h"
#include "rules/level.h"

#include <cstdint>

namespace fast {

class MoveOrder {
public:
    // Sort keys, largest first: the score above, the move's index in its
    // list below (an earlier move first among equals).
    [[nodiscard]] std::uint64_t Key(const Move& m, std::size_t index, int side, int depth, bool hinted) const
    {
        std::uint32_t score = 0;
        if (hinted)
            score = kHinted;
        else if (m == m_killers[depth][0])
            score = kKiller + 1;
        else if (m == m_killers[depth][1])
            score = kKiller;
        else
            score = m_history[side][m.from][m.to];
        return std::uint64_t{score} << 32 | (0xffffffffu - static_cast<std::uint32_t>(index));
    }

    static std::size_t IndexOf(std::uint64_t key) { return 0xffffffffu - static_cast<std::uint32_t>(key); }

    // `m` cut off a node at `depth` with `remaining` plies below it.
    void CutOff(const Move& m, int side, int depth, int remaining)
    {
        if (!(m == m_killers[depth][0])) {
            m_killers[depth][1] = m_killers[depth][0];
            m_killers[depth][0] = m;
        }
        std::uint32_t& h = m_history[side][m.from][m.to];
        h += static_cast<std::uint32_t>(remaining * remaining);
        if (h >= kHistoryLimit)
            Halve();
    }

private:
    static constexpr std::uint32_t kHinted = 0xffffffffu;
    static constexpr std::uint32_t kKiller = 0xfffffff0u;
    // Far below the killers' scores, and far enough below 2^32 that the
    // largest reward (99 plies squared) cannot wrap a score round.
    static constexpr std::uint32_t kHistoryLimit = 1u << 30;

    // History scores keep their order when halved.
    void Halve()
    {
        for (auto& side : m_history)
            for (auto& from : side)
                for (std::uint32_t& h : from)
                    h /= 2;
    }

    Move m_killers[kMaxLevel + 1][2] = {}; // by depth

    std::uint32_t m_history[2][64][64] = {};
};

} // namespace fast
