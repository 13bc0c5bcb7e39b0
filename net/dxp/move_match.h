#pragma once

#include "messages.h"

#include "record/parsed.h"
#include "rules/position.h"

namespace dxp {

// The MOVE of a move, squares numbered from White's side.
Move MoveOf(const CMove& move, int seconds);

// The legal move of the side to move that a MOVE names: the same start, end
// and set of captured squares. A king's route is not in the message, and
// routes with the same start, end and captured pieces leave the same board,
// so any of them is the move. None is a refusal that says why.
Parsed<CMove> ResolveMove(const Move& move, const Position& position);

} // namespace dxp
