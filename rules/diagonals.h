#pragma once

#include "types.h"

#include <array>

// Directions are numbered so that turning and reversing are bit flips:
//   0 (+1,+1)  1 (+1,-1)  2 (-1,+1)  3 (-1,-1)
// so (dr,-dc) is d^1, (-dr,dc) is d^2 and the way back is d^3.
constexpr int kDirRow[4] = {+1, +1, -1, -1};
constexpr int kDirCol[4] = {+1, -1, +1, -1};

constexpr int DirectionOf(int dr, int dc) { return (dr < 0 ? 2 : 0) | (dc < 0 ? 1 : 0); }

// kNext[sq][d]: the square one step from sq in direction d, or -1 off the board.
inline constexpr auto kNext = [] {
    std::array<std::array<std::int8_t, 4>, kSquareCount> table{};
    for (int sq = 0; sq < kSquareCount; ++sq)
        for (int d = 0; d < 4; ++d) {
            const int r = sq / kBoardSize + kDirRow[d];
            const int c = sq % kBoardSize + kDirCol[d];
            const bool on = r >= 0 && r < kBoardSize && c >= 0 && c < kBoardSize;
            table[sq][d] = static_cast<std::int8_t>(on ? r * kBoardSize + c : -1);
        }
    return table;
}();

constexpr CSquare SquareOf(int index) { return CSquare(index / kBoardSize, index % kBoardSize); }
