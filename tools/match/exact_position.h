#pragma once

// The exact engine reads the game's Position; the match speaks absolute
// boards. These are the only places where one becomes the other.

#include "engine/absolute_board.h"
#include "rules/position.h"

#include <optional>

namespace match {

// The board as the game holds it with White as the local player: White at
// the bottom, exactly the absolute board; empty trays.
Position PositionOf(const fast::AbsoluteBoard& board);

// The absolute move that `move`, a move of `position`, names: one of
// fast::GenerateMoves' moves of BoardOf(position), none if no such move.
std::optional<fast::Move> AbsoluteMoveOf(const Position& position, const CMove& move);

// True when `move` is among the legal moves of `board`'s side to move.
bool IsLegal(const fast::AbsoluteBoard& board, const fast::Move& move);

} // namespace match
