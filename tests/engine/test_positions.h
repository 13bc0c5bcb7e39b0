#pragma once

#include "rules/position.h"

#include <initializer_list>
#include <string>
#include <utility>

// A position from (row, col, code) entries on an empty pattern board, with
// the piece lists rebuilt in board order.
inline Position MakePosition(Colour humanColour, std::initializer_list<std::pair<std::pair<int, int>, char>> pieces)
{
    Board board = EmptyPatternBoard();
    for (const auto& [square, code] : pieces)
        board[square.first * kBoardSize + square.second] = code;
    return Position::FromBoard(board, Opposite(humanColour), humanColour);
}

inline Position StartingPosition(Colour humanColour)
{
    Position p = Position::Initial(humanColour);
    p.SetSideToMove(p.OpponentColour());
    return p;
}
