#include "search.h"

#include "fast_search.h"
#include "rules/movegen.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

int LeafSign(char humanColour, int level)
{
    const bool even = level % 2 == 0;
    if ((humanColour == 'B' && even) || (humanColour == 'N' && !even))
        return -1;
    return +1;
}

namespace {

constexpr int kInfinity = 1000000;

// The child of a node given as a board: Part 2.1 step 4 on a copy of the
// board, then the compact position of its dark squares (the rebuilt lists).
fast::State ChildOf(const Board& board, const CMove& m, char toMove, char humanColour)
{
    Board buffer = board;
    const int from = m.From().Index();
    const int to = m.To().Index();
    const char piece = board[static_cast<std::size_t>(from)];
    buffer[static_cast<std::size_t>(from)] = 'X';
    buffer[static_cast<std::size_t>(to)] = m.To().m_row == PromotionRow(toMove, humanColour) ? KingCode(toMove) : piece;
    for (const CSquare& c : m.m_captured)
        buffer[static_cast<std::size_t>(c.Index())] = 'X';
    return fast::StateOf(buffer);
}

SearchSettings Clamped(SearchSettings settings)
{
    // A saved game is held to 1..99 by the reader; anything else is clamped.
    settings.m_level = std::clamp(settings.m_level, 1, 99);
    return settings;
}

} // namespace

struct CSearch::Impl {
    Impl(const SearchSettings& s, int sign, const std::atomic<bool>* stop)
        : settings(s), leafSign(sign), searcher(s, sign, stop)
    {
    }
    SearchSettings settings;
    int leafSign;
    fast::Searcher searcher;
};

CSearch::CSearch(const SearchSettings& settings, int leafSign, const std::atomic<bool>* stop)
    : m_impl(std::make_unique<Impl>(settings, leafSign, stop))
{
}

CSearch::~CSearch() = default;

int CSearch::AlphaBeta(int depth, int alpha, int beta, const Board& board, PieceList white, PieceList black,
                       char justMoved)
{
    Impl& s = *m_impl;
    fast::Searcher& searcher = s.searcher;
    ++searcher.m_nodes;
    if (depth == s.settings.m_level) {
        m_nodes = searcher.m_nodes;
        const int v = UsesPositionEvaluation(s.settings) ? EvaluatePosition(white, black, board, s.settings)
                                                         : EvaluateMaterial(white, black);
        return v * s.leafSign;
    }
    const char toMove = justMoved == 'N' ? 'B' : 'N';
    const int side = fast::ColourIndex(toMove);
    MoveList moves;
    GenerateLegalMoves(white, black, board, toMove, s.settings.m_humanColour, moves);
    for (std::size_t i = 0; i < moves.size() && alpha < beta; ++i) {
        const fast::State child = ChildOf(board, moves[i], toMove, s.settings.m_humanColour);
        const int score = -searcher.Node(child, depth + 1, -beta, -alpha, side ^ 1);
        if (searcher.m_stopped) {
            m_stopped = true;
            break;
        }
        if (score > alpha)
            alpha = score;
        if (depth == 0) {
            CMove listed = moves[i];
            listed.m_score = alpha;
            m_legalMoves.push_back(listed);
        }
    }
    m_nodes = searcher.m_nodes;
    return alpha;
}

namespace {

// The parallel search. It rests on one fact: searching a move with any alpha
// no higher than the running alpha the sequential search would have there
// gives the same entry (a fail-low comes back at or below that alpha, a value
// inside the window is exact, and a value at or above the beta is at or above
// it too: at the root's children, levels >= 2, exactly +1000000). So each root
// move i is searched with the best score already known for a move before it,
// and the moves after the first one that reaches the root's beta are
// discarded. From level 3 on, each root move is split once more into its
// replies, which the same fact governs one ply down: reply j of root move i is
// searched with the best value already known for a reply before it, and a
// reply that reaches the child's beta settles the move as a fail-low.
// Eldest brothers first: a root move other than the first is opened, and a
// reply other than the first handed out, only once the first is done, unless
// a thread would otherwise be idle.
class ParallelRoot {
public:
    ParallelRoot(const SearchSettings& settings, int leafSign, const std::atomic<bool>* stop,
                 const std::vector<fast::State>& children, int side)
        : m_settings(settings), m_leafSign(leafSign), m_stop(stop), m_side(side), m_orientation(settings.m_humanColour)
    {
        const bool split = settings.m_level >= 3;
        fast::MoveStack stack;
        for (const fast::State& child : children) {
            auto move = std::make_unique<RootMove>();
            move->child = child;
            move->whole = !split;
            if (split) {
                stack.Resize(0);
                const std::size_t n = fast::GenerateMoves(child, side ^ 1, m_orientation, stack);
                for (std::size_t j = 0; j < n; ++j)
                    move->replies.push_back(stack[j]);
                move->scores.assign(n, 0);
                move->done.assign(n, 0);
            }
            m_moves.push_back(std::move(move));
        }
    }

    void Run(int threads)
    {
        std::vector<std::thread> pool;
        for (int t = 1; t < threads; ++t)
            pool.emplace_back([this] { Work(); });
        Work();
        for (std::thread& t : pool)
            t.join();
    }

    [[nodiscard]] bool Stopped() const { return m_userStopped; }
    [[nodiscard]] std::uint64_t Nodes() const { return m_nodes; }
    [[nodiscard]] int Score(std::size_t i) const { return m_moves[i]->result; }

private:
    struct RootMove {
        fast::State child;
        bool whole = true; // searched as one piece (level 2) or reply by reply
        std::vector<fast::Move> replies;
        std::vector<int> scores;
        std::vector<char> done;
        bool opened = false;
        bool complete = false;
        bool cut = false;         // a reply reached the child's beta
        int alpha = -kInfinity;   // the root alpha it is searched with
        int best = -kInfinity;    // the child's running value
        std::size_t next = 0;     // next reply to hand out
        int outstanding = 0;
        int result = 0;           // its score at the root
        std::atomic<bool> abandoned{false};
    };

    struct Item {
        int move = -1;
        int reply = -1; // -1: the whole move
        int alpha = -kInfinity;
        int beta = kInfinity;
    };

    // The best score known for a root move before move i.
    int KnownAlpha(std::size_t i) const
    {
        int alpha = -kInfinity;
        for (std::size_t k = 0; k < i; ++k)
            if (m_moves[k]->complete)
                alpha = std::max(alpha, m_moves[k]->result);
        return alpha;
    }

    void Complete(std::size_t i, int result)
    {
        RootMove& m = *m_moves[i];
        m.complete = true;
        m.result = result;
        m.abandoned = true; // nothing of it is needed any more
        if (result >= kInfinity && static_cast<int>(i) < m_cut.load())
            m_cut.store(static_cast<int>(i));
    }

    // Settles a split move once no reply is out and none is left to hand out.
    void SettleIfDone(std::size_t i)
    {
        RootMove& m = *m_moves[i];
        if (m.complete || m.outstanding > 0 || (!m.cut && m.next < m.replies.size()))
            return;
        // The child's value: its running best (the child's alpha is -1000000).
        Complete(i, -m.best);
    }

    bool Open(std::size_t i)
    {
        RootMove& m = *m_moves[i];
        m.opened = true;
        m.alpha = KnownAlpha(i);
        ++m_nodes; // the child itself
        if (!m.whole && m.replies.empty()) {
            Complete(i, kInfinity); // the child has no move: it returns its alpha, -1000000
            return false;
        }
        return true;
    }

    // The next piece of work, eldest brothers first when `strict`.
    bool Take(Item& item, bool strict)
    {
        const int last = std::min<int>(static_cast<int>(m_moves.size()) - 1, m_cut.load());
        for (int i = 0; i <= last; ++i) {
            RootMove& m = *m_moves[static_cast<std::size_t>(i)];
            if (m.complete || m.cut)
                continue;
            if (!m.opened) {
                if (strict && i > 0 && !m_moves[0]->complete)
                    continue;
                if (!Open(static_cast<std::size_t>(i)))
                    return Take(item, strict); // settled at once (and may have moved the cut)
            }
            if (m.whole) {
                if (m.next > 0)
                    continue;
                m.next = 1;
                ++m.outstanding;
                item = {i, -1, m.alpha, kInfinity};
                return true;
            }
            if (m.next >= m.replies.size() || (strict && m.next > 0 && !m.done[0]))
                continue;
            const std::size_t j = m.next++;
            ++m.outstanding;
            // reply j with the child's best value known before it; the child's beta is -alpha
            int a = -kInfinity;
            for (std::size_t k = 0; k < j; ++k)
                if (m.done[k])
                    a = std::max(a, m.scores[k]);
            item = {i, static_cast<int>(j), a, -m.alpha};
            return true;
        }
        return false;
    }

    bool Finished() const
    {
        if (m_userStopped)
            return true;
        const int last = std::min<int>(static_cast<int>(m_moves.size()) - 1, m_cut.load());
        for (int i = 0; i <= last; ++i)
            if (!m_moves[static_cast<std::size_t>(i)]->complete)
                return false;
        return true;
    }

    void Work()
    {
        fast::Searcher searcher(m_settings, m_leafSign, m_stop);
        std::unique_lock lock(m_mutex);
        for (;;) {
            Item item;
            if (!Take(item, true) && !Take(item, false)) {
                if (Finished())
                    break;
                m_changed.wait(lock);
                continue;
            }
            RootMove& m = *m_moves[static_cast<std::size_t>(item.move)];
            lock.unlock();
            searcher.AbortWhenCutBefore(&m_cut, item.move, &m.abandoned);
            int score = 0;
            if (item.reply < 0) {
                score = -searcher.Node(m.child, 1, -kInfinity, -item.alpha, m_side ^ 1);
            } else {
                const fast::State grandchild =
                    fast::Apply(m.child, m.replies[static_cast<std::size_t>(item.reply)], m_side ^ 1, m_orientation);
                score = -searcher.Node(grandchild, 2, -item.beta, -item.alpha, m_side);
            }
            lock.lock();
            --m.outstanding;
            if (searcher.m_stopped) {
                if (m_stop != nullptr && m_stop->load())
                    m_userStopped = true;
            } else if (item.reply < 0) {
                Complete(static_cast<std::size_t>(item.move), score);
            } else {
                const auto j = static_cast<std::size_t>(item.reply);
                m.scores[j] = score;
                m.done[j] = 1;
                m.best = std::max(m.best, score);
                if (score >= item.beta) {
                    m.cut = true; // the child fails high: the root move fails low
                    m.abandoned = true;
                }
            }
            if (!m.whole)
                SettleIfDone(static_cast<std::size_t>(item.move));
            m_changed.notify_all();
        }
        m_nodes += searcher.m_nodes;
        m_changed.notify_all();
    }

    const SearchSettings m_settings;
    const int m_leafSign;
    const std::atomic<bool>* m_stop;
    const int m_side;
    const fast::Orientation m_orientation;
    std::vector<std::unique_ptr<RootMove>> m_moves;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::atomic<int> m_cut{1 << 30};
    bool m_userStopped = false;
    std::uint64_t m_nodes = 0;
};

SearchOutcome ParallelTurn(const Position& position, const SearchSettings& s, int threads,
                           const std::atomic<bool>* stop)
{
    SearchOutcome outcome;
    const char toMove = OtherColour(s.m_humanColour);
    const int side = fast::ColourIndex(toMove);
    const int leafSign = LeafSign(s.m_humanColour, s.m_level);
    MoveList moves;
    GenerateLegalMoves(position.m_whitePieces, position.m_blackPieces, position.m_board, toMove, s.m_humanColour,
                       moves);
    std::vector<fast::State> children;
    children.reserve(moves.size());
    for (const CMove& m : moves)
        children.push_back(ChildOf(position.m_board, m, toMove, s.m_humanColour));

    ParallelRoot root(s, leafSign, stop, children, side);
    root.Run(threads);
    outcome.m_nodes = 1 + root.Nodes();
    if (root.Stopped()) {
        outcome.m_stopped = true;
        return outcome;
    }
    int alpha = -kInfinity;
    for (std::size_t i = 0; i < moves.size() && alpha < kInfinity; ++i) {
        alpha = std::max(alpha, root.Score(i));
        CMove listed = moves[i];
        listed.m_score = alpha;
        outcome.m_rootMoves.push_back(listed);
    }
    outcome.m_result = alpha;
    return outcome;
}

} // namespace

SearchOutcome ComputerTurn(const Position& position, const SearchSettings& settings, int threads,
                           const std::atomic<bool>* stop)
{
    const SearchSettings s = Clamped(settings);
    SearchOutcome outcome;
    if (threads > 1 && s.m_level >= 2) {
        outcome = ParallelTurn(position, s, threads, stop);
    } else {
        CSearch search(s, LeafSign(s.m_humanColour, s.m_level), stop);
        outcome.m_result = search.AlphaBeta(0, -kInfinity, +kInfinity, position.m_board, position.m_whitePieces,
                                            position.m_blackPieces, s.m_humanColour);
        outcome.m_nodes = search.m_nodes;
        outcome.m_stopped = search.m_stopped;
        outcome.m_rootMoves = std::move(search.m_legalMoves);
    }
    if (outcome.m_stopped) {
        outcome.m_rootMoves.clear();
        return outcome;
    }
    for (const CMove& m : outcome.m_rootMoves)
        if (m.m_score == outcome.m_result) {
            outcome.m_chosen = m;
            break;
        }
    return outcome;
}
