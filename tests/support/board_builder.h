#pragma once

#include "rules/half_turn.h"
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

// `board` with the given squares changed, the squares read as the window of
// `viewer`'s player shows them, that colour at the bottom.
inline Board PlacedAsSeen(const Board& board, std::initializer_list<Placement> pieces, Colour viewer)
{
    return WindowBoard(Placed(WindowBoard(board, viewer), pieces), viewer);
}

// A position with only the given pieces on the light/dark pattern, placed as
// the window of `humanColour`'s player shows them.
inline Position MakePosition(std::initializer_list<Placement> pieces, Colour humanColour = Colour::White,
                             Colour sideToMove = Colour::White)
{
    return Position::FromBoard(PlacedAsSeen(EmptyPatternBoard(), pieces, humanColour), sideToMove, humanColour);
}

// `position` with some squares changed as its window shows them, its trays
// and colours kept: a case no game reaches by playing.
inline Position WithSquares(const Position& position, std::initializer_list<Placement> changes)
{
    return Position::FromBoard(PlacedAsSeen(position.Squares(), changes, position.HumanColour()), position.SideToMove(),
                               position.HumanColour(), position.TakenBy(Colour::White),
                               position.TakenBy(Colour::Black));
}

// What the window of the position's player shows, for checks written as the
// player sees the board: its board, a move, the moves in their order.
inline Board SeenSquares(const Position& position) { return WindowBoard(position.Squares(), position.HumanColour()); }
inline CMove SeenMove(const CMove& move, Colour viewer) { return WindowMove(move, viewer); }
inline MoveList SeenMoves(MoveList moves, Colour viewer)
{
    for (CMove& move : moves)
        move = WindowMove(move, viewer);
    return moves;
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
