#pragma once

// The strong engine's move in a game's position as the window and the DXP
// dialogue hold it: the local player at the bottom, whichever colour it is.

#include "rules/position.h"
#include "strong/strong_engine.h"

#include <optional>
#include <span>

namespace match {

// The move of `position`'s side to move, one of ComputeLegalMoves(position);
// `earlier` are the game's positions before it, oldest first. None when the
// side to move has no move.
std::optional<CMove> StrongGameMove(strong::Engine& engine, const Position& position, std::span<const Position> earlier,
                                    const strong::Limits& limits);

} // namespace match
