#pragma once

#include "types.h"

// One game position as the view holds it: the board is the master copy and
// the piece lists are always derived from it in board order.
struct Position {
    Board m_board{};
    PieceList m_whitePieces;
    PieceList m_blackPieces;
    Tray m_topTray;    // the local player's pieces taken by the opponent
    Tray m_bottomTray; // the opponent's pieces taken by the local player
    Colour m_sideToMove = Colour::White;
    Colour m_humanColour = Colour::White;
    Colour m_opponentColour = Colour::Black;
};

// Light squares '_', dark squares 'X', no pieces.
Board EmptyPatternBoard();

// Scans rows 0..9 and columns 0..9: 'B'/'D' go to the white list, 'N'/'M' to the black one.
void RebuildPieceLists(const Board& board, PieceList& white, PieceList& black);
void RebuildPieceLists(Position& position);

// The local player's 20 men on rows 6-9, the other colour's on rows 0-3,
// empty trays, white to move.
void SetUpInitialPosition(Position& position, Colour humanColour);

// The local player's men promote on row 0, the opponent's on row 9.
int PromotionRow(Colour colour, Colour humanColour);
bool PromotesOn(SquareCode movingPiece, const CSquare& last, Colour humanColour);

// Plays a legal move: the piece walks its path, is crowned only if the path
// ends on its promotion row, then the jumped pieces go to the mover's tray in
// capture order. Returns the code the piece ends with.
SquareCode ApplyMove(Position& position, const CMove& move, SquareCode movingPiece);

MoveList ComputeLegalMoves(const Position& position);

// The search's board effect: no trays, no piece lists.
void ApplyMoveToBoard(Board& board, const CMove& move, Colour toMove, Colour humanColour);
