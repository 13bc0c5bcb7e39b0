#include "fast_search.h"

#include "parallel_search.h"

#include "rules/weights.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace fast {

namespace {

// The +-1000000 term: -1000000 without white pieces, then +1000000 without
// black ones (the second test overrides the first).
constexpr int NoPiecesTerm(int whiteCount, int blackCount)
{
    int score = 0;
    if (whiteCount == 0)
        score = -kInfinity;
    if (blackCount == 0)
        score = +kInfinity;
    return score;
}

constexpr int MaterialFromCounts(int wm, int wk, int bm, int bk)
{
    return NoPiecesTerm(wm + wk, bm + bk) + wm + 3 * wk - bm - 3 * bk;
}

// A frontier node's captures, each counted and scored as a leaf until one
// reaches beta: the best of alpha and their scores.
template <class Score>
int BestCapture(const State& s, int side, int alpha, int beta, MoveStack& stack, std::uint64_t& nodes, Score&& score)
{
    const std::size_t base = stack.Size();
    const std::size_t n = GenerateCaptures(s, side, stack);
    for (std::size_t i = 0; i < n && alpha < beta; ++i) {
        ++nodes;
        const int value = score(stack[base + i]);
        if (value > alpha)
            alpha = value;
    }
    stack.Resize(base);
    return alpha;
}

// The empty squares the men of `side` can step onto.
Bits ManStepTargets(const State& s, int side, const Orientation& o)
{
    const Bits men = s.men[side];
    return (Shift(men, o.manDir[side][0]) | Shift(men, o.manDir[side][1])) & s.Empty();
}

// With no capture to make, a node two plies above its leaves is worth, on
// material, at most what it has now, plus two when one of its men can step
// onto its promotion row: the enemy's replies can only take or promote.
// That holds while the enemy has a reply to every move; a simple move fills
// one square, so an enemy with steps to two squares or more keeps one. An
// enemy that might be left without a move could make the node worth
// anything: no ceiling then.
int MaterialCeiling(const State& s, int side, int leafSign, const Orientation& o)
{
    const int enemy = side ^ 1;
    const Bits empty = s.Empty();
    Bits targets = ManStepTargets(s, enemy, o);
    for (int d = 0; d < 4; ++d)
        targets |= Shift(s.kings[enemy], d) & empty;
    if (std::popcount(targets) < 2)
        return kInfinity;
    const Bits promoting = ManStepTargets(s, side, o) & o.promotion[side];
    return leafSign * EvaluateMaterial(s) + (promoting != 0 ? 2 : 0);
}

// Brings the largest of `n` distinct keys to the front. Which one it is can
// hardly be guessed, so it is found without branches: a mispredicted branch
// per key cost more than the comparisons themselves.
void PickLargest(std::uint64_t* keys, std::size_t n)
{
    std::size_t at = 0;
    std::uint64_t largest = keys[0];
    for (std::size_t j = 1; j < n; ++j) {
        const bool larger = keys[j] > largest;
        largest = larger ? keys[j] : largest;
        at = larger ? j : at;
    }
    std::swap(keys[0], keys[at]);
}

} // namespace

EvalParams::EvalParams(const SearchSettings& settings)
    : positional(UsesPositionEvaluation(settings)), aggressive(settings.m_options.m_aggressive),
      defensive(settings.m_options.m_defensive)
{
    const bool whiteBottom = settings.m_humanColour == Colour::White;
    for (int side = 0; side < 2; ++side) {
        const bool bottom = (side == kWhite) == whiteBottom;
        for (int r = 0; r < kBoardSize; ++r) {
            rowWeight[side][r] = kPositionWeights[static_cast<std::size_t>(bottom ? r : 10 + r)][0];
            for (int k = 0; k < 5; ++k)
                if ((rowWeight[side][r] >> k) & 1)
                    weightBit[side][k] |= kTables.rowMask[static_cast<std::size_t>(r)];
        }
        edge[side] = kTables.edgeColumns | kTables.rowMask[bottom ? kBoardSize - 1 : 0];
        // Behind a piece is one row towards its own back row: (+1, +-1) from
        // the bottom, (-1, +-1) from the top. A piece at i is covered from
        // direction d when i + offset(d) holds an own piece: Shift(own, d ^ 3).
        coverShift[side][0] = (bottom ? 0 : 2) ^ 3;
        coverShift[side][1] = (bottom ? 1 : 3) ^ 3;
    }
}

int EvaluateMaterial(const State& s)
{
    return MaterialFromCounts(std::popcount(s.men[kWhite]), std::popcount(s.kings[kWhite]),
                              std::popcount(s.men[kBlack]), std::popcount(s.kings[kBlack]));
}

int EvaluatePosition(const State& s, const EvalParams& p)
{
    const int wm = std::popcount(s.men[kWhite]);
    const int wk = std::popcount(s.kings[kWhite]);
    const int bm = std::popcount(s.men[kBlack]);
    const int bk = std::popcount(s.kings[kBlack]);
    int score = NoPiecesTerm(wm + wk, bm + bk) + 3000 * (wm - bm) + 9000 * (wk - bk);
    if (p.aggressive) {
        // sum of the men's weights, one bit of the weights at a time (all are below 32)
        for (int k = 0; k < 5; ++k) {
            score += std::popcount(s.men[kWhite] & p.weightBit[kWhite][k]) << k;
            score -= std::popcount(s.men[kBlack] & p.weightBit[kBlack][k]) << k;
        }
    }
    if (p.defensive) {
        for (int side = 0; side < 2; ++side) {
            const Bits own = s.Pieces(side);
            const Bits inner = own & ~p.edge[side];
            const int term = 2 * std::popcount(own & p.edge[side])
                             + std::popcount(inner & Shift(own, p.coverShift[side][0]))
                             + std::popcount(inner & Shift(own, p.coverShift[side][1]));
            score += side == kWhite ? term : -term;
        }
    }
    return score;
}

Searcher::Searcher(const SearchSettings& settings, int leafSign, const std::atomic<bool>* stop, SearchCache* cache)
    : m_level(settings.m_level), m_leafSign(leafSign), m_orientation(settings.m_humanColour), m_eval(settings),
      m_context(SearchContext(leafSign, settings.m_humanColour, settings.m_options)), m_stop(stop), m_cache(cache),
      m_keys(MoveStack::kInitialSize)
{
}

bool Searcher::ShouldStop() const
{
    if (m_stop != nullptr && m_stop->load(std::memory_order_relaxed))
        return true;
    return m_splitPoint != nullptr && SplitSearch::CutAbove(m_splitPoint, m_splitChild);
}

int Searcher::Node(const State& s, int depth, int alpha, int beta, int side)
{
    ++m_nodes;
    if (depth == m_level)
        return Leaf(s);
    if ((++m_poll & 1023) == 0) {
        if (ShouldStop()) {
            m_stopped = true;
        } else if (m_splitPoint != nullptr) {
            NarrowFromAbove(depth - 1);
            Inherit(depth, alpha, beta);
        }
    }
    if (m_stopped || alpha >= beta)
        return alpha;
    if (depth == 1 && depth + 1 < m_level && alpha + 1 < beta && beta < kInfinity) {
        // The root's later moves are given the widest windows, and most of
        // them are no better than an earlier one: first only whether this
        // one's value reaches beta, then, below it, the value.
        const int test = Search(s, depth, beta - 1, beta, side);
        if (m_stopped || test >= beta)
            return test;
        return Search(s, depth, alpha, beta - 1, side);
    }
    return Search(s, depth, alpha, beta, side);
}

int Searcher::Search(const State& s, int depth, int alpha, int beta, int side)
{
    if (depth + 1 == m_level)
        return Frontier(s, alpha, beta, side);
    if (m_cache == nullptr || m_level - depth < kMinCachedRemaining) {
        int best = -1;
        return Interior(s, depth, alpha, beta, side, -1, best);
    }
    return Tabled(s, depth, alpha, beta, side);
}

// A node two plies or more above the leaves returns its value clamped to
// its window: its alpha when the value is at most alpha, its beta when the
// value is at least beta (a node whose children are leaves, whose cut-off
// values differ, is never in the table). So bounds that settle the clamp
// answer at once, and otherwise narrow the window to themselves, which
// changes nothing of the clamp. In a parallel search a node may return more
// than its beta, at most its value, and its window may narrow from above:
// what its result tells is read off the window the search ended with.
int Searcher::Tabled(const State& s, int depth, int alpha, int beta, int side)
{
    const CacheKey key{s, side, m_level - depth, m_context};
    Probe probe = m_cache->Look(key);
    Bounds& bounds = probe.bounds;
    if (probe.found) {
        if (bounds.upper <= alpha || bounds.lower >= beta || bounds.lower == bounds.upper)
            return std::max(alpha, bounds.lower);
        alpha = std::max(alpha, bounds.lower);
        beta = std::min(beta, bounds.upper);
    }
    if (probe.move < 0 && m_level - depth >= kMinDeepeningRemaining) {
        // The same node two plies shallower, for a move to try first; in a
        // parallel search, its window narrows with the node's.
        m_alphaAt[depth] = alpha;
        m_betaAt[depth] = beta;
        m_alphaAt[depth + 1] = -beta;
        m_betaAt[depth + 1] = -alpha;
        Node(s, depth + 2, alpha, beta, side);
        if (m_stopped)
            return alpha;
        probe.move = m_cache->Look(key).move;
    }
    const std::uint32_t narrowings = m_narrowings;
    int best = -1;
    const int value = Interior(s, depth, alpha, beta, side, probe.move, best);
    if (m_stopped)
        return value;
    if (narrowings != m_narrowings && m_splitPoint != nullptr)
        Inherit(depth, alpha, beta);
    if (alpha >= beta)
        return value; // closed from above: the value tells nothing of the subtree
    if (value <= alpha)
        bounds.upper = std::min(bounds.upper, alpha);
    else if (value >= beta)
        bounds.lower = std::max(bounds.lower, value);
    else
        bounds = {value, value};
    m_cache->Store(key, bounds, best >= 0 ? best : probe.move);
    return value;
}

int Searcher::Interior(const State& s, int depth, int alpha, int beta, int side, int hint, int& best)
{
    const bool mayShare = m_pool != nullptr && depth <= kMaxSplitDepth && m_level - depth >= kMinSplitRemaining;
    m_alphaAt[depth] = alpha;
    m_betaAt[depth] = beta;
    std::uint32_t seen = m_narrowings;
    if (depth + 2 == m_level && !HasCapture(s, side)) {
        if (!m_eval.positional && MaterialCeiling(s, side, m_leafSign, m_orientation) <= alpha)
            return alpha; // no move can raise alpha: the search of them all would return it
        ForEachSimpleMove(s, side, m_orientation, [&](const State& child, bool) {
            const int score = -Node(child, depth + 1, -beta, -alpha, side ^ 1);
            TakeNarrowing(depth, alpha, beta, seen);
            Raise(depth, alpha, score);
            return m_stopped || alpha >= beta;
        });
        return alpha;
    }
    const std::size_t base = m_stack.Size();
    const std::size_t n = GenerateMoves(s, side, m_orientation, m_stack);
    ReserveKeys(base + n);
    for (std::size_t i = 0; i < n; ++i)
        m_keys[base + i] = m_order.Key(m_stack[base + i], i, side, depth, static_cast<int>(i) == hint);
    if (m_cache != nullptr && m_level - depth > kMinCachedRemaining)
        for (std::size_t i = 0; i < n; ++i)
            m_cache->Prefetch(
                {Apply(s, m_stack[base + i], side, m_orientation), side ^ 1, m_level - depth - 1, m_context});
    if (m_cache != nullptr && m_level - depth >= kMinLookAheadRemaining)
        for (std::size_t i = 0; i < n; ++i) {
            // A child the table already shows to be worth at most -beta cuts off at once.
            const Probe child = m_cache->Look(
                {Apply(s, m_stack[base + i], side, m_orientation), side ^ 1, m_level - depth - 1, m_context});
            if (child.found && child.bounds.upper <= -beta) {
                best = static_cast<int>(i);
                m_stack.Resize(base);
                return beta;
            }
        }
    for (std::size_t k = 0; k < n && alpha < beta; ++k) {
        // the best of the moves left, found when needed: most nodes cut off after one or two
        PickLargest(&m_keys[base + k], n - k);
        const std::size_t i = MoveOrder::IndexOf(m_keys[base + k]);
        const State child = Apply(s, m_stack[base + i], side, m_orientation);
        const int score = k == 0 || m_level - depth < kMinScoutRemaining
                              ? -Node(child, depth + 1, -beta, -alpha, side ^ 1)
                              : Scout(child, depth + 1, alpha, beta, side ^ 1);
        if (m_stopped)
            break;
        TakeNarrowing(depth, alpha, beta, seen);
        if (Raise(depth, alpha, score)) {
            best = static_cast<int>(i);
            if (alpha >= beta)
                m_order.CutOff(m_stack[base + i], side, depth, m_level - depth);
        }
        if (k + 1 < n && alpha < beta && mayShare && SplitSearch::HasIdle(m_pool)) {
            std::sort(&m_keys[base + k + 1], &m_keys[base + n], std::greater<>());
            alpha = Share(s, depth, alpha, beta, side, base, n, k + 1);
            break;
        }
    }
    m_stack.Resize(base);
    return alpha;
}

// A later brother's score: first only whether it beats alpha, with the
// narrowest window, and only when it does, the score itself. Either way the
// parent sees what the full window gives: at most alpha, a score inside
// the window, or at least beta.
int Searcher::Scout(const State& child, int depth, int alpha, int beta, int side)
{
    const int test = -Node(child, depth, -alpha - 1, -alpha, side);
    if (m_stopped || test <= alpha || alpha + 1 >= beta)
        return test;
    return -Node(child, depth, -beta, -alpha, side);
}

void Searcher::Inherit(int depth, int& alpha, int& beta) const
{
    if (depth == m_splitPoint->depth + 1) {
        alpha = std::max(alpha, -m_splitPoint->beta.load(std::memory_order_relaxed));
        beta = std::min(beta, -m_splitPoint->Justified(m_splitChild));
    } else {
        alpha = std::max(alpha, -m_betaAt[depth - 1]);
        beta = std::min(beta, -m_alphaAt[depth - 1]);
    }
}

void Searcher::NarrowFromAbove(int bottom)
{
    bool narrowed = false;
    for (int d = m_splitPoint->depth + 1; d <= bottom; ++d) {
        int alpha = m_alphaAt[d];
        int beta = m_betaAt[d];
        Inherit(d, alpha, beta);
        if (alpha != m_alphaAt[d] || beta != m_betaAt[d]) {
            m_alphaAt[d] = alpha;
            m_betaAt[d] = beta;
            narrowed = true;
        }
    }
    if (narrowed)
        ++m_narrowings;
}

// The node's moves are in the stack from `base`, their order in the keys,
// the first `searched` of them searched: the others go to a split point, or,
// when no thread is idle after all, are searched here in turn.
int Searcher::Share(const State& s, int depth, int alpha, int beta, int side, std::size_t base, std::size_t n,
                    std::size_t searched)
{
    const auto child = [&](std::size_t k) {
        return Apply(s, m_stack[base + MoveOrder::IndexOf(m_keys[base + k])], side, m_orientation);
    };
    if (searched < n) {
        std::vector<State> children;
        children.reserve(n);
        for (std::size_t k = 0; k < n; ++k)
            children.push_back(child(k));
        if (const auto shared = m_pool->Split(*this, std::move(children), searched, depth, side, alpha, beta))
            return *shared;
    }
    std::uint32_t seen = m_narrowings;
    for (std::size_t k = searched; k < n && alpha < beta; ++k) {
        const int score = -Node(child(k), depth + 1, -beta, -alpha, side ^ 1);
        if (m_stopped)
            break;
        TakeNarrowing(depth, alpha, beta, seen);
        Raise(depth, alpha, score);
    }
    return alpha;
}

// A node whose children are leaves: each child is counted and evaluated
// without a call, and where all children are worth the same (simple moves,
// material only, no man reaching its promotion row) they are counted in bulk:
// the first one decides whether the loop stops at once or runs to the end.
int Searcher::Frontier(const State& s, int alpha, int beta, int side)
{
    const int sign = -m_leafSign;
    const int enemy = side ^ 1;
    const bool capture = HasCapture(s, side);

    if (!m_eval.positional) {
        int counts[2][2] = {{std::popcount(s.men[kWhite]), std::popcount(s.kings[kWhite])},
                            {std::popcount(s.men[kBlack]), std::popcount(s.kings[kBlack])}};
        const auto value = [&](int mm, int mk, int em, int ek) {
            // counts of the mover (m) and of the enemy (e) after the move
            return side == kWhite ? MaterialFromCounts(mm, mk, em, ek) : MaterialFromCounts(em, ek, mm, mk);
        };
        const int mm = counts[side][0];
        const int mk = counts[side][1];
        const int em = counts[enemy][0];
        const int ek = counts[enemy][1];
        const Bits promotion = m_orientation.promotion[side];
        if (!capture) {
            const Bits steps = ManStepTargets(s, side, m_orientation);
            if ((steps & promotion) == 0) {
                if (steps == 0 && CountSimpleMoves(s, side, m_orientation) == 0)
                    return alpha; // no move: the node returns its alpha
                const int score = sign * value(mm, mk, em, ek);
                if (score > alpha)
                    alpha = score;
                m_nodes += alpha < beta ? static_cast<std::uint64_t>(CountSimpleMoves(s, side, m_orientation)) : 1;
                return alpha;
            }
        }
        if (!capture) {
            ForEachSimpleMove(s, side, m_orientation, [&](const State&, bool promotes) {
                ++m_nodes;
                const int score = sign * value(mm - (promotes ? 1 : 0), mk + (promotes ? 1 : 0), em, ek);
                if (score > alpha)
                    alpha = score;
                return alpha >= beta;
            });
            return alpha;
        }
        const Bits men = s.men[side];
        return BestCapture(s, side, alpha, beta, m_stack, m_nodes, [&](const Move& m) {
            const bool promotes = (men & BitAt(m.from)) != 0 && (promotion & BitAt(m.to)) != 0;
            const int capturedMen = std::popcount(m.captured & s.men[enemy]);
            const int capturedKings = std::popcount(m.captured & s.kings[enemy]);
            return sign * value(mm - (promotes ? 1 : 0), mk + (promotes ? 1 : 0), em - capturedMen, ek - capturedKings);
        });
    }

    if (!capture) {
        ForEachSimpleMove(s, side, m_orientation, [&](const State& child, bool) {
            ++m_nodes;
            const int score = sign * EvaluatePosition(child, m_eval);
            if (score > alpha)
                alpha = score;
            return alpha >= beta;
        });
        return alpha;
    }
    return BestCapture(s, side, alpha, beta, m_stack, m_nodes, [&](const Move& m) {
        return sign * EvaluatePosition(Apply(s, m, side, m_orientation), m_eval);
    });
}

} // namespace fast

// EvaluatePosition sums the weights five bits at a time.
static_assert([] {
    for (const auto& row : kPositionWeights)
        for (const int v : row)
            if (v < 0 || v >= 32)
                return false;
    return true;
}());
