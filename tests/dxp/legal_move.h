#pragma once

#include "record/standard_notation.h"
#include "rules/half_turn.h"
#include "rules/position.h"

#include <gtest/gtest.h>

// The legal move of `position` from square number `from` to `to`, as the
// other program names them; a failure of the test when there is none.
inline CMove LegalMove(const Position& position, int from, int to)
{
    for (const CMove& m : ComputeLegalMoves(position))
        if (StandardNumber(AbsoluteSquare(m.From(), position.HumanColour())) == from
            && StandardNumber(AbsoluteSquare(m.To(), position.HumanColour())) == to)
            return m;
    ADD_FAILURE() << from << "-" << to << " is not legal";
    return {};
}
