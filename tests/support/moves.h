/*
 * Builds a CMove from its squares in the order listed; a move without captures omits the second
 * list.
 */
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
