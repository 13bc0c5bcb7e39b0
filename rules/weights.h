#pragma once

#include <array>

// Positional weights: rows 0-9 for men heading for row 0, rows 10-19 for men
// heading for row 9; in both halves a man is worth more the nearer it stands
// to its promotion row. Each row holds one value in all ten columns.
using PositionWeights = std::array<std::array<int, 10>, 20>;

inline constexpr PositionWeights kPositionWeights = [] {
    constexpr int kRowValue[20] = {30, 25, 20, 15, 12, 10, 8, 6, 4, 2, 2, 4, 6, 8, 10, 12, 15, 20, 25, 30};
    PositionWeights table{};
    for (int r = 0; r < 20; ++r)
        table[r].fill(kRowValue[r]);
    return table;
}();
