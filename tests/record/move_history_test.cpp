/*
 * Checks the stack of snapshots that brings back earlier positions. PushSnapshot stores a position
 * with the length of the game record at that time; PopInto overwrites the given position with the
 * newest snapshot and returns that length, or returns nothing when the stack is empty.
 */
#include "record/move_history.h"
#include "tests/support/board_builder.h"

#include <gtest/gtest.h>

namespace {

TEST(MoveHistory, PopsSnapshotsLastInFirstOutWithListsAsStored)
{
    MoveHistory history;
    EXPECT_TRUE(history.IsEmpty());

    const Position first = WithTrays(MakePosition({{6, 1, 'B'}, {0, 1, 'N'}}), "", "N");
    history.PushSnapshot(first, 0);
    const Position inBoardOrder = WithTrays(MakePosition({{5, 2, 'B'}, {0, 1, 'N'}, {1, 2, 'M'}}), "BB", "");
    // Lists come back exactly as stored, not rebuilt from the board.
    PieceList swapped = inBoardOrder.BlackPieces();
    // The order now differs from the one MakePosition gave, so a rebuilt list would be noticed.
    std::swap(swapped[0], swapped[1]);
    const Position second = WithLists(inBoardOrder, inBoardOrder.WhitePieces(), swapped);
    history.PushSnapshot(second, 3);

    // Starts from an unrelated position, so what is checked after a pop must come from the
    // snapshot.
    Position current = MakePosition({{4, 3, 'D'}});
    // Each snapshot says how long the game record was when it was taken.
    EXPECT_EQ(history.PopInto(current), std::optional<std::size_t>(3));
    EXPECT_EQ(current.Squares(), MakePosition({{5, 2, 'B'}, {0, 1, 'N'}, {1, 2, 'M'}}).Squares());
    EXPECT_EQ(current.TopTray(), "BB");
    EXPECT_EQ(current.BlackPieces(), second.BlackPieces());

    EXPECT_EQ(history.PopInto(current), std::optional<std::size_t>(0));
    EXPECT_EQ(current.Squares(), first.Squares());
    EXPECT_EQ(current.BottomTray(), "N");
    EXPECT_EQ(current.WhitePieces(), first.WhitePieces());

    // A pop from the empty stack leaves the position untouched: current still holds first.
    EXPECT_FALSE(history.PopInto(current));
    EXPECT_EQ(current.Squares(), first.Squares());
}

TEST(MoveHistory, ClearEmptiesTheStack)
{
    MoveHistory history;
    history.PushSnapshot(MakePosition({}), 0);
    history.PushSnapshot(MakePosition({}), 0);
    // Equal snapshots are kept separately, not merged.
    EXPECT_EQ(history.Size(), 2u);
    history.ClearHistory();
    EXPECT_TRUE(history.IsEmpty());
}

} // namespace
