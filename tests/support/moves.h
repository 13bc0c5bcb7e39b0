#pragma once

#include "rules/types.h"

#include <initializer_list>

inline CMove MakeMove(std::initializer_list<CSquare> path, std::initializer_list<CSquare> captured = {})
{
    CMove move;
    for (const CSquare& s : path)
        move.m_path.push_back(s);
    for (const CSquare& s : captured)
        move.m_captured.push_back(s);
    return move;
}

// The same move as the other program sees it: its board is turned half a turn.
inline CMove TurnedHalfRound(const CMove& move)
{
    CMove turned;
    for (const CSquare& s : move.m_path)
        turned.m_path.push_back(CSquare(9 - s.m_row, 9 - s.m_col));
    for (const CSquare& s : move.m_captured)
        turned.m_captured.push_back(CSquare(9 - s.m_row, 9 - s.m_col));
    return turned;
}
