#pragma once

// A deliberately naive, literal transcription of the move generator, the search and the evaluators: the
// generator and the search exactly as the rules word them, with vectors per
// node, the board copied and both piece lists rebuilt for every move. It is
// the yardstick of the differential tests and of `velmor-cli bench --compare`;
// the game never uses it.

#include "rules/types.h"

#include <array>
#include <cstdint>
#include <vector>

namespace reference {

using RBoard = std::array<char, 100>;
using RPieces = std::vector<CPiece>;

struct RMove {
    int m_score = 0;
    std::vector<CSquare> m_path;
    std::vector<CSquare> m_captured;
};
using RMoves = std::vector<RMove>;

struct RSettings {
    int m_level = 3;
    char m_aggressive = 'n';
    char m_defensive = 'n';
    char m_humanColour = 'B';
};

// Legal move generation.
RMoves LegalMovesFor(const RPieces& white, const RPieces& black, const RBoard& board, char colour, char humanColour);
RMoves GeneratePieceMoves(const CPiece& piece, const RBoard& board, char colour, char humanColour);
void CollectManCaptures(RMoves& result, const RMove& m, const RBoard& board, char colour);
void ContinueKingCapture(RMoves& result, const RMove& m, int dr, int dc, const RBoard& board, char colour);
bool IsNotCaptured(const std::vector<CSquare>& captured, int row, int col);

// Board order: rows 0-9, columns 0-9.
void RebuildPieceLists(const RBoard& board, RPieces& white, RPieces& black);

// Static evaluation.
int EvaluateMaterial(const RPieces& white, const RPieces& black);
int EvaluatePosition(const RPieces& white, const RPieces& black, const RBoard& board, const RSettings& settings);

// Search: the view's members the search reads and writes.
class RSearch {
public:
    explicit RSearch(const RSettings& settings);

    int AlphaBeta(int depth, int alpha, int beta, RBoard board, RPieces white, RPieces black, char justMoved);

    RSettings m_settings;
    int m_leafSign = 1;
    RMoves m_legalMoves;
    std::uint64_t m_nodes = 0;
};

struct ROutcome {
    int m_result = 0;
    RMoves m_rootMoves;
    std::uint64_t m_nodes = 0;
    bool m_hasChosen = false;
    RMove m_chosen;
};

// The turn controller's sequence on a board and the two lists (in the
// order given), the computer being the colour that is not settings.m_humanColour.
ROutcome ComputerTurn(const RBoard& board, const RPieces& white, const RPieces& black, const RSettings& settings);

} // namespace reference
