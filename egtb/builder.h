#pragma once

// Solving the tables: every signature of up to a piece count, fewer pieces
// first and, among the same pieces, fewer men first (a capture leads to
// fewer pieces, a crowning to fewer men), and checking them afterwards.

#include "egtb/index.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace egtb::builder {

// The bytes of each piece count, laid out as layout::TheLayout() says.
using PieceTables = std::array<std::vector<std::uint8_t>, index::kMaxPieces + 1>;
// The same, wherever they are held (built in memory, or a file mapped).
using PieceViews = std::array<std::span<const std::uint8_t>, index::kMaxPieces + 1>;

// Solves every table of 0 to `maxPieces` pieces on `threads` threads,
// calling `solved(pieces)` as each piece count is complete. Throws
// std::runtime_error if a distance is beyond what a byte stores.
PieceTables Solve(int maxPieces, int threads, const std::function<void(int)>& solved);

// The slots of `fromPieces` to `toPieces` pieces whose byte is not what
// their moves give from the bytes of the positions they lead to.
std::uint64_t CountDisagreements(const PieceViews& tables, int fromPieces, int toPieces, int threads);

} // namespace egtb::builder
