/*
 * Turns one computer move into a scored root list, a result and a chosen move. ComputerTurn clamps
 * the level, then either runs CSearch on the calling thread or hands the root's children to the
 * parallel search. Both paths generate moves on the full board, convert each child to the compact
 * position and fold its score into a running alpha, so the choice at the end works alike for
 * either. An interrupted search yields an empty list and no chosen move.
 */
#include "search.h"

#include "fast_search.h"
#include "parallel_search.h"
#include "rules/movegen.h"

#include <algorithm>
#include <memory>
#include <vector>

int LeafSign(Colour humanColour, int level)
{
    // The side to move at the leaves follows from parity: with a White human, Black moves at the
    // root, so level 3 leaves White to move (+1) and level 4 leaves Black (-1).
    const bool even = level % 2 == 0;
    if ((humanColour == Colour::White && even) || (humanColour == Colour::Black && !even))
        return -1;
    return +1;
}

bool UsesPositionEvaluation(const SearchSettings& settings)
{
    return settings.m_options.m_aggressive || settings.m_options.m_defensive;
}

namespace {

// The child of a node given as a board: the search's board effect on a copy of the
// board, then the compact position of its dark squares (the rebuilt lists).
fast::State ChildOf(const Board& board, const CMove& m, Colour toMove, Colour humanColour)
{
    // Siblings are all built from the same parent board, so the move is applied to a copy.
    Board child = board;
    ApplyMoveToBoard(child, m, toMove, humanColour);
    return fast::StateOf(child);
}

SearchSettings Clamped(SearchSettings settings)
{
    // A saved game is held to the level range by its reader; anything else is clamped.
    settings.m_level = std::clamp(settings.m_level, kMinLevel, kMaxLevel);
    return settings;
}

} // namespace

struct CSearch::Impl {
    Impl(const SearchSettings& s, int sign, const std::atomic<bool>* stop, fast::SearchCache* cache)
        : settings(s), leafSign(sign), searcher(s, sign, stop, cache)
    {
    }
    SearchSettings settings;
    int leafSign;
    fast::Searcher searcher;
};

CSearch::CSearch(const SearchSettings& settings, int leafSign, const std::atomic<bool>* stop, fast::SearchCache* cache)
    : m_impl(std::make_unique<Impl>(settings, leafSign, stop, cache))
{
}

CSearch::~CSearch() = default;

// A side without moves skips the loop and gets the alpha it was given back. Calls on one object
// accumulate: the list is appended to and the node count keeps running.
int CSearch::AlphaBeta(int depth, int alpha, int beta, const Board& board, PieceList white, PieceList black,
                       Colour justMoved)
{
    Impl& s = *m_impl;
    fast::Searcher& searcher = s.searcher;
    ++searcher.m_nodes;
    const Colour toMove = Opposite(justMoved);
    const int side = fast::ColourIndex(toMove);
    MoveList moves;
    GenerateLegalMoves(white, black, board, toMove, s.settings.m_humanColour, moves);
    for (std::size_t i = 0; i < moves.size() && alpha < beta; ++i) {
        const fast::State child = ChildOf(board, moves[i], toMove, s.settings.m_humanColour);
        const int score = -searcher.Node(child, depth + 1, -beta, -alpha, side ^ 1);
        // The score of an interrupted child is dropped before it can touch alpha or the list.
        if (searcher.m_stopped) {
            m_stopped = true;
            break;
        }
        if (score > alpha)
            alpha = score;
        // The entry holds the running alpha, not the move's own score: 10, 5, 20 are listed as 10,
        // 10, 20. The move that reaches beta is still listed, those after it are not.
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

SearchOutcome ParallelTurn(const Position& position, const SearchSettings& s, int threads,
                           const std::atomic<bool>* stop, fast::SearchCache* cache)
{
    SearchOutcome outcome;
    const Colour toMove = Opposite(s.m_humanColour);
    const int side = fast::ColourIndex(toMove);
    const int leafSign = LeafSign(s.m_humanColour, s.m_level);
    MoveList moves;
    GenerateLegalMoves(position.WhitePieces(), position.BlackPieces(), position.Squares(), toMove, s.m_humanColour,
                       moves);
    // Same order as the move list, since scores[i] is matched with moves[i] below.
    std::vector<fast::State> children;
    children.reserve(moves.size());
    for (const CMove& m : moves)
        children.push_back(ChildOf(position.Squares(), m, toMove, s.m_humanColour));

    const fast::RootScores root = fast::SearchRootInParallel(s, leafSign, stop, children, side, threads, cache);
    outcome.m_nodes = root.nodes;
    if (root.stopped) {
        outcome.m_stopped = true;
        return outcome;
    }
    int alpha = -kInfinity;
    // Must end once alpha reaches kInfinity, because the scores after that move are unset.
    for (std::size_t i = 0; i < moves.size() && alpha < kInfinity; ++i) {
        alpha = std::max(alpha, root.scores[i]);
        CMove listed = moves[i];
        listed.m_score = alpha;
        outcome.m_rootMoves.push_back(listed);
    }
    outcome.m_result = alpha;
    return outcome;
}

} // namespace

SearchOutcome ComputerTurn(const Position& position, const SearchSettings& settings, int threads,
                           const std::atomic<bool>* stop, fast::SearchCache* cache)
{
    // Clamped first, so that the leaf sign's parity and the search depth come from the same level.
    const SearchSettings s = Clamped(settings);
    if (cache != nullptr)
        cache->NewSearch();
    SearchOutcome outcome;
    // The parallel search needs at least two levels, so level 1 runs sequentially whatever the
    // thread count.
    if (threads > 1 && s.m_level >= 2) {
        outcome = ParallelTurn(position, s, threads, stop, cache);
    } else {
        CSearch search(s, LeafSign(s.m_humanColour, s.m_level), stop, cache);
        outcome.m_result = search.AlphaBeta(0, -kInfinity, +kInfinity, position.Squares(), position.WhitePieces(),
                                            position.BlackPieces(), s.m_humanColour);
        outcome.m_nodes = search.m_nodes;
        outcome.m_stopped = search.m_stopped;
        outcome.m_rootMoves = std::move(search.m_legalMoves);
    }
    if (outcome.m_stopped) {
        outcome.m_rootMoves.clear();
        return outcome;
    }
    // The first match is the move that raised alpha to its final value: entries 10, 10, 20, 20
    // choose the third. If every move scores -kInfinity, the first one is still chosen.
    for (const CMove& m : outcome.m_rootMoves)
        if (m.m_score == outcome.m_result) {
            outcome.m_chosen = m;
            break;
        }
    return outcome;
}
