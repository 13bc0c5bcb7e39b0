#pragma once

#include "search.h"
#include "timed_search.h"

#include <atomic>
#include <chrono>

// The computer's move for the side to move of a position, from whichever
// side of the board it plays. The search below plays the side at the top of
// its board (the colour that is not the position's local one); a side to move
// at the bottom is searched on the board turned half a turn, and the root
// list and the chosen move come back in the position's own squares, so no
// caller turns anything. The answers are exactly ComputerTurn's on the
// board the search sees: the same root list, result, move and nodes.

// `settings`' level and options; its colour is the position's.
SearchOutcome SideToMoveTurn(const Position& position, const SearchSettings& settings, int threads = 1,
                             const std::atomic<bool>* stop = nullptr, fast::SearchCache* cache = nullptr);

// TimedComputerTurn for the side to move, as above.
TimedOutcome TimedSideToMoveTurn(const Position& position, const SearchSettings& settings,
                                 std::chrono::milliseconds allotted, int cores, fast::SearchCache& cache,
                                 const std::atomic<bool>* stop = nullptr, int deepest = kMaxLevel);
