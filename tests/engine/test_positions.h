#pragma once

#include "rules/half_turn.h"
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

// The start as the search plays it: the board as the window of
// `humanColour`'s player shows it, the other colour to move at the top.
inline Position StartingPosition(Colour humanColour)
{
    return Position::FromBoard(WindowBoard(Position::Initial(humanColour).Squares(), humanColour),
                               Opposite(humanColour), humanColour);
}
