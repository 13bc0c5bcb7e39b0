#pragma once

// The computer's level: the plies it searches to the evaluated positions. A
// saved game, the level dialog and the search all hold it to this range.
constexpr int kMinLevel = 1;
constexpr int kMaxLevel = 99;
