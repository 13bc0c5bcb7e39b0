#pragma once

#include "position.h"
#include "types.h"

// The same square or move as the other player's window shows it: its board
// is turned half a turn, its own colour at the bottom. Positions keep White's
// men going towards row 0 whoever plays them; only the window, the .vlm file,
// the own network protocol and the exact search's board are turned.

constexpr CSquare HalfTurned(const CSquare& s) { return CSquare(kBoardSize - 1 - s.m_row, kBoardSize - 1 - s.m_col); }

CMove HalfTurned(const CMove& move);

// A square as the window of `humanColour`'s player shows it, that player's
// men at the bottom, from the position's own square (White's men going towards
// row 0); turning twice gives the square back.
constexpr CSquare WindowSquare(const CSquare& s, Colour humanColour)
{
    return humanColour == Colour::White ? s : HalfTurned(s);
}

// The same for a move and a whole board.
CMove WindowMove(const CMove& move, Colour humanColour);
Board WindowBoard(const Board& board, Colour humanColour);

// The same board seen by the other player: the local colour changes.
Position SeenByOpponent(const Position& position);

// The legal moves of the side to move in the order `reader`'s window lists
// them, its men at the bottom, read row by row from its top left: the order
// every tie-break between equal moves follows. In the position's own squares.
MoveList LegalMovesInTheOrderOf(const Position& position, Colour reader);

// The legal moves of the side to move in the order its own program lists
// them, with its men at the top of its board as a search sees them, in
// `position`'s own squares.
MoveList LegalMovesAsSearched(const Position& position);
