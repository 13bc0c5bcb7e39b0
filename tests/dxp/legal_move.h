#pragma once

#include "record/standard_notation.h"
#include "rules/position.h"

#include <gtest/gtest.h>

// The legal move of `position` from square number `from` to `to`, as the
// other program names them; a failure of the test when there is none.
inline CMove LegalMove(const Position& position, int from, int to)
{
    for (const CMove& m : ComputeLegalMoves(position))
        if (StandardNumber(m.From()) == from && StandardNumber(m.To()) == to)
            return m;
    ADD_FAILURE() << from << "-" << to << " is not legal";
    return {};
}
