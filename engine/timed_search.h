#pragma once

#include "search.h"

#include <atomic>
#include <chrono>
#include <optional>

// The computer on a clock: instead of one level, level after level of the
// same search until the time allotted to the move is spent.

// The share of what is left on the clock that one move may take, with
// `movesLeft` moves to play under it, this one included (none: no limit).
// A twentieth of the time stays in reserve for the messages on the way, so
// the last move of the limit does not run the clock out either.
std::chrono::milliseconds MoveAllotment(std::chrono::milliseconds timeLeft, std::optional<int> movesLeft);

struct TimedOutcome {
    SearchOutcome m_outcome; // the deepest level completed; ComputerTurn's answer at that level
    int m_level = 0;
};

// Searches levels 1, 2, 3... of ComputerTurn with `settings` (whose level is
// not read), one cache keeping each level's work for the next, and returns
// the deepest level that completed within `allotted`. At the deadline the
// running level is stopped through the stop flag and its half-done work is
// dropped; a level is not started when it could not end in time. Level 1
// always completes, so the computer has a move whenever it has one. A single
// legal move, or a level that sees the end of the game, ends the search at
// once. `stop` ends it too (the window is closing), with what is done so far.
// `cores` as for GameThreads: the threads of each level follow it. No level
// deeper than `deepest` is searched.
TimedOutcome TimedComputerTurn(const Position& position, const SearchSettings& settings,
                               std::chrono::milliseconds allotted, int cores, fast::SearchCache& cache,
                               const std::atomic<bool>* stop = nullptr, int deepest = kMaxLevel);
