/*
 * Checks that the table returns an entry unchanged under its own key, forgets it on Clear, and
 * chooses properly between two results for one key. That choice depends on NewSearch, which
 * separates results of the current search from older ones.
 */
#include "strong/transposition.h"

#include <gtest/gtest.h>

namespace {

using strong::Bound;
using strong::TableEntry;
using strong::TranspositionTable;

bool Same(const TableEntry& a, const TableEntry& b)
{
    return a.score == b.score && a.depth == b.depth && a.bound == b.bound && a.moveIndex == b.moveIndex;
}

TEST(TranspositionTable, GivesBackWhatItKeptUnderItsKeyOnly)
{
    TranspositionTable table(1);
    // Score, depth, bound and move index, with large scores of both signs, a negative depth and -1
    // for no move.
    const TableEntry kEntries[] = {{-29990, 7, Bound::Exact, 3},
                                   {29990, 0, Bound::Lower, -1},
                                   {-5, 40, Bound::Upper, 254},
                                   {123, -2, Bound::Exact, 0}};
    strong::Key key = 0x9E3779B97F4A7C15ULL;
    for (const TableEntry& e : kEntries) {
        key = key * 6364136223846793005ULL + 1442695040888963407ULL;
        table.Store(key, e);
        TableEntry found;
        ASSERT_TRUE(table.Probe(key, found));
        EXPECT_TRUE(Same(found, e)) << e.score;
        // A key one bit away must miss, even just after its neighbour was stored.
        EXPECT_FALSE(table.Probe(key ^ 1, found));
    }
    table.Clear();
    TableEntry found;
    EXPECT_FALSE(table.Probe(key, found));
}

TEST(TranspositionTable, KeepsTheDeeperResultOfASearchAndTheKnownMove)
{
    TranspositionTable table(1);
    const strong::Key key = 0x0123456789ABCDEFULL;
    table.Store(key, {50, 10, Bound::Lower, 4});
    // Depth 3 against the stored 10 within one search: the deeper entry stays.
    table.Store(key, {-20, 3, Bound::Upper, -1});
    TableEntry found;
    ASSERT_TRUE(table.Probe(key, found));
    EXPECT_EQ(found.depth, 10);

    // A later search's result replaces it, and keeps its move when it has none.
    table.NewSearch();
    // The same shallow entry now wins, because the stored one is from an earlier search. Its move
    // index of -1 doesn't erase the known move 4.
    table.Store(key, {-20, 3, Bound::Upper, -1});
    ASSERT_TRUE(table.Probe(key, found));
    EXPECT_EQ(found.depth, 3);
    EXPECT_EQ(found.score, -20);
    EXPECT_EQ(found.moveIndex, 4);
}

} // namespace
