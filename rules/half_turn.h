#pragma once

#include "position.h"
#include "types.h"

// The same square, move or position as the other player's program shows it:
// its board is turned half a turn, its own colour at the bottom.

constexpr CSquare HalfTurned(const CSquare& s) { return CSquare(kBoardSize - 1 - s.m_row, kBoardSize - 1 - s.m_col); }

CMove HalfTurned(const CMove& move);

// A square of the position's board in White's frame, White's men going
// towards row 0 as the standard numbering and the engines read it: the board
// is held as the window shows it, so it is turned when the window's player
// is Black. Turning twice gives the square back, so the same call reads a
// White-frame square back onto the board.
constexpr CSquare AbsoluteSquare(const CSquare& s, Colour humanColour)
{
    return humanColour == Colour::White ? s : HalfTurned(s);
}

// The position's board in White's frame, square by square `AbsoluteSquare`.
Board WhiteFrameSquares(const Position& position);

// The other program's own colour is the local player's opponent, and the
// trays change sides with the board.
Position HalfTurned(const Position& position);

// The legal moves of the side to move in the order its own program lists
// them, with its men at the top of its board as a search sees them, in
// `position`'s own squares.
MoveList LegalMovesAsSearched(const Position& position);
