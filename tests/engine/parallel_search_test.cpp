// The parallel search deep enough for split points to open below split
// points and for windows to narrow under running children: every thread
// count, with and without a cache, gives the one-thread root list.

#include "differential_positions.h"
#include "test_positions.h"
#include "tests/support/reference_bridge.h"

#include "engine/parallel_search.h"
#include "engine/search_cache.h"
#include "rules/movegen.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<Position> DeepPositions()
{
    std::vector<Position> positions = PlayedPositions(4, 5150);
    positions.push_back(StartingPosition(Colour::White));
    positions.push_back(HandMadeKingPositions().back());
    return positions;
}

// The root's children as the game's search hands them to the threads.
std::vector<fast::State> RootChildren(const Position& p, Colour toMove)
{
    MoveList moves;
    GenerateLegalMoves(p.WhitePieces(), p.BlackPieces(), p.Squares(), toMove, p.HumanColour(), moves);
    std::vector<fast::State> children;
    for (const CMove& m : moves) {
        Board child = p.Squares();
        ApplyMoveToBoard(child, m, toMove, p.HumanColour());
        children.push_back(fast::StateOf(child));
    }
    return children;
}

// The parallel root search itself, for what it tells besides the root list.
fast::RootScores SearchRootOf(const Position& p, const SearchSettings& s, int threads)
{
    const Colour toMove = Opposite(p.HumanColour());
    return fast::SearchRootInParallel(s, LeafSign(p.HumanColour(), s.m_level), nullptr, RootChildren(p, toMove),
                                      fast::ColourIndex(toMove), threads);
}

TEST(ParallelSearch, DeepSearchesGiveTheOneThreadRootListOnEveryThreadCount)
{
    fast::SearchCache large(std::size_t{16} << 20);
    fast::SearchCache tiny(1);
    std::uint64_t narrowings = 0;
    int index = 0;
    for (const Position& p : DeepPositions()) {
        SearchSettings s;
        s.m_level = 9 + index % 2;
        s.m_humanColour = p.HumanColour();
        s.m_options.m_aggressive = index % 3 == 0;
        const auto expected = WithoutNodes(Transcript(ComputerTurn(p, s)));
        for (fast::SearchCache* cache : {static_cast<fast::SearchCache*>(nullptr), &large, &tiny})
            for (const int threads : {2, 5, 16})
                ASSERT_EQ(WithoutNodes(Transcript(ComputerTurn(p, s, threads, nullptr, cache))), expected)
                    << "position " << index << " threads " << threads << " cache "
                    << (cache != nullptr ? cache->Bytes() : 0);
        narrowings += SearchRootOf(p, s, 16).narrowings;
        ++index;
    }
    // Otherwise the windows narrowed under running children were never tried.
    EXPECT_GT(narrowings, 0u);
}

// From level 11 the threads the first root move leaves idle search the
// later ones against a guess of its value; where the guess proves too high,
// the moves it left unsettled are searched again.
TEST(ParallelSearch, LaterRootMovesSearchedAheadGiveTheOneThreadRootList)
{
    fast::SearchCache cache(std::size_t{16} << 20);
    std::size_t searchedAgain = 0;
    int index = 0;
    for (const Position& p : PlayedPositions(24, 7321)) {
        SearchSettings s;
        s.m_level = 11 + index % 2;
        s.m_humanColour = p.HumanColour();
        s.m_options.m_defensive = index % 4 == 1;
        const auto expected = WithoutNodes(Transcript(ComputerTurn(p, s)));
        for (const int threads : {3, 16})
            ASSERT_EQ(WithoutNodes(Transcript(ComputerTurn(p, s, threads, nullptr, &cache))), expected)
                << "position " << index << " threads " << threads;
        searchedAgain += SearchRootOf(p, s, 8).searchedAgain;
        ++index;
    }
    // Otherwise a guess too high was never met.
    EXPECT_GT(searchedAgain, 0u);
}

} // namespace
