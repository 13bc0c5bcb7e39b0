#pragma once

#include "types.h"

// Legal moves of `colour`: every candidate that captures the greatest number
// of pieces, in piece-list order and, for each piece, in generation order.
// `humanColour` tells which way men go: the local player's men move towards row 0.
void GenerateLegalMoves(const PieceList& white, const PieceList& black, const Board& board, Colour colour,
                        Colour humanColour, MoveList& out);
MoveList LegalMovesFor(const PieceList& white, const PieceList& black, const Board& board, Colour colour,
                       Colour humanColour);

// Every candidate of one piece (simple moves and complete capture sequences),
// before the maximal-capture filter.
MoveList GeneratePieceMoves(const CPiece& piece, const Board& board, Colour colour, Colour humanColour);

// Appends the complete capture sequences of a man that continue `partial`.
void CollectManCaptures(MoveList& result, const CMove& partial, const Board& board, Colour colour);

// Appends every continuation of a king's capture whose last jump went in (rowStep, colStep).
void ContinueKingCapture(MoveList& result, const CMove& capture, int rowStep, int colStep, const Board& board,
                         Colour colour);

bool IsNotCaptured(const CapturedSquares& captured, int row, int col);
