#include "search.h"

#include "rules/weights.h"

namespace {

int NoPiecesTerm(const PieceList& white, const PieceList& black)
{
    int score = 0;
    if (white.empty())
        score = -1000000;
    if (black.empty())
        score = +1000000; // made after the White test, and overrides it
    return score;
}

bool IsWhiteCode(char code) { return code == 'B' || code == 'D'; }
bool IsBlackCode(char code) { return code == 'N' || code == 'M'; }

} // namespace

bool UsesPositionEvaluation(const SearchSettings& settings)
{
    return settings.m_aggressive == 'a' || settings.m_defensive == 'd';
}

int EvaluateMaterial(const PieceList& white, const PieceList& black)
{
    int score = NoPiecesTerm(white, black);
    for (const CPiece& p : white)
        score += p.m_kind == 'p' ? 1 : 3;
    for (const CPiece& p : black)
        score -= p.m_kind == 'p' ? 1 : 3;
    return score;
}

int EvaluatePosition(const PieceList& white, const PieceList& black, const Board& board,
                     const SearchSettings& settings)
{
    int score = NoPiecesTerm(white, black);
    const bool aggressive = settings.m_aggressive == 'a';
    const bool defensive = settings.m_defensive == 'd';
    const bool whiteAtBottom = settings.m_humanColour == 'B';

    for (const CPiece& p : white) {
        const int row = p.m_row;
        const int col = p.m_col;
        if (p.m_kind == 'p') {
            score += 3000;
            if (aggressive)
                score += whiteAtBottom ? kPositionWeights[row][col] : kPositionWeights[10 + row][col];
        } else {
            score += 9000;
        }
        if (defensive) {
            const int behind = whiteAtBottom ? row + 1 : row - 1;
            const int backRow = whiteAtBottom ? 9 : 0;
            if (col == 0 || col == 9 || row == backRow) {
                score += 2;
            } else {
                if (IsWhiteCode(board[behind * kBoardSize + col - 1]))
                    score += 1;
                if (IsWhiteCode(board[behind * kBoardSize + col + 1]))
                    score += 1;
            }
        }
    }
    for (const CPiece& p : black) {
        const int row = p.m_row;
        const int col = p.m_col;
        if (p.m_kind == 'p') {
            score -= 3000;
            if (aggressive)
                score -= whiteAtBottom ? kPositionWeights[10 + row][col] : kPositionWeights[row][col];
        } else {
            score -= 9000;
        }
        if (defensive) {
            const int behind = whiteAtBottom ? row - 1 : row + 1;
            const int backRow = whiteAtBottom ? 0 : 9;
            if (col == 0 || col == 9 || row == backRow) {
                score -= 2;
            } else {
                if (IsBlackCode(board[behind * kBoardSize + col - 1]))
                    score -= 1;
                if (IsBlackCode(board[behind * kBoardSize + col + 1]))
                    score -= 1;
            }
        }
    }
    return score;
}
