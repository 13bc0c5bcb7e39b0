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

Position HalfTurned(const Position& position)
{
    Board turned = position.Squares();
    std::reverse(turned.begin(), turned.end());
    return Position::FromBoard(turned, position.SideToMove(), position.OpponentColour(),
                               position.TakenBy(Colour::White), position.TakenBy(Colour::Black));
}
