/*
 * Compares Perft's move-tree counts with fixed numbers, from the start to depth 6 and on one
 * capture loop where the last argument merges two routes into one.
 */
#include "engine/perft.h"
#include "rules/position.h"

#include <gtest/gtest.h>

namespace {

TEST(Perft, UniqueCountsFromTheStartMatchPublishedValues)
{
    Position position = Position::Initial(Colour::White);
    // Indexed by depth: 1 is the position itself, 9 White's first moves.
    const std::uint64_t expected[] = {1, 9, 81, 658, 4265, 27117, 167140};
    for (int depth = 0; depth < 7; ++depth)
        EXPECT_EQ(Perft(position.Squares(), Colour::White, Colour::White, depth, true), expected[depth])
            << "depth " << depth;
}

TEST(Perft, UniqueMergesKingRoutesWithTheSameCapturedSet)
{
    // The closed loop of a man can be run both ways round: two moves, one class.
    Board board = EmptyPatternBoard();
    for (const CSquare s : {CSquare(6, 3)})
        board[s.Index()] = 'B';
    // The routes are 63-41-23-45-63 and its reverse; (0,9) lies outside both.
    for (const CSquare s : {CSquare(5, 2), CSquare(3, 2), CSquare(3, 4), CSquare(5, 4), CSquare(0, 9)})
        board[s.Index()] = 'N';
    EXPECT_EQ(Perft(board, Colour::White, Colour::White, 1, false), 2u);
    EXPECT_EQ(Perft(board, Colour::White, Colour::White, 1, true), 1u);
}

} // namespace
