/*
 * Checks a stack of game positions, each stored with the length of the game record, that PopInto()
 * hands back newest first.
 */
#include "record/move_history.h"
#include "tests/support/board_builder.h"

#include <gtest/gtest.h>

namespace {

TEST(MoveHistory, PopsSnapshotsLastInFirstOutWithListsAsStored)
{
    MoveHistory history;
    EXPECT_TRUE(history.IsEmpty());

    Position first = MakePosition({{6, 1, 'B'}, {0, 1, 'N'}});
    first.m_bottomTray = "N";
    history.PushSnapshot(first, 0);
    Position second = MakePosition({{5, 2, 'B'}, {0, 1, 'N'}, {1, 2, 'M'}});
    second.m_topTray = "BB";
    // Lists come back exactly as stored, not rebuilt from the board.
    std::swap(second.m_blackPieces[0], second.m_blackPieces[1]);
    history.PushSnapshot(second, 3);

    // Differs from both snapshots, so anything PopInto() failed to overwrite would show.
    Position current = MakePosition({{4, 3, 'D'}});
    // Each snapshot says how long the game record was when it was taken.
    EXPECT_EQ(history.PopInto(current), std::optional<std::size_t>(3));
    EXPECT_EQ(current.m_board, MakePosition({{5, 2, 'B'}, {0, 1, 'N'}, {1, 2, 'M'}}).m_board);
    EXPECT_EQ(current.m_topTray, "BB");
    EXPECT_EQ(current.m_blackPieces, second.m_blackPieces);

    EXPECT_EQ(history.PopInto(current), std::optional<std::size_t>(0));
    EXPECT_EQ(current.m_board, first.m_board);
    EXPECT_EQ(current.m_bottomTray, "N");
    EXPECT_EQ(current.m_whitePieces, first.m_whitePieces);

    // Popping an empty stack returns nothing and leaves the caller's position as it was.
    EXPECT_FALSE(history.PopInto(current));
    EXPECT_EQ(current.m_board, first.m_board);
}

TEST(MoveHistory, ClearEmptiesTheStack)
{
    MoveHistory history;
    // Positions without pieces still count as snapshots.
    history.PushSnapshot(MakePosition({}), 0);
    history.PushSnapshot(MakePosition({}), 0);
    EXPECT_EQ(history.Size(), 2u);
    history.ClearHistory();
    EXPECT_TRUE(history.IsEmpty());
}

} // namespace
