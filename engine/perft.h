#pragma once

#include "rules/types.h"

#include <cstdint>

// Counts the positions `depth` plies ahead, sides alternating. With `unique`,
// moves of one position that share their first square, last square and set
// of captured squares count once, as draughts programmers count them.
std::uint64_t Perft(const Board& board, Colour sideToMove, Colour humanColour, int depth, bool unique);

// The moves Perft would explore at the root (all of them, or one per class with `unique`).
MoveList PerftRootMoves(const Board& board, Colour sideToMove, Colour humanColour, bool unique);
