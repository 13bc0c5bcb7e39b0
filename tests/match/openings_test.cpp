/*
 * Checks the starting positions for matches from three sources: the default text, the generator
 * and text handed to ReadOpenings. The default text goes through the same reader, so a mistake in
 * it surfaces here with the reader's own message. Shuffling is checked on the generated positions.
 */
#include "tools/match/openings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>

namespace {

TEST(Openings, TheShippedOnesAreManyAndAllDifferent)
{
    const auto read = match::ReadOpenings(match::DefaultOpeningsText());
    ASSERT_TRUE(read) << read.m_error;
    const std::vector<fast::AbsoluteBoard>& openings = *read.m_value;
    EXPECT_GE(openings.size(), 100U);
    for (std::size_t i = 0; i < openings.size(); ++i) {
        const fast::AbsoluteBoard& board = openings[i];
        EXPECT_EQ(std::count(openings.begin(), openings.end(), board), 1) << match::FenOf(board);
        EXPECT_NE(board, fast::StartBoard());
        EXPECT_EQ(std::popcount(board.pieces.Pieces(fast::kWhite)), std::popcount(board.pieces.Pieces(fast::kBlack)))
            << match::FenOf(board);
        // Captures are compulsory in draughts, so a pending one would force the first move.
        EXPECT_FALSE(fast::HasCapture(board.pieces, fast::SideIndex(board.sideToMove))) << match::FenOf(board);
    }
}

TEST(Openings, GeneratedOnesAreQuietDistinctAndRepeatable)
{
    const match::OpeningSearch search{12, 4, 7, 4};
    const auto first = match::GenerateOpenings(search);
    ASSERT_EQ(first.size(), 12U);
    EXPECT_EQ(match::GenerateOpenings(search), first);
    for (const fast::AbsoluteBoard& board : first)
        EXPECT_EQ(std::count(first.begin(), first.end(), board), 1);
    // Seed 3 must change the order but lose nothing, while 0 keeps the order as given.
    const auto shuffled = match::Shuffled(first, 3);
    EXPECT_NE(shuffled, first);
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), first.begin()));
    EXPECT_EQ(match::Shuffled(first, 0), first);
}

TEST(Openings, ReadingSkipsCommentsAndNamesABadLine)
{
    const auto read = match::ReadOpenings("# two\n\nW:W31,32:B1,2\r\n  B:W33:B3  \n");
    ASSERT_TRUE(read) << read.m_error;
    ASSERT_EQ(read.m_value->size(), 2U);
    EXPECT_EQ(match::FenOf(read.m_value->back()), "B:W33:B3");

    const auto bad = match::ReadOpenings("# one\nW:W31:B1\nW:W31:Bx\n");
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.m_error.substr(0, 7), "line 3:");
    // Text without a single opening is an error, not an empty list.
    EXPECT_FALSE(match::ReadOpenings("# nothing\n\n"));
}

} // namespace
