/*
 * Builds a rules position for a test from just the pieces that matter to it, on an otherwise empty
 * board.
 */
#pragma once

#include "rules/position.h"

#include <initializer_list>

struct Placement {
    int row;
    int col;
    char code;
};

// A position with only the given pieces on the light/dark pattern.
inline Position MakePosition(std::initializer_list<Placement> pieces, Colour humanColour = Colour::White,
                             Colour sideToMove = Colour::White)
{
    Position position;
    position.m_board = EmptyPatternBoard();
    for (const Placement& p : pieces)
        position.m_board[p.row * kBoardSize + p.col] = p.code;
    position.m_humanColour = humanColour;
    position.m_opponentColour = Opposite(humanColour);
    position.m_sideToMove = sideToMove;
    // Runs after the last piece is placed, so that the lists match the finished board.
    RebuildPieceLists(position);
    return position;
}
