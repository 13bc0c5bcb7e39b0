/*
 * Converts moves and boards between the position's own squares and the same board turned by half a
 * turn, as a Black player sees it. Move lists can also be generated in the order a given reader
 * would find them.
 */
#include "half_turn.h"

#include "movegen.h"

#include <algorithm>

CMove HalfTurned(const CMove& move)
{
    CMove turned = move;
    for (CSquare& s : turned.m_path)
        s = HalfTurned(s);
    for (CSquare& s : turned.m_captured)
        s = HalfTurned(s);
    return turned;
}

Position SeenByOpponent(const Position& position)
{
    return Position::FromBoard(position.Squares(), position.SideToMove(), position.OpponentColour(),
                               position.TakenBy(Colour::White), position.TakenBy(Colour::Black));
}

MoveList LegalMovesAsSearched(const Position& position)
{
    return LegalMovesInTheOrderOf(position, Opposite(position.SideToMove()));
}

CMove WindowMove(const CMove& move, Colour humanColour)
{
    return humanColour == Colour::White ? move : HalfTurned(move);
}

Board WindowBoard(const Board& board, Colour humanColour)
{
    Board seen = board;
    if (humanColour != Colour::White)
        std::reverse(seen.begin(), seen.end());
    return seen;
}

// For a reader other than White, generation runs on the turned board.
MoveList LegalMovesInTheOrderOf(const Position& position, Colour reader)
{
    if (reader == Colour::White)
        return LegalMovesFor(position.WhitePieces(), position.BlackPieces(), position.Squares(), position.SideToMove(),
                             Colour::White);
    const Board seen = WindowBoard(position.Squares(), reader);
    PieceList white;
    PieceList black;
    // The position's own lists describe the unturned board, so they can't go with `seen`.
    RebuildPieceLists(seen, white, black);
    MoveList moves = LegalMovesFor(white, black, seen, position.SideToMove(), reader);
    // Back to the position's squares, keeping the order found.
    for (CMove& m : moves)
        m = HalfTurned(m);
    return moves;
}
