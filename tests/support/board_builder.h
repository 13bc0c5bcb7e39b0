#pragma once

#include "rules/position.h"

#include <initializer_list>
#include <utility>

struct Placement {
    int row;
    int col;
    char code;
};

// `board` with the given squares changed.
inline Board Placed(Board board, std::initializer_list<Placement> pieces)
{
    for (const Placement& p : pieces)
        board[p.row * kBoardSize + p.col] = p.code;
    return board;
}

// A position with only the given pieces on the light/dark pattern.
inline Position MakePosition(std::initializer_list<Placement> pieces, Colour humanColour = Colour::White,
                             Colour sideToMove = Colour::White)
{
    return Position::FromBoard(Placed(EmptyPatternBoard(), pieces), sideToMove, humanColour);
}

// `position` with some squares changed, its trays and colours kept: a case
// no game reaches by playing.
inline Position WithSquares(const Position& position, std::initializer_list<Placement> changes)
{
    return Position::FromBoard(Placed(position.Squares(), changes), position.SideToMove(), position.HumanColour(),
                               position.TakenBy(Colour::White), position.TakenBy(Colour::Black));
}

// `position` with these piece lists, whatever its board holds: a damaged
// position, or an undo's snapshot, that no move makes.
inline Position WithLists(const Position& position, const PieceList& white, const PieceList& black)
{
    Position damaged = position;
    damaged.Restore(position.Squares(), position.TakenBy(Colour::White), position.TakenBy(Colour::Black), white, black);
    return damaged;
}

// `position` with these trays, as the window shows them: the local
// player's pieces taken at the top, the opponent's at the bottom.
inline Position WithTrays(const Position& position, Tray topTray, Tray bottomTray)
{
    const bool localIsWhite = position.HumanColour() == Colour::White;
    return Position::FromBoard(position.Squares(), position.SideToMove(), position.HumanColour(),
                               std::move(localIsWhite ? bottomTray : topTray),
                               std::move(localIsWhite ? topTray : bottomTray));
}
