#include "half_turn.h"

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

Board WhiteFrameSquares(const Position& position)
{
    Board squares = position.Squares();
    if (position.HumanColour() != Colour::White)
        std::reverse(squares.begin(), squares.end());
    return squares;
}

Position HalfTurned(const Position& position)
{
    Board turned = position.Squares();
    std::reverse(turned.begin(), turned.end());
    return Position::FromBoard(turned, position.SideToMove(), position.OpponentColour(),
                               position.TakenBy(Colour::White), position.TakenBy(Colour::Black));
}

MoveList LegalMovesAsSearched(const Position& position)
{
    if (position.SideToMove() != position.HumanColour())
        return ComputeLegalMoves(position);
    MoveList moves = ComputeLegalMoves(HalfTurned(position));
    for (CMove& move : moves)
        move = HalfTurned(move);
    return moves;
}
