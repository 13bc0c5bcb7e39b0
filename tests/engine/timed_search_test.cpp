/*
 * Checks how a clock is shared out over moves and how the timed search uses its share. A timed run
 * reports the level it completed, and AtLevel then repeats that level as a fixed search with a
 * fresh cache, so that ExpectSameAnswer can compare the two however fast the machine is. The
 * remaining cases end the deepening by a level bound, a forced or winning move, or the caller's
 * flag.
 */
#include "engine/search_cache.h"
#include "engine/timed_search.h"
#include "test_positions.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

constexpr std::size_t kCacheBytes = std::size_t{8} << 20;

TEST(MoveAllotment, SharesTheClockOverTheMovesLeftKeepingAReserve)
{
    struct Case {
        milliseconds timeLeft;
        std::optional<int> movesLeft;
        milliseconds allotted;
    };
    // A twentieth is held back: 120 s leaves 114000 ms, which over 50 moves is 2280 ms. Without a
    // move count 30 moves are assumed (3800 ms), 0 moves left counts as 1, and an empty or
    // overdrawn clock allots nothing.
    const Case kCases[] = {
        {120s, 50, 2280ms}, {120s, 1, 114000ms}, {120s, std::nullopt, 3800ms},
        {1000ms, 0, 950ms}, {0ms, 5, 0ms},       {-500ms, 3, 0ms},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(MoveAllotment(c.timeLeft, c.movesLeft), c.allotted) << c.timeLeft.count();
}

SearchOutcome AtLevel(const Position& position, int level)
{
    SearchSettings settings;
    settings.m_level = level;
    fast::SearchCache cache(kCacheBytes);
    return ComputerTurn(position, settings, 1, nullptr, &cache);
}

// The assertions keep the dereferences below from reading an empty move. Node counts are not
// compared.
void ExpectSameAnswer(const SearchOutcome& timed, const SearchOutcome& fixed)
{
    ASSERT_TRUE(timed.m_chosen);
    ASSERT_TRUE(fixed.m_chosen);
    EXPECT_EQ(timed.m_result, fixed.m_result);
    EXPECT_EQ(timed.m_chosen->m_path, fixed.m_chosen->m_path);
    EXPECT_EQ(timed.m_rootMoves.size(), fixed.m_rootMoves.size());
}

// However far the clock let it go, the answer is the fixed-level search's
// at the level it reports: no half-searched level leaks into it.
TEST(TimedSearch, PlaysTheDeepestCompletedLevelAsThatLevelWould)
{
    const Position start = StartingPosition(Colour::White);
    // Shared by all the timed runs here, so later ones start with a filled table and must still
    // give the fixed search's answer.
    fast::SearchCache cache(kCacheBytes);
    for (const milliseconds allotted : {0ms, 30ms, 200ms}) {
        const TimedOutcome timed = TimedComputerTurn(start, SearchSettings{}, allotted, 1, cache);
        ASSERT_GE(timed.m_level, kMinLevel);
        EXPECT_FALSE(timed.m_outcome.m_stopped);
        ExpectSameAnswer(timed.m_outcome, AtLevel(start, timed.m_level));
    }
    // Even with no time at all the lowest level is completed, so there is a move to play.
    EXPECT_EQ(TimedComputerTurn(start, SearchSettings{}, 0ms, 1, cache).m_level, kMinLevel);
}

// The hint's bound: with all the time in the world, no level beyond the one asked.
TEST(TimedSearch, GoesNoDeeperThanTheDeepestLevelAsked)
{
    const Position start = StartingPosition(Colour::White);
    fast::SearchCache cache(kCacheBytes);
    const TimedOutcome timed = TimedComputerTurn(start, SearchSettings{}, 60s, 1, cache, nullptr, 4);
    EXPECT_EQ(timed.m_level, 4);
    ExpectSameAnswer(timed.m_outcome, AtLevel(start, 4));
}

TEST(TimedSearch, AForcedMoveOrASeenEndIsPlayedAtOnce)
{
    fast::SearchCache cache(kCacheBytes);
    const Position forced = MakePosition(Colour::White, {{{0, 9}, 'N'}, {{9, 0}, 'B'}});
    // With an hour allotted, stopping at the lowest level can only come from the position, not
    // from the clock.
    const TimedOutcome one = TimedComputerTurn(forced, SearchSettings{}, std::chrono::hours(1), 1, cache);
    EXPECT_EQ(one.m_level, kMinLevel);
    ASSERT_TRUE(one.m_outcome.m_chosen);

    // Black takes White's last man: level 1 sees it.
    const Position won = MakePosition(Colour::White, {{{4, 3}, 'N'}, {{5, 4}, 'B'}, {{0, 1}, 'N'}});
    const TimedOutcome end = TimedComputerTurn(won, SearchSettings{}, std::chrono::hours(1), 1, cache);
    EXPECT_EQ(end.m_level, kMinLevel);
    ASSERT_TRUE(end.m_outcome.m_chosen);
    EXPECT_TRUE(end.m_outcome.m_chosen->IsCapture());
}

TEST(TimedSearch, TheCallersStopEndsItWithWhatIsDone)
{
    const Position start = StartingPosition(Colour::White);
    fast::SearchCache cache(kCacheBytes);
    // Raised before the call: the lowest level is still finished and its move returned, but
    // nothing deeper is.
    const std::atomic<bool> stop{true};
    const TimedOutcome timed = TimedComputerTurn(start, SearchSettings{}, std::chrono::hours(1), 1, cache, &stop);
    ASSERT_EQ(timed.m_level, kMinLevel);
    ExpectSameAnswer(timed.m_outcome, AtLevel(start, timed.m_level));
}

} // namespace
