#include "search.h"

#include "fast_search.h"
#include "rules/movegen.h"

#include <algorithm>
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

// The root moves shared out among threads. Move i is searched with the best
// score already known for a move before it (never above the running alpha the
// sequential search would have there), which gives the same root entry: a
// fail-low comes back at or below that alpha, a value inside the window is
// exact, and at levels >= 2 a value at or above the root's beta is exactly
// +1000000. Moves after the first that reaches the beta are discarded.
class ParallelRoot {
public:
    ParallelRoot(const SearchSettings& settings, int leafSign, const std::atomic<bool>* stop,
                 std::vector<fast::State> children, int side)
        : m_settings(settings),
          m_leafSign(leafSign),
          m_stop(stop),
          m_children(std::move(children)),
          m_side(side),
          m_scores(m_children.size(), 0),
          m_done(m_children.size(), false)
    {
    }

    void Run(int threads)
    {
        std::vector<std::thread> pool;
        const int extra = std::min<int>(threads, static_cast<int>(m_children.size())) - 1;
        for (int t = 0; t < extra; ++t)
            pool.emplace_back([this] { Work(); });
        Work();
        for (std::thread& t : pool)
            t.join();
    }

    // Root entries in order (each the running alpha), the result, and whether
    // the search was stopped from outside.
    [[nodiscard]] bool Stopped() const { return m_userStopped; }
    [[nodiscard]] std::uint64_t Nodes() const { return m_nodes; }
    [[nodiscard]] const std::vector<int>& Scores() const { return m_scores; }
    [[nodiscard]] int Cut() const { return m_cut.load(); }

private:
    void Work()
    {
        fast::Searcher searcher(m_settings, m_leafSign, m_stop);
        for (;;) {
            int index = 0;
            int alpha = -kInfinity;
            {
                const std::lock_guard lock(m_mutex);
                index = m_next++;
                if (index >= static_cast<int>(m_children.size()) || index > m_cut.load() || m_userStopped)
                    break;
                for (int j = 0; j < index; ++j)
                    if (m_done[static_cast<std::size_t>(j)])
                        alpha = std::max(alpha, m_scores[static_cast<std::size_t>(j)]);
            }
            searcher.AbortWhenCutBefore(&m_cut, index);
            searcher.m_stopped = false;
            const int score = -searcher.Node(m_children[static_cast<std::size_t>(index)], 1, -kInfinity, -alpha,
                                             m_side ^ 1);
            const std::lock_guard lock(m_mutex);
            if (searcher.m_stopped) {
                if (m_stop != nullptr && m_stop->load())
                    m_userStopped = true;
                continue; // discarded: after the cut, or stopped
            }
            m_scores[static_cast<std::size_t>(index)] = score;
            m_done[static_cast<std::size_t>(index)] = true;
            if (score >= kInfinity && index < m_cut.load())
                m_cut.store(index);
        }
        const std::lock_guard lock(m_mutex);
        m_nodes += searcher.m_nodes;
    }

    const SearchSettings m_settings;
    const int m_leafSign;
    const std::atomic<bool>* m_stop;
    const std::vector<fast::State> m_children;
    const int m_side;
    std::mutex m_mutex;
    int m_next = 0;
    std::vector<int> m_scores;
    std::vector<bool> m_done;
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

    ParallelRoot root(s, leafSign, stop, std::move(children), side);
    root.Run(threads);
    outcome.m_nodes = 1 + root.Nodes();
    if (root.Stopped()) {
        outcome.m_stopped = true;
        return outcome;
    }
    int alpha = -kInfinity;
    for (std::size_t i = 0; i < moves.size() && alpha < kInfinity; ++i) {
        alpha = std::max(alpha, root.Scores()[i]);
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
