/*
 * Scores a position from White's side: a positive result favours White. Both evaluations add the
 * term for an empty side to White's share minus Black's. One counts material from the piece lists
 * alone; the other, on a scale 3000 times larger, adds terms that depend on the settings and the
 * board. No state is kept between calls.
 */
#include "search.h"

#include "rules/weights.h"

namespace {

int NoPiecesTerm(const PieceList& white, const PieceList& black)
{
    int score = 0;
    if (white.empty())
        score = -kInfinity;
    if (black.empty())
        score = +kInfinity; // made after the White test, and overrides it
    return score;
}

int Material(const PieceList& pieces)
{
    int score = 0;
    for (const CPiece& p : pieces)
        score += p.m_kind == 'p' ? 1 : 3;
    return score;
}

bool IsWhiteCode(char code) { return code == 'B' || code == 'D'; }
bool IsBlackCode(char code) { return code == 'N' || code == 'M'; }

// One side's share of EvaluatePosition, counted for that side. `bottom`: the
// side plays from the bottom of the board, up towards row 0.
int PositionTerms(const PieceList& pieces, bool white, bool bottom, const Board& board, bool aggressive, bool defensive)
{
    const auto isOwn = white ? IsWhiteCode : IsBlackCode;
    const int behindStep = bottom ? 1 : -1;
    const int backRow = bottom ? kBoardSize - 1 : 0;
    int score = 0;
    for (const CPiece& p : pieces) {
        const int row = p.m_row;
        const int col = p.m_col;
        if (p.m_kind == 'p') {
            // A man's extras stay below 34 (a weight under 32, plus at most 2), so they only
            // separate positions of nearly equal material.
            score += 3000;
            if (aggressive)
                score += bottom ? kPositionWeights[row][col] : kPositionWeights[10 + row][col];
        } else {
            score += 9000;
        }
        if (defensive) {
            // For a bottom piece on row 6, column 3, this is row 7, so squares 72 and 74 are
            // tested.
            const int behind = row + behindStep;
            // These pieces get the full 2 without a look-up, which also keeps the indexes below on
            // the board: from row 9, `behind` would be 10.
            if (col == 0 || col == kBoardSize - 1 || row == backRow) {
                score += 2;
            } else {
                if (isOwn(board[behind * kBoardSize + col - 1]))
                    score += 1;
                if (isOwn(board[behind * kBoardSize + col + 1]))
                    score += 1;
            }
        }
    }
    return score;
}

} // namespace

bool UsesPositionEvaluation(const SearchSettings& settings)
{
    return settings.m_aggressive == 'a' || settings.m_defensive == 'd';
}

int EvaluateMaterial(const PieceList& white, const PieceList& black)
{
    return NoPiecesTerm(white, black) + Material(white) - Material(black);
}

int EvaluatePosition(const PieceList& white, const PieceList& black, const Board& board, const SearchSettings& settings)
{
    const bool aggressive = settings.m_aggressive == 'a';
    const bool defensive = settings.m_defensive == 'd';
    // Any code other than 'B' puts Black at the bottom.
    const bool whiteAtBottom = settings.m_humanColour == 'B';
    return NoPiecesTerm(white, black) + PositionTerms(white, true, whiteAtBottom, board, aggressive, defensive)
           - PositionTerms(black, false, !whiteAtBottom, board, aggressive, defensive);
}
