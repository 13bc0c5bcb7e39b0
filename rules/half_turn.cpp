#include "half_turn.h"

#include <algorithm>
#include <utility>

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
    Position turned = position;
    std::reverse(turned.m_board.begin(), turned.m_board.end());
    std::swap(turned.m_humanColour, turned.m_opponentColour);
    std::swap(turned.m_topTray, turned.m_bottomTray);
    RebuildPieceLists(turned);
    return turned;
}

MoveList LegalMovesAsSearched(const Position& position)
{
    if (position.m_sideToMove != position.m_humanColour)
        return ComputeLegalMoves(position);
    MoveList moves = ComputeLegalMoves(HalfTurned(position));
    for (CMove& move : moves)
        move = HalfTurned(move);
    return moves;
}
