#pragma once

// The engine's search below the root: the same AlphaBeta on the compact
// position of fast_board.h, with the same values reaching the root, its
// moves in the order of move_order.h, a transposition table of bounds, and
// nothing allocated per node.

#include "fast_board.h"
#include "move_order.h"
#include "search.h"
#include "search_cache.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <vector>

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

// Static evaluation, both from White's side.

// Material only: man 1, king 3; -1000000 when White has no piece, then
// +1000000 when Black has none (the second test overrides the first).
int EvaluateMaterial(const State& s);

// Men 3000, kings 9000, plus the aggressiveness weights (m_options.m_aggressive)
// and the defence term (m_options.m_defensive); same +-1000000 term, unscaled.
int EvaluatePosition(const State& s, const EvalParams& p);
inline int Evaluate(const State& s, const EvalParams& p)
{
    return p.positional ? EvaluatePosition(s, p) : EvaluateMaterial(s);
}

class SplitSearch;
struct SplitPoint;

// On cache lines of its own: the counters at both ends of a searcher change
// at every node, and the searchers of a parallel search are allocated side by side.
class alignas(64) Searcher {
public:
    // `cache`, when given, is the transposition table of nodes
    // kMinCachedRemaining plies high and more.
    Searcher(const SearchSettings& settings, int leafSign, const std::atomic<bool>* stop, SearchCache* cache = nullptr);

    // AlphaBeta at `depth` >= 1 on `s` with `side` to move; counts itself.
    int Node(const State& s, int depth, int alpha, int beta, int side);

    // A later child's score, for its parent's window (alpha, beta): first
    // only whether it beats alpha, then, if so, the score itself.
    int Scout(const State& child, int depth, int alpha, int beta, int side);

    // The leaf value v x m_leafSign of a position (not counted).
    [[nodiscard]] int Leaf(const State& s) const { return Evaluate(s, m_eval) * m_leafSign; }

    // One of the threads of `pool`: nodes high enough may share their moves
    // after the first one with idle threads.
    void JoinPool(SplitSearch* pool) { m_pool = pool; }
    [[nodiscard]] const MoveOrder& Order() const { return m_order; }
    void TakeOrder(const MoveOrder& order) { m_order = order; }
    // The split point (and its child) this searcher works under, for the
    // cut-off test; nullptr at the top of its stack.
    SplitPoint* m_splitPoint = nullptr;
    std::size_t m_splitChild = 0;

    std::uint64_t m_nodes = 0;
    bool m_stopped = false; // the stop flag, or a cut-off above in a parallel search: nothing is meaningful

    // The window of this searcher's node at each depth of its stack, kept as
    // its alpha rises. A score reported at a split point above can narrow the
    // window of the child searched there; the nodes under it take the
    // narrower window the next time one of their children returns.
    int m_alphaAt[kMaxLevel + 1] = {};
    int m_betaAt[kMaxLevel + 1] = {};
    std::uint32_t m_narrowings = 0; // how often the windows on the stack were narrowed
    // Narrows the windows of the stack's nodes from the split point's child
    // down to `bottom` by what the split point now justifies.
    void NarrowFromAbove(int bottom);

    // Below this a subtree costs less to search again than its trip to
    // the table.
    static constexpr int kMinCachedRemaining = 3;
    // A node this high with no move from the table first searches itself
    // two plies shallower for one.
    static constexpr int kMinDeepeningRemaining = 10;
    // A node this high tests its later moves with a null window first.
    static constexpr int kMinScoutRemaining = 5;
    // A node this high first looks its children up in the table for one
    // that already settles a cut-off; lower, the lookups cost more than
    // they save.
    static constexpr int kMinLookAheadRemaining = 6;
    // Split points: nodes in the top plies of the tree with enough below
    // them that sharing out their children pays for the hand-over.
    static constexpr int kMaxSplitDepth = 8;
    static constexpr int kMinSplitRemaining = 5;

private:
    // The node's search once counted.
    int Search(const State& s, int depth, int alpha, int beta, int side);
    int Tabled(const State& s, int depth, int alpha, int beta, int side);
    // The node's search; `hint`: the index of the move to try first, or -1.
    // `best`: the index of the move that last raised alpha, or -1.
    int Interior(const State& s, int depth, int alpha, int beta, int side, int hint, int& best);
    int Share(const State& s, int depth, int alpha, int beta, int side, std::size_t base, std::size_t n,
              std::size_t searched);
    int Frontier(const State& s, int alpha, int beta, int side);
    bool ShouldStop() const;
    // The move list's sort keys, one per move of the stack.
    void ReserveKeys(std::size_t size)
    {
        if (m_keys.size() < size)
            m_keys.resize(2 * size);
    }
    // The window of the stack's node at `depth` narrowed to what its parent
    // (or the split point, for the child searched there) now allows.
    void Inherit(int depth, int& alpha, int& beta) const;
    // After a child's search: the node's window as narrowed meanwhile.
    void TakeNarrowing(int depth, int& alpha, int& beta, std::uint32_t& seen) const
    {
        if (seen == m_narrowings)
            return;
        seen = m_narrowings;
        alpha = std::max(alpha, m_alphaAt[depth]);
        beta = std::min(beta, m_betaAt[depth]);
    }
    bool Raise(int depth, int& alpha, int score)
    {
        if (score <= alpha)
            return false;
        alpha = score;
        m_alphaAt[depth] = alpha;
        return true;
    }

    const int m_level;
    const int m_leafSign;
    const Orientation m_orientation;
    const EvalParams m_eval;
    const std::uint32_t m_context;
    const std::atomic<bool>* m_stop;
    SearchCache* m_cache;
    SplitSearch* m_pool = nullptr;
    std::uint32_t m_poll = 0;
    MoveStack m_stack;
    std::vector<std::uint64_t> m_keys;
    MoveOrder m_order;
};

} // namespace fast
