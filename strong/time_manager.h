#pragma once

// How long one move may think. A fixed budget is spent to its end; a game
// clock is shared out over the moves still to play, with more for a move
// whose search is unsettled (the best move changing, the score falling) and
// less for one that is clear, never past a hard cap that keeps the clock
// from running out.

#include "strong/strong_engine.h"

#include <chrono>

namespace strong {

using Clock = std::chrono::steady_clock;

class TimeManager {
public:
    TimeManager(const Limits& limits, Clock::time_point start);

    [[nodiscard]] bool Limited() const { return m_limited; }
    [[nodiscard]] std::chrono::milliseconds Elapsed() const;
    // The moment the running search must stop, whatever it is doing.
    [[nodiscard]] bool PastHardDeadline() const { return m_limited && Clock::now() >= m_hardDeadline; }

    // After a completed depth: whether to start another one. `bestChanges`
    // counts the recent changes of the best move (decayed), `scoreDrop` is
    // how far the score fell from the depths before (hundredths of a man).
    [[nodiscard]] bool WorthAnotherDepth(double bestChanges, int scoreDrop) const;

private:
    Clock::time_point m_start;
    Clock::time_point m_hardDeadline;
    std::chrono::duration<double, std::milli> m_soft{0};
    bool m_limited = false;
    bool m_fixedBudget = false; // a move time: spent to its end
};

} // namespace strong
