#pragma once

// The engine's search below the root: the same AlphaBeta on the compact
// position of fast_board.h, with the same node count, the same list order at
// every node and the same values, and nothing allocated per node.

#include "fast_board.h"
#include "search.h"

#include <atomic>
#include <cstdint>

namespace fast {

// What the evaluators read, prepared once per search.
struct EvalParams {
    bool positional = false; // EvaluatePosition (either option on) or EvaluateMaterial
    bool aggressive = false;
    bool defensive = false;
    int rowWeight[2][kBoardSize] = {}; // aggressiveness weight of a man of each colour by row
    Bits weightBit[2][5] = {};         // squares whose weight has bit k set: the weights bit-sliced
    Bits edge[2] = {0, 0};             // columns 0 and 9 and the colour's own back row
    int coverShift[2][2] = {};         // Shift() directions that bring the squares behind onto a piece

    explicit EvalParams(const SearchSettings& settings);
};

int EvaluateMaterial(const State& s);
int EvaluatePosition(const State& s, const EvalParams& p);
inline int Evaluate(const State& s, const EvalParams& p)
{
    return p.positional ? EvaluatePosition(s, p) : EvaluateMaterial(s);
}

class Searcher {
public:
    Searcher(const SearchSettings& settings, int leafSign, const std::atomic<bool>* stop);

    // A parallel root worker gives up once a root move before its own has
    // reached the root's beta (its result would be discarded).
    // It also gives up once `abandoned` is set (its result is no longer needed).
    void AbortWhenCutBefore(const std::atomic<int>* cutIndex, int myIndex,
                            const std::atomic<bool>* abandoned = nullptr)
    {
        m_cutIndex = cutIndex;
        m_myIndex = myIndex;
        m_abandoned = abandoned;
        m_stopped = false;
    }

    // AlphaBeta at `depth` >= 1 on `s` with `side` to move; counts itself.
    int Node(const State& s, int depth, int alpha, int beta, int side);

    // The leaf value v x m_leafSign of a position (not counted).
    [[nodiscard]] int Leaf(const State& s) const { return Evaluate(s, m_eval) * m_leafSign; }

    std::uint64_t m_nodes = 0;
    bool m_stopped = false;

private:
    int Frontier(const State& s, int alpha, int beta, int side);
    bool ShouldStop() const;

    const int m_level;
    const int m_leafSign;
    const Orientation m_orientation;
    const EvalParams m_eval;
    const std::atomic<bool>* m_stop;
    const std::atomic<int>* m_cutIndex = nullptr;
    const std::atomic<bool>* m_abandoned = nullptr;
    int m_myIndex = 0;
    std::uint32_t m_poll = 0;
    MoveStack m_stack;
};

} // namespace fast
