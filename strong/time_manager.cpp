#include "time_manager.h"

#include <algorithm>

namespace strong {

namespace {

using std::chrono::milliseconds;

// Without a limit of moves, the clock is shared as if this many were left;
// with one, never over more than kMostMovesShared (the game is decided in
// its middle, not at move 50).
constexpr int kAssumedMovesLeft = 30;
constexpr int kMostMovesShared = 25;
// A search checks the clock every thousand nodes or so: a little margin
// keeps its stop before the deadline rather than after it.
constexpr milliseconds kStopMargin{5};

} // namespace

TimeManager::TimeManager(const Limits& limits, Clock::time_point start) : m_start(start)
{
    std::optional<milliseconds> hard;
    if (limits.moveTime) {
        hard = std::max(*limits.moveTime - kStopMargin, milliseconds(1));
        m_soft = *hard;
        m_fixedBudget = true;
    }
    if (limits.clockLeft) {
        // A twentieth stays in reserve, as the exact levels keep it.
        const milliseconds left = std::max(*limits.clockLeft, milliseconds(0));
        const milliseconds usable = left - left / 20;
        const int moves = std::clamp(limits.movesLeft.value_or(kAssumedMovesLeft), 1, kMostMovesShared);
        const milliseconds base = usable / moves;
        const milliseconds cap = std::min(usable, std::max(base, left / 3));
        const milliseconds clockHard = std::max(std::min(cap, 3 * base) - kStopMargin, milliseconds(1));
        if (!hard || clockHard < *hard) {
            hard = clockHard;
            m_soft = std::chrono::duration<double, std::milli>(base);
            m_fixedBudget = false;
        }
    }
    m_limited = hard.has_value();
    m_hardDeadline = start + hard.value_or(milliseconds(0));
}

milliseconds TimeManager::Elapsed() const { return std::chrono::duration_cast<milliseconds>(Clock::now() - m_start); }

bool TimeManager::WorthAnotherDepth(double bestChanges, int scoreDrop) const
{
    if (!m_limited)
        return true;
    const std::chrono::duration<double, std::milli> elapsed = Clock::now() - m_start;
    if (m_fixedBudget)
        return elapsed < m_soft;
    // A settled search stops at half its share; an unsettled one goes on
    // up to three times it (the hard deadline stops it there anyway).
    const double instability = 1.0 + bestChanges;
    const double falling = std::clamp(1.0 + static_cast<double>(scoreDrop) / 100.0, 1.0, 2.0);
    const double share = std::min(0.5 * instability * falling, 3.0);
    // The next depth costs a few times this one: one started late would
    // most likely be cut off, so it is not started past 60% of the share.
    return elapsed < m_soft * share * 0.6;
}

} // namespace strong
