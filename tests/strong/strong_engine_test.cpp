#include "strong/strong_engine.h"
#include "strong_boards.h"

#include <gtest/gtest.h>

#include <bit>

namespace {

using namespace std::chrono_literals;
using strong_test::BoardWith;
using strong_test::IsLegal;
using strong_test::MoveNamed;

strong::Limits DepthLimit(int depth)
{
    strong::Limits limits;
    limits.depth = depth;
    return limits;
}

strong::Thought ThinkFresh(const fast::AbsoluteBoard& board, const strong::Limits& limits,
                           std::span<const fast::AbsoluteBoard> earlier = {})
{
    strong::Engine engine;
    return engine.Think(board, earlier, limits);
}

// The start after 32-28 19-23 28x19 14x23: pieces in contact, a capture on each side's horizon.
fast::AbsoluteBoard OpenedBoard()
{
    fast::AbsoluteBoard b = fast::StartBoard();
    for (const char* text : {"32-28", "19-23", "28x19", "14x23"})
        b = fast::Play(b, MoveNamed(b, text));
    return b;
}

TEST(StrongEngine, FixedDepthSearchesAreTheSameFromAFreshEngine)
{
    for (const fast::AbsoluteBoard& board : {fast::StartBoard(), OpenedBoard()}) {
        const strong::Thought first = ThinkFresh(board, DepthLimit(9));
        const strong::Thought second = ThinkFresh(board, DepthLimit(9));
        ASSERT_TRUE(first.best);
        EXPECT_EQ(first.depth, 9);
        EXPECT_EQ(first.best, second.best);
        EXPECT_EQ(first.score, second.score);
        EXPECT_EQ(first.nodes, second.nodes);
        EXPECT_EQ(first.pv, second.pv);
        EXPECT_TRUE(IsLegal(board, *first.best));
        EXPECT_EQ(first.pv.front(), *first.best);
    }
}

TEST(StrongEngine, ANodeLimitIsDeterministicToo)
{
    strong::Limits limits;
    limits.nodes = 50000;
    const strong::Thought first = ThinkFresh(OpenedBoard(), limits);
    const strong::Thought second = ThinkFresh(OpenedBoard(), limits);
    EXPECT_EQ(first.best, second.best);
    EXPECT_EQ(first.nodes, second.nodes);
    EXPECT_LT(first.nodes, 60000u);
}

// White gives a man on 28 and takes two back: 32-28 23x32 37x17. With
// Black's man on 5 it wins a man; without it Black has nothing left.
struct Shot {
    std::initializer_list<int> blackMen;
    int minScore;
};

TEST(StrongEngine, FindsAShotAndPlaysItThrough)
{
    for (const Shot& shot : {Shot{{5, 22, 23}, 190}, Shot{{22, 23}, strong::kWin - 3}}) {
        const fast::AbsoluteBoard board = BoardWith({{32, 33, 37, 41}, {}, shot.blackMen, {}}, Colour::White);
        const strong::Thought thought = ThinkFresh(board, DepthLimit(6));
        ASSERT_TRUE(thought.best);
        EXPECT_EQ(fast::MoveText(*thought.best), "32-28");
        EXPECT_GE(thought.score, shot.minScore);
        // The line as the engine sees it, played out: Black has two men fewer, White one.
        ASSERT_GE(thought.pv.size(), 3u);
        fast::AbsoluteBoard after = board;
        for (std::size_t i = 0; i < 3; ++i) {
            ASSERT_TRUE(IsLegal(after, thought.pv[i]));
            after = fast::Play(after, thought.pv[i]);
        }
        EXPECT_EQ(std::popcount(after.pieces.Pieces(fast::kWhite)), 3);
        EXPECT_EQ(std::popcount(after.pieces.Pieces(fast::kBlack)), static_cast<int>(shot.blackMen.size()) - 2);
    }
}

TEST(StrongEngine, AnswersAtOnceWithItsOnlyMoveOrWithNone)
{
    const fast::AbsoluteBoard forced = BoardWith({{28, 33, 37, 41}, {}, {5, 22, 23}, {}}, Colour::Black);
    const strong::Thought thought = ThinkFresh(forced, DepthLimit(20));
    ASSERT_TRUE(thought.best);
    EXPECT_EQ(fast::MoveText(*thought.best), "23x32");
    EXPECT_EQ(thought.nodes, 0u);

    const fast::AbsoluteBoard none = BoardWith({{28}, {}, {}, {}}, Colour::Black);
    EXPECT_FALSE(ThinkFresh(none, DepthLimit(5)).best);
}

TEST(StrongEngine, StopsWithALegalMoveWhenToldToOrOutOfTime)
{
    const fast::AbsoluteBoard board = OpenedBoard();
    strong::Engine engine;
    const std::atomic<bool> stop{true};
    const strong::Thought stopped = engine.Think(board, {}, strong::Limits{}, &stop);
    ASSERT_TRUE(stopped.best);
    EXPECT_TRUE(IsLegal(board, *stopped.best));
    EXPECT_TRUE(stopped.stopped);
    EXPECT_GE(stopped.depth, 1);

    strong::Limits limits;
    limits.moveTime = 1ms;
    const strong::Thought rushed = engine.Think(board, {}, limits);
    ASSERT_TRUE(rushed.best);
    EXPECT_TRUE(IsLegal(board, *rushed.best));
    EXPECT_FALSE(rushed.stopped);
    EXPECT_LT(rushed.time, 2s);

    limits = {};
    limits.clockLeft = 100ms;
    const strong::Thought clocked = engine.Think(board, {}, limits);
    ASSERT_TRUE(clocked.best);
    EXPECT_LT(clocked.time, 2s);
}

// The caller's flag set while the search runs (here as depth 5 is heard):
// the search ends there with that depth's move, not at its limits.
TEST(StrongEngine, EndsPromptlyWhenTheFlagIsSetDuringTheSearch)
{
    strong::Engine engine;
    std::atomic<bool> stop{false};
    const strong::Thought thought =
        engine.Think(OpenedBoard(), {}, strong::Limits{}, &stop, [&](const strong::DepthReport& r) {
            if (r.depth == 5)
                stop = true;
        });
    EXPECT_TRUE(thought.stopped);
    EXPECT_GE(thought.depth, 5);
    EXPECT_LE(thought.depth, 6);
    ASSERT_TRUE(thought.best);
    EXPECT_TRUE(IsLegal(OpenedBoard(), *thought.best));
}

TEST(StrongEngine, ReportsEachDepthInTurn)
{
    strong::Engine engine;
    std::vector<int> depths;
    const strong::Thought thought =
        engine.Think(OpenedBoard(), {}, DepthLimit(6), nullptr, [&](const strong::DepthReport& r) {
            depths.push_back(r.depth);
            EXPECT_FALSE(r.pv.empty());
        });
    EXPECT_EQ(depths, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(thought.depth, 6);
}

// White's king on 46 against two black kings, three hundredths down: going
// back to 41 repeats the game's position and is the draw White takes.
TEST(StrongEngine, ARepeatedGamePositionIsADraw)
{
    const fast::AbsoluteBoard start = BoardWith({{}, {46}, {}, {1, 2}}, Colour::White);
    std::vector<fast::AbsoluteBoard> earlier{start};
    for (const char* text : {"46-41", "2-7", "41-46", "7-2"}) {
        const fast::AbsoluteBoard next = fast::Play(earlier.back(), MoveNamed(earlier.back(), text));
        earlier.push_back(next);
    }
    const fast::AbsoluteBoard now = earlier.back();
    earlier.pop_back();
    ASSERT_EQ(now, start);

    // A king against two stands worse (how much is the evaluation's to say),
    // and the repetition the game offers makes it a draw.
    const strong::Thought fresh = ThinkFresh(now, DepthLimit(6));
    EXPECT_LT(fresh.score, 0);
    const strong::Thought repeating = ThinkFresh(now, DepthLimit(6), earlier);
    ASSERT_TRUE(repeating.best);
    EXPECT_EQ(fast::MoveText(*repeating.best), "46-41");
    EXPECT_EQ(repeating.score, 0);
}

} // namespace
