/*
 * Searches by negamax: a score is seen from the side to move and negated on its way up. Run
 * deepens step by step and hands each depth to RootSearch, which goes down through Search and,
 * once depth is used up, QSearch. The per-ply arrays work as a stack: a parent sets the child's
 * move base and, for Search, its key and reversible count before going down. Once a stop is seen
 * past depth 1, the recursion returns a 0 that is no score, and the move loops drop it.
 */
#include "search.h"

#include "egtb/egtb.h"
#include "pattern/evaluate.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

namespace strong {

namespace {

// Nodes between two looks at the clock and the caller's flag.
constexpr std::uint64_t kPollInterval = 1024;
// Quiescence goes on past a quiet position whose side not to move has a
// capture pending, this many times along one line.
constexpr int kThreatPlies = 1;
// Late-move reductions: from this depth on, after this many moves (one more
// at PV nodes), by log(depth) * log(move number) / kReductionDivisor.
constexpr int kReductionDepth = 3;
constexpr int kReductionMoves = 2;
constexpr double kReductionDivisor = 2.25;
// Margins of the shallow pruning by the static evaluation, per ply of depth.
constexpr int kReverseFutilityMargin = 90;
constexpr int kFutilityMargin = 150;
constexpr int kAspirationWindow = 25;

// History values stay within 2^14 in size, so the bands never mix: the table's move comes first,
// then the newer killer at kKillerScore + 1, then the older one, then the rest by history.
constexpr int kTtMoveScore = 1 << 30;
constexpr int kKillerScore = 1 << 28;

constexpr bool IsWin(int score) { return score >= kWonGameBound; }
constexpr bool IsLoss(int score) { return score <= -kWonGameBound; }

// Won-game scores count plies from the root; the table keeps them counted
// from the position itself, so that they hold wherever it is reached.
constexpr int ToTable(int score, int ply) { return IsWin(score) ? score + ply : IsLoss(score) ? score - ply : score; }
// A win scored kWin - 10 at ply 4 is 6 plies away and is stored as kWin - 6; met again at ply 8 it
// reads as kWin - 14. Other scores pass unchanged.
constexpr int FromTable(int score, int ply) { return IsWin(score) ? score - ply : IsLoss(score) ? score + ply : score; }

constexpr Colour ColourOf(int side) { return side == fast::kBlack ? Colour::Black : Colour::White; }

// Late moves are searched less deep the later and the deeper they are.
struct ReductionTable {
    std::array<std::array<std::int8_t, 64>, 64> plies{};
    ReductionTable()
    {
        // Both loops start at 1 because the logarithm of 0 is not finite; row and column 0 stay at
        // no reduction. Depth 8 with move number 8 gives 0.25 + 2.08 * 2.08 / 2.25, about 2.17,
        // cut to 2.
        for (int d = 1; d < 64; ++d)
            for (int m = 1; m < 64; ++m)
                plies[static_cast<std::size_t>(d)][static_cast<std::size_t>(m)] =
                    static_cast<std::int8_t>(0.25 + std::log(d) * std::log(m) / kReductionDivisor);
    }
    [[nodiscard]] int Of(int depth, int moveNumber) const
    {
        return plies[static_cast<std::size_t>(std::min(depth, 63))][static_cast<std::size_t>(std::min(moveNumber, 63))];
    }
};

const ReductionTable& Reductions()
{
    static const ReductionTable table;
    return table;
}

// The helpers' pattern of depths skipped, so that the threads spread over
// neighbouring depths instead of all searching the same one.
constexpr int kSkipSize[] = {1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4};
constexpr int kSkipPhase[] = {0, 1, 0, 1, 2, 3, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 6, 7};

bool SameMove(const fast::Move& a, const fast::Move& b) { return a.from == b.from && a.to == b.to; }

} // namespace

Worker::Worker(int id) : m_id(id), m_moves(std::size_t{1} << 15) { Clear(); }

void Worker::Clear()
{
    m_killers = {};
    m_history = {};
}

int Worker::Evaluate(const fast::State& s, int side) const
{
    // The clamp keeps evaluations out of the won-game range, so that IsWin and IsLoss hold for
    // proven results only and the table's ply correction leaves evaluations alone.
    const int score = m_context->weights.Evaluate(fast::AbsoluteBoard{s, ColourOf(side)});
    return std::clamp(score, -kWonGameBound + 1, kWonGameBound - 1);
}

// Steps back two plies at a time, since the same side must be to move, and no further than the
// last irreversible move or the start of m_keys. With m_keyBase 5, ply 3 and 4 reversible plies,
// entry 8 is compared with entries 6 and 4.
bool Worker::IsRepetition(int ply) const
{
    const int at = m_keyBase + ply;
    const Key key = m_keys[static_cast<std::size_t>(at)];
    const int reach = std::min(m_reversible[static_cast<std::size_t>(ply)], at);
    for (int back = 2; back <= reach; back += 2)
        if (m_keys[static_cast<std::size_t>(at - back)] == key)
            return true;
    return false;
}

void Worker::CheckLimits()
{
    MainControl& main = *m_main;
    if (main.outerStop != nullptr && main.outerStop->load(std::memory_order_relaxed)) {
        main.callerStopped = true;
        m_context->stop.store(true, std::memory_order_relaxed);
    }
    if (main.time.PastHardDeadline() || (main.limits.nodes && main.totalNodes() >= *main.limits.nodes))
        m_context->stop.store(true, std::memory_order_relaxed);
}

// Must be called once per node, as each call counts one. The flag is read every time, but the
// limits are looked at and the count published only every 1024 nodes, so a node limit can be
// overrun a little.
bool Worker::Stopping()
{
    if (++m_localNodes % kPollInterval == 0) {
        m_nodes.store(m_localNodes, std::memory_order_relaxed);
        if (m_main != nullptr)
            CheckLimits();
    }
    // Depth 1 always completes: the caller gets a move even when stopped at once.
    return m_rootDepth > 1 && m_context->stop.load(std::memory_order_relaxed);
}

// The move buffer is a stack of slices: this ply's moves start at m_moveBase[ply], and their end
// becomes the base of the next ply, so siblings reuse the same room. Quiet moves are generated
// only when there is no capture, so a list never mixes the two.
int Worker::Generate(const fast::State& s, int side, int ply, const fast::CaptureMasks& masks)
{
    m_generated.Resize(0);
    if (masks.Any())
        fast::GenerateCaptures(s, side, masks, m_generated);
    else
        fast::GenerateSimpleMoves(s, side, fast::kAbsolute, m_generated);
    const std::size_t n = m_generated.Size();
    const std::size_t base = m_moveBase[static_cast<std::size_t>(ply)];
    // Growing may move the whole buffer and invalidate references into it, which is why the search
    // loops copy a move out before going down a ply.
    if (base + n > m_moves.size())
        m_moves.resize(std::max(m_moves.size() * 2, base + n));
    // Only captures of two pieces or more can be reached by two routes.
    const bool mayRepeat = n > 1 && m_generated[0].count >= 2;
    int count = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const fast::Move& m = m_generated[i];
        if (mayRepeat) {
            const auto first = m_moves.begin() + static_cast<std::ptrdiff_t>(base);
            if (std::any_of(first, first + count, [&](const ScoredMove& seen) { return seen.move == m; }))
                continue;
        }
        // The index numbers the kept moves in generation order. The table stores it in place of
        // the move, and it still finds the move after PickNext has swapped the buffer about.
        m_moves[base + static_cast<std::size_t>(count)] = {m, 0, count};
        ++count;
    }
    m_moveBase[static_cast<std::size_t>(ply) + 1] = base + static_cast<std::size_t>(count);
    return count;
}

void Worker::ScoreMoves(int ply, int count, int side, int ttIndex)
{
    const std::size_t base = m_moveBase[static_cast<std::size_t>(ply)];
    const auto& killers = m_killers[static_cast<std::size_t>(ply)];
    const auto& history = m_history[static_cast<std::size_t>(side)];
    for (int i = 0; i < count; ++i) {
        ScoredMove& sm = m_moves[base + static_cast<std::size_t>(i)];
        if (sm.index == ttIndex)
            sm.score = kTtMoveScore;
        else if (sm.move.captured == 0 && SameMove(sm.move, killers[0]))
            sm.score = kKillerScore + 1;
        else if (sm.move.captured == 0 && SameMove(sm.move, killers[1]))
            sm.score = kKillerScore;
        else
            sm.score = history[sm.move.from][sm.move.to];
    }
}

// One step of a selection sort: the best of moves i to count - 1 is swapped into place i, so an
// early cutoff saves ordering the rest. Steps must be taken in rising order of i.
const Worker::ScoredMove& Worker::PickNext(int ply, int i, int count)
{
    const auto first = m_moves.begin() + static_cast<std::ptrdiff_t>(m_moveBase[static_cast<std::size_t>(ply)]);
    const auto best = std::max_element(first + i, first + count,
                                       [](const ScoredMove& a, const ScoredMove& b) { return a.score < b.score; });
    std::iter_swap(first + i, best);
    return *(first + i);
}

void Worker::RewardQuiet(int ply, int side, int cutoff, int depth)
{
    const std::size_t base = m_moveBase[static_cast<std::size_t>(ply)];
    const fast::Move& good = m_moves[base + static_cast<std::size_t>(cutoff)].move;
    auto& killers = m_killers[static_cast<std::size_t>(ply)];
    if (!SameMove(killers[0], good)) {
        killers[1] = killers[0];
        killers[0] = good;
    }
    // History with gravity: a move's value moves towards the bonus and stays
    // within +-kMax whatever the number of updates.
    constexpr int kMax = 1 << 14;
    const int bonus = std::min(depth * depth, 400);
    auto& history = m_history[static_cast<std::size_t>(side)];
    const auto update = [&](const fast::Move& m, int delta) {
        int& h = history[m.from][m.to];
        // At the full bonus of 400, reached from depth 20 on, a value goes from 0 to 400 and then
        // to 791, as 400 * 400 / 16384 takes 9 off the second step. At 16384 the two terms cancel
        // out.
        h += delta - h * std::abs(delta) / kMax;
    };
    update(good, bonus);
    for (int i = 0; i < cutoff; ++i)
        update(m_moves[base + static_cast<std::size_t>(i)].move, -bonus);
}

// Row ply holds the best line from that ply on, and its length is the index just past the last
// move. A node sets its length to its own ply on entry, so a child that returns early passes up no
// stale moves.
void Worker::UpdatePv(int ply, const fast::Move& m)
{
    auto& line = m_pv[static_cast<std::size_t>(ply)];
    const auto& child = m_pv[static_cast<std::size_t>(ply) + 1];
    line[static_cast<std::size_t>(ply)] = m;
    const int childLength = m_pvLength[static_cast<std::size_t>(ply) + 1];
    for (int i = ply + 1; i < childLength; ++i)
        line[static_cast<std::size_t>(i)] = child[static_cast<std::size_t>(i)];
    m_pvLength[static_cast<std::size_t>(ply)] = std::max(childLength, ply + 1);
}

// Must run before the child's Search, whose repetition test reads both entries. After 3 reversible
// plies a king's quiet move gives the child 4; a man's move or a capture gives it 0.
void Worker::SetChild(int ply, Key childKey, const fast::State& s, int side, const fast::Move& m)
{
    const std::size_t at = static_cast<std::size_t>(m_keyBase + ply + 1);
    m_keys[at] = childKey;
    // Men never go back and pieces never come back: only a king's quiet
    // move keeps the earlier positions within reach.
    const bool reversible = m.captured == 0 && (s.kings[side] & fast::BitAt(m.from)) != 0;
    m_reversible[static_cast<std::size_t>(ply) + 1] = reversible ? m_reversible[static_cast<std::size_t>(ply)] + 1 : 0;
}

// Captures are compulsory, so a side that has one may not stand on its evaluation. threatPlies
// counts the quiet positions searched through because of a threat: with the limit at 1, the first
// such position tries its quiet moves, and the next quiet one on that line is evaluated.
int Worker::QSearch(const fast::State& s, int side, int alpha, int beta, int ply, int threatPlies)
{
    m_pvLength[static_cast<std::size_t>(ply)] = ply;
    if (Stopping())
        return 0;
    if (ply >= kMaxPly)
        return Evaluate(s, side);

    const fast::CaptureMasks masks = fast::FindCaptures(s, side);
    const bool captures = masks.Any();
    if (!captures) {
        const int standPat = Evaluate(s, side);
        // A quiet position where the other side has a capture pending is not
        // quiet: whatever is played next, that capture most likely follows.
        if (threatPlies >= kThreatPlies || !fast::HasCapture(s, side ^ 1)) {
            // A side that cannot move has lost, however much it has.
            return fast::CountSimpleMoves(s, side, fast::kAbsolute) > 0 ? standPat : -(kWin - ply);
        }
    }
    const int count = Generate(s, side, ply, masks);
    if (count == 0)
        return -(kWin - ply);
    const std::size_t base = m_moveBase[static_cast<std::size_t>(ply)];
    int best = -kInfinite;
    for (int i = 0; i < count; ++i) {
        const fast::Move m = m_moves[base + static_cast<std::size_t>(i)].move;
        const fast::State child = fast::Apply(s, m, side, fast::kAbsolute);
        const int score = -QSearch(child, side ^ 1, -beta, -alpha, ply + 1, captures ? threatPlies : threatPlies + 1);
        if (m_context->stop.load(std::memory_order_relaxed) && m_rootDepth > 1)
            return 0;
        if (score > best) {
            best = score;
            if (score > alpha) {
                alpha = score;
                UpdatePv(ply, m);
                if (alpha >= beta)
                    break;
            }
        }
    }
    return best;
}

int Worker::Search(const fast::State& s, int side, int alpha, int beta, int depth, int ply, bool pvNode)
{
    if (depth <= 0)
        return QSearch(s, side, alpha, beta, ply, 0);
    m_pvLength[static_cast<std::size_t>(ply)] = ply;
    if (Stopping())
        return 0;
    // Comes before the table probe, because an entry is found by position alone and knows nothing
    // of the path that led here.
    if (IsRepetition(ply))
        return 0;
    if (ply >= kMaxPly)
        return Evaluate(s, side);
    // No line from here ends sooner than a win at the next ply.
    alpha = std::max(alpha, -(kWin - ply));
    beta = std::min(beta, kWin - ply - 1);
    if (alpha >= beta)
        return alpha;

    if (m_context->tablePieces > 0 && std::popcount(s.Occupied()) <= m_context->tablePieces)
        if (const auto value = m_context->tables->Probe(fast::AbsoluteBoard{s, ColourOf(side)})) {
            if (value->wdl == egtb::Wdl::Draw)
                return 0;
            // Counts the win from the root, as the search does: 7 plies to go from a node at ply
            // 10 give kWin - 17.
            const int win = kWin - ply - value->plies;
            return value->wdl == egtb::Wdl::Win ? win : -win;
        }

    const Key key = m_keys[static_cast<std::size_t>(m_keyBase + ply)];
    TableEntry entry;
    const bool hit = m_context->table.Probe(key, entry);
    const int ttScore = hit ? FromTable(entry.score, ply) : 0;
    // The entry must come from at least this depth, and a bound serves on one side only: a lower
    // bound to reach beta, an upper bound to stay at or below alpha. PV nodes search on, so that a
    // hit does not cut their line short.
    if (hit && !pvNode && entry.depth >= depth
        && (entry.bound == Bound::Exact || (entry.bound == Bound::Lower && ttScore >= beta)
            || (entry.bound == Bound::Upper && ttScore <= alpha)))
        return ttScore;

    const int count = Generate(s, side, ply, fast::FindCaptures(s, side));
    if (count == 0)
        return -(kWin - ply);
    const std::size_t base = m_moveBase[static_cast<std::size_t>(ply)];
    const bool captures = m_moves[base].move.captured != 0;
    // A forced move costs nothing to look past.
    const int extension = count == 1 && ply < 2 * m_rootDepth ? 1 : 0;
    const bool threatened = !captures && fast::HasCapture(s, side ^ 1);
    // Only the two shallow prunings read eval, and both leave out positions with captures, so none
    // is computed there. The one just below needs eval 90 above beta at depth 1 and 270 at depth
    // 3.
    const int eval = captures ? -kInfinite : Evaluate(s, side);

    // Far above beta in a quiet position: a shallow search would not bring it back.
    if (!pvNode && !captures && !threatened && depth <= 3 && !IsWin(beta) && !IsLoss(beta)
        && eval - kReverseFutilityMargin * depth >= beta)
        return eval;

    ScoreMoves(ply, count, side, hit ? entry.moveIndex : -1);
    const int originalAlpha = alpha;
    int best = -kInfinite;
    int bestIndex = -1;
    int searched = 0;
    for (int i = 0; i < count; ++i) {
        const ScoredMove picked = PickNext(ply, i, count);
        const fast::Move& m = picked.move;
        const fast::State child = fast::Apply(s, m, side, fast::kAbsolute);
        const Key childKey = KeyAfter(key, s, child, m, side);
        if (i == 0)
            m_context->table.Prefetch(childKey);
        // The next move's table entry is fetched while this move is searched:
        // the order of the moves does not change during the loop.
        if (depth >= 2 && i + 1 < count) {
            const fast::Move& next = PickNext(ply, i + 1, count).move;
            m_context->table.Prefetch(KeyAfter(key, s, fast::Apply(s, next, side, fast::kAbsolute), next, side));
        }
        const bool quiet = m.captured == 0;
        // A move that offers the other side a capture may be a shot: it is
        // never pruned or reduced, its point only shows a few plies later.
        const bool offers = quiet && fast::HasCapture(child, side ^ 1);
        const bool plain = quiet && !offers && !threatened && extension == 0;

        // Skips a quiet move when a margin on top of the evaluation still does not pass alpha: at
        // depth 2 with alpha 400, an eval of 100 or less. One move is searched first so that best
        // is real, and nothing is skipped while best is a lost game, since a later move may
        // escape.
        if (!pvNode && plain && depth <= 2 && searched > 0 && !IsLoss(best)
            && eval + kFutilityMargin * depth <= alpha) {
            ++searched;
            continue;
        }
        SetChild(ply, childKey, s, side, m);
        const int newDepth = depth - 1 + extension;
        int score = 0;
        if (searched == 0) {
            score = -Search(child, side ^ 1, -beta, -alpha, newDepth, ply + 1, pvNode);
        } else {
            int reduction = 0;
            // The cap leaves the reduced search at least one ply before QSearch. At depth 8 with 8
            // moves searched the table gives 2, so newDepth 7 becomes 5, or 6 at a PV node.
            if (plain && depth >= kReductionDepth && searched >= (pvNode ? kReductionMoves + 1 : kReductionMoves))
                reduction = std::clamp(Reductions().Of(depth, searched) - (pvNode ? 1 : 0), 0, newDepth - 1);
            // The one-point window only asks whether the move beats alpha. If a reduced search
            // says yes, the question is put again at full depth; at a PV node, a score that still
            // falls inside the window is then searched with the open window to get its value.
            score = -Search(child, side ^ 1, -alpha - 1, -alpha, newDepth - reduction, ply + 1, false);
            if (score > alpha && reduction > 0)
                score = -Search(child, side ^ 1, -alpha - 1, -alpha, newDepth, ply + 1, false);
            if (score > alpha && score < beta && pvNode)
                score = -Search(child, side ^ 1, -beta, -alpha, newDepth, ply + 1, true);
        }
        ++searched;
        if (m_context->stop.load(std::memory_order_relaxed) && m_rootDepth > 1)
            return 0;
        if (score > best) {
            best = score;
            bestIndex = picked.index;
            if (score > alpha) {
                alpha = score;
                if (pvNode)
                    UpdatePv(ply, m);
                if (alpha >= beta) {
                    if (quiet)
                        RewardQuiet(ply, side, i, depth);
                    break;
                }
            }
        }
    }
    if (best == -kInfinite)
        best = alpha; // every move was pruned: the position is no better than alpha
    // alpha may have risen in the loop, so the bound is judged by its value before the first move.
    // A score that never passed it is only an upper bound.
    const Bound bound = best >= beta ? Bound::Lower : best > originalAlpha ? Bound::Exact : Bound::Upper;
    m_context->table.Store(key, {ToTable(best, ply), depth, bound, bestIndex});
    return best;
}

int Worker::RootSearch(const fast::State& s, int side, int alpha, int beta, int depth)
{
    m_pvLength[0] = 0;
    const Key key = m_keys[static_cast<std::size_t>(m_keyBase)];
    int best = -kInfinite;
    for (std::size_t i = 0; i < m_rootMoves.size(); ++i) {
        RootMove& root = m_rootMoves[i];
        const fast::Move& m = root.move;
        const fast::State child = fast::Apply(s, m, side, fast::kAbsolute);
        const Key childKey = KeyAfter(key, s, child, m, side);
        SetChild(0, childKey, s, side, m);
        const int newDepth = depth - 1;
        int score = 0;
        if (i == 0) {
            score = -Search(child, side ^ 1, -beta, -alpha, newDepth, 1, true);
        } else {
            score = -Search(child, side ^ 1, -alpha - 1, -alpha, newDepth, 1, false);
            if (score > alpha && score < beta)
                score = -Search(child, side ^ 1, -beta, -alpha, newDepth, 1, true);
        }
        if (m_context->stop.load(std::memory_order_relaxed) && m_rootDepth > 1)
            return best;
        if (score > best)
            best = score;
        if (score > alpha) {
            UpdatePv(0, m);
            root.score = score;
            root.pv.assign(m_pv[0].begin(), m_pv[0].begin() + m_pvLength[0]);
            alpha = score;
            if (alpha >= beta)
                break;
        } else {
            // Such a score is only a bound and must not rank the move. With -kInfinite for these,
            // Run's stable sort puts the moves that raised alpha in front, the last of them first,
            // and keeps the others in their former order.
            root.score = -kInfinite;
        }
    }
    return best;
}

bool Worker::SkipsDepth(int depth) const
{
    if (m_id == 0)
        return false;
    // The pattern repeats after 20 helpers. Helper 1 (size 1, phase 0) searches the even depths,
    // helper 2 the odd ones, and helper 3 (size 2, phase 0) skips 2 and 3, searches 4 and 5, then
    // skips 6 and 7.
    const int i = (m_id - 1) % 20;
    return ((depth + kSkipPhase[i]) / kSkipSize[i]) % 2 != 0;
}

SearchResult Worker::Run(SearchContext& context, const fast::AbsoluteBoard& root, std::span<const fast::Move> rootMoves,
                         MainControl* main)
{
    m_context = &context;
    m_main = main;
    m_localNodes = 0;
    m_nodes.store(0, std::memory_order_relaxed);
    m_rootMoves.clear();
    for (const fast::Move& m : rootMoves)
        m_rootMoves.push_back({m, -kInfinite, {m}});
    // The game's earlier keys stand in front of the root's, so that one walk back in IsRepetition
    // covers the game as well as the line being searched.
    m_keys.assign(context.earlier.begin(), context.earlier.end());
    m_keyBase = static_cast<int>(m_keys.size());
    m_keys.resize(m_keys.size() + kMaxPly + 2);
    const int side = fast::SideIndex(root.sideToMove);
    m_keys[static_cast<std::size_t>(m_keyBase)] = KeyOf(root.pieces, side);
    m_reversible[0] = context.rootReversible;
    m_moveBase[0] = 0;
    m_moveBase[1] = 0;

    SearchResult result;
    result.best = m_rootMoves[0].move;
    result.pv = {m_rootMoves[0].move};
    double bestChanges = 0;
    int previousScore = 0;
    const int maxDepth =
        main != nullptr && main->limits.depth ? std::clamp(*main->limits.depth, 1, kMaxPly - 1) : kMaxPly - 1;
    for (int depth = 1; depth <= maxDepth; ++depth) {
        if (SkipsDepth(depth))
            continue;
        m_rootDepth = depth;
        for (RootMove& r : m_rootMoves)
            r.score = -kInfinite;
        int delta = kAspirationWindow;
        int alpha = -kInfinite;
        int beta = kInfinite;
        // From depth 4 on, the window starts narrow around the last score: 40 gives 15 to 65.
        // After a won or lost score it stays fully open.
        if (depth >= 4 && !IsWin(std::abs(previousScore))) {
            alpha = std::max(previousScore - delta, -kInfinite);
            beta = std::min(previousScore + delta, kInfinite);
        }
        int score = 0;
        for (;;) {
            score = RootSearch(root.pieces, side, alpha, beta, depth);
            std::stable_sort(m_rootMoves.begin(), m_rootMoves.end(),
                             [](const RootMove& a, const RootMove& b) { return a.score > b.score; });
            if (context.stop.load(std::memory_order_relaxed) && depth > 1)
                break;
            // If the window 15 to 65 yields 10, it becomes -15 to 40: beta comes in to the middle
            // and alpha goes delta below the score. A score at or above beta moves beta alone.
            // delta then grows from 25 to 42 for the next miss.
            if (score <= alpha) {
                beta = (alpha + beta) / 2;
                alpha = std::max(score - delta, -kInfinite);
            } else if (score >= beta) {
                beta = std::min(score + delta, kInfinite);
            } else {
                break;
            }
            delta += delta / 2 + 5;
        }
        const bool stopped = context.stop.load(std::memory_order_relaxed) && depth > 1;
        if (stopped) {
            // A move that raised alpha in the unfinished depth is searched
            // deeper than the last finished depth's best.
            if (const RootMove& r = m_rootMoves[0]; r.score > -kInfinite) {
                result.best = r.move;
                result.score = r.score;
                result.pv = r.pv;
            }
            break;
        }
        const RootMove& top = m_rootMoves[0];
        if (result.best && !(top.move == *result.best))
            bestChanges += 1;
        const int drop = previousScore - top.score;
        result = {top.move, top.score, depth, top.pv};
        previousScore = top.score;
        m_nodes.store(m_localNodes, std::memory_order_relaxed);
        if (main == nullptr)
            continue;
        if (*main->onDepth)
            (*main->onDepth)({depth, top.score, main->totalNodes(), main->time.Elapsed(), top.pv});
        // kWin - top.score is the distance of the win in plies: one 9 plies away ends the search
        // once depth 13 is done.
        if (IsWin(top.score) && depth >= kWin - top.score + 4)
            break; // a won game's end is in sight
        CheckLimits();
        if (context.stop.load(std::memory_order_relaxed))
            break;
        if (!main->time.WorthAnotherDepth(bestChanges, depth >= 4 ? drop : 0))
            break;
        // Older changes fade: a change of best move counts 1 at its own depth, 0.5 at the next and
        // 0.25 after that.
        bestChanges *= 0.5;
        if (main->limits.nodes && main->totalNodes() >= *main->limits.nodes)
            break;
    }
    m_nodes.store(m_localNodes, std::memory_order_relaxed);
    // The helpers do not watch the limits themselves, so however the main thread's loop ended,
    // this flag is what ends theirs.
    if (main != nullptr)
        context.stop.store(true, std::memory_order_relaxed);
    return result;
}

} // namespace strong
