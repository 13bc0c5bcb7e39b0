#pragma once

#include "rules/position.h"

#include <initializer_list>
#include <string>
#include <utility>

// A position from (row, col, code) entries on an empty pattern board, with
// the piece lists rebuilt in board order.
inline Position MakePosition(Colour humanColour, std::initializer_list<std::pair<std::pair<int, int>, char>> pieces)
{
    Position p;
    p.m_board = EmptyPatternBoard();
    p.m_humanColour = humanColour;
    p.m_opponentColour = Opposite(humanColour);
    p.m_sideToMove = p.m_opponentColour;
    for (const auto& [square, code] : pieces)
        p.m_board[square.first * kBoardSize + square.second] = code;
    RebuildPieceLists(p);
    return p;
}

inline Position StartingPosition(Colour humanColour)
{
    Position p;
    SetUpInitialPosition(p, humanColour);
    p.m_sideToMove = p.m_opponentColour;
    return p;
}
