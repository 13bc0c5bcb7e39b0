#include "search.h"

#include "rules/movegen.h"

#include <algorithm>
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

// What one node owns: its board buffer and its move list, reused from one
// search to the next so that no node touches the heap once the lists have grown.
struct Frame {
    Board buffer{};
    PieceList white;
    PieceList black;
    MoveList moves;
};

void RebuildDarkSquares(const Board& board, PieceList& white, PieceList& black)
{
    white.clear();
    black.clear();
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = (r + 1) % 2; c < kBoardSize; c += 2) {
            switch (board[r * kBoardSize + c]) {
            case 'B': white.push_back(CPiece('p', r, c)); break;
            case 'D': white.push_back(CPiece('d', r, c)); break;
            case 'N': black.push_back(CPiece('p', r, c)); break;
            case 'M': black.push_back(CPiece('d', r, c)); break;
            default: break;
            }
        }
}

} // namespace

struct CSearch::Impl {
    SearchSettings settings;
    int leafSign = 1;
    bool positional = false;
    const std::atomic<bool>* stop = nullptr;
    std::vector<Frame> frames;
};

CSearch::CSearch(const SearchSettings& settings, int leafSign, const std::atomic<bool>* stop)
    : m_impl(std::make_unique<Impl>())
{
    m_impl->settings = settings;
    m_impl->leafSign = leafSign;
    m_impl->positional = UsesPositionEvaluation(settings);
    m_impl->stop = stop;
    m_impl->frames.resize(static_cast<std::size_t>(std::max(settings.m_level, 0)) + 1);
}

CSearch::~CSearch() = default;

int CSearch::AlphaBeta(int depth, int alpha, int beta, const Board& board, PieceList white,
                       PieceList black, char justMoved)
{
    Impl& s = *m_impl;
    ++m_nodes;
    if (m_stopped)
        return alpha;
    if ((m_nodes & 0x3ff) == 0 && s.stop && s.stop->load(std::memory_order_relaxed)) {
        m_stopped = true;
        return alpha;
    }
    if (depth == s.settings.m_level) {
        const int v = s.positional ? EvaluatePosition(white, black, board, s.settings)
                                   : EvaluateMaterial(white, black);
        return v * s.leafSign;
    }
    const char toMove = justMoved == 'N' ? 'B' : 'N';
    Frame& frame = s.frames[static_cast<std::size_t>(depth)];
    GenerateLegalMoves(white, black, board, toMove, s.settings.m_humanColour, frame.moves);
    const int promotionRow = toMove == s.settings.m_humanColour ? 0 : kBoardSize - 1;
    const char king = KingCode(toMove);
    for (std::size_t i = 0; i < frame.moves.size() && alpha < beta; ++i) {
        const CMove& m = frame.moves[i];
        frame.buffer = board;
        const int from = m.From().Index();
        const int to = m.To().Index();
        const char piece = board[from];
        frame.buffer[from] = 'X';
        frame.buffer[to] = m.To().m_row == promotionRow ? king : piece;
        for (const CSquare& c : m.m_captured)
            frame.buffer[c.Index()] = 'X';
        RebuildDarkSquares(frame.buffer, white, black);
        const int score = -AlphaBeta(depth + 1, -beta, -alpha, frame.buffer, white, black, toMove);
        if (m_stopped)
            return alpha;
        if (score > alpha)
            alpha = score;
        if (depth == 0) {
            CMove listed = m;
            listed.m_score = alpha;
            m_legalMoves.push_back(listed);
        }
    }
    return alpha;
}

SearchOutcome ComputerTurn(const Position& position, const SearchSettings& settings, int threads,
                           const std::atomic<bool>* stop)
{
    (void)threads;
    SearchSettings s = settings;
    s.m_level = std::clamp(s.m_level, 1, 99);
    SearchOutcome outcome;
    CSearch search(s, LeafSign(s.m_humanColour, s.m_level), stop);
    outcome.m_result = search.AlphaBeta(0, -kInfinity, +kInfinity, position.m_board, position.m_whitePieces,
                                        position.m_blackPieces, s.m_humanColour);
    outcome.m_nodes = search.m_nodes;
    outcome.m_stopped = search.m_stopped;
    outcome.m_rootMoves = std::move(search.m_legalMoves);
    if (outcome.m_stopped)
        return outcome;
    for (const CMove& m : outcome.m_rootMoves)
        if (m.m_score == outcome.m_result) {
            outcome.m_chosen = m;
            break;
        }
    return outcome;
}
