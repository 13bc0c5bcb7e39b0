/*
 * Puts one four-thread engine through searches of the same opened board, ended in turn by a depth,
 * a time, a flag set beforehand and a flag set from the depth report, and checks the move after
 * each.
 */
#include "strong/strong_engine.h"
#include "strong_boards.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Threads searching one table must still hand back a legal move, whether a
// depth, the clock or the caller ends them.
TEST(StrongParallel, SeveralThreadsGiveALegalMove)
{
    strong::Config config;
    config.threads = 4;
    config.hashMegabytes = 4;
    strong::Engine engine(config);
    fast::AbsoluteBoard board = fast::StartBoard();
    for (const char* text : {"32-28", "19-23", "28x19", "14x23"})
        board = fast::Play(board, strong_test::MoveNamed(board, text));

    strong::Limits depth;
    depth.depth = 6;
    strong::Limits time;
    time.moveTime = 30ms;
    for (const strong::Limits& limits : {depth, time}) {
        const strong::Thought thought = engine.Think(board, {}, limits);
        ASSERT_TRUE(thought.best);
        EXPECT_TRUE(strong_test::IsLegal(board, *thought.best));
        EXPECT_GE(thought.depth, 1);
    }
    // With 0 the flag is already up when the search starts; with 4 the report of depth 4 raises
    // it. The limits are default ones in both cases, so the flag is what must end the search.
    for (const int stopAt : {0, 4}) {
        std::atomic<bool> stop{stopAt == 0};
        const strong::Thought stopped =
            engine.Think(board, {}, strong::Limits{}, &stop, [&](const strong::DepthReport& r) {
                if (r.depth == stopAt)
                    stop = true;
            });
        ASSERT_TRUE(stopped.best);
        EXPECT_TRUE(stopped.stopped);
        EXPECT_TRUE(strong_test::IsLegal(board, *stopped.best));
    }
}

} // namespace
