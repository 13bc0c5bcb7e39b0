// The transposition table: full keys, a position's other depths as move
// hints, no torn entries under many threads, and a search with a table, on
// one thread or many, stopped or not, never changes the root list, result
// or move of a later search on one thread.

#include "differential_positions.h"
#include "test_positions.h"
#include "tests/support/reference_bridge.h"

#include "engine/search_cache.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using fast::Bounds;
using fast::CacheKey;
using fast::SearchCache;

CacheKey SomeKey()
{
    CacheKey key;
    key.position.men[fast::kWhite] = 0x3ff;
    key.position.men[fast::kBlack] = std::uint64_t{0x3ff} << 40;
    key.position.kings[fast::kBlack] = std::uint64_t{1} << 20;
    key.side = 1;
    key.remaining = 7;
    key.context = fast::SearchContext(-1, Colour::White, {true, false});
    return key;
}

TEST(SearchCache, AHitGivesBackTheStoredBoundsAndMoveForExactlyTheSameKey)
{
    const std::vector<void (*)(CacheKey&)> changes = {
        [](CacheKey& k) { k.position.men[fast::kWhite] ^= 1; },
        [](CacheKey& k) { k.position.men[fast::kBlack] ^= std::uint64_t{1} << 50; },
        [](CacheKey& k) { k.position.kings[fast::kWhite] ^= std::uint64_t{1} << 30; },
        [](CacheKey& k) { k.position.kings[fast::kBlack] = 0; },
        // a man for a king of the same colour on the same square
        [](CacheKey& k) {
            k.position.men[fast::kWhite] ^= 1;
            k.position.kings[fast::kWhite] ^= 1;
        },
        // a white piece for a black one on the same square
        [](CacheKey& k) {
            k.position.kings[fast::kBlack] = 0;
            k.position.kings[fast::kWhite] = std::uint64_t{1} << 20;
        },
        [](CacheKey& k) { k.side ^= 1; },
        [](CacheKey& k) {
            k.context = fast::SearchContext(+1, Colour::White, {true, false});
        },
        [](CacheKey& k) {
            k.context = fast::SearchContext(-1, Colour::Black, {true, false});
        },
        [](CacheKey& k) {
            k.context = fast::SearchContext(-1, Colour::White, {false, false});
        },
        [](CacheKey& k) {
            k.context = fast::SearchContext(-1, Colour::White, {true, true});
        },
    };
    // One bucket: every key lands in it, so only the full key tells them apart.
    SearchCache cache(1);
    const CacheKey key = SomeKey();
    cache.Store(key, {-1180000, 1180000}, 17);
    const fast::Probe hit = cache.Look(key);
    ASSERT_TRUE(hit.found);
    EXPECT_EQ(hit.bounds.lower, -1180000);
    EXPECT_EQ(hit.bounds.upper, 1180000);
    EXPECT_EQ(hit.move, 17);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        CacheKey other = key;
        changes[i](other);
        const fast::Probe miss = cache.Look(other);
        EXPECT_FALSE(miss.found) << i;
        EXPECT_EQ(miss.move, -1) << i;
    }
}

// The same position searched to another depth: no bounds, but its move as
// the one to try first, the deepest search's when there are several; the
// entry's own move before any of theirs, theirs when it has none.
TEST(SearchCache, OtherDepthsOfAPositionGiveOnlyTheirMove)
{
    SearchCache cache(1);
    CacheKey key = SomeKey();
    CacheKey shallow = key;
    shallow.remaining = 3;
    CacheKey deep = key;
    deep.remaining = 9;
    cache.Store(shallow, {0, 0}, 4);
    cache.Store(deep, {5, 5}, 6);
    fast::Probe probe = cache.Look(key);
    EXPECT_FALSE(probe.found);
    EXPECT_EQ(probe.move, 6);

    cache.Store(key, {Bounds::kNoLower, 2}, -1);
    probe = cache.Look(key);
    ASSERT_TRUE(probe.found);
    EXPECT_EQ(probe.bounds.upper, 2);
    EXPECT_EQ(probe.move, 6);
    cache.Store(key, {Bounds::kNoLower, 2}, 1);
    EXPECT_EQ(cache.Look(key).move, 1);
}

// Stores of a key take the place of its earlier entry, so that looser old
// bounds are never found first; and the bucket's other ways stay for other
// positions.
TEST(SearchCache, NewBoundsOfAPositionReplaceItsOldOnes)
{
    SearchCache cache(1);
    const CacheKey key = SomeKey();
    cache.Store(key, {-5, 30}, 1);
    cache.Store(key, {12, 12}, 2);
    CacheKey other = key;
    other.position.men[fast::kWhite] ^= 2;
    cache.Store(other, {0, 1}, 3);
    fast::Probe probe = cache.Look(key);
    ASSERT_TRUE(probe.found);
    EXPECT_EQ(probe.bounds.lower, 12);
    EXPECT_EQ(probe.bounds.upper, 12);
    EXPECT_EQ(probe.move, 2);
    probe = cache.Look(other);
    ASSERT_TRUE(probe.found);
    EXPECT_EQ(probe.bounds.upper, 1);
}

TEST(SearchCache, ManyThreadsOnOneBucketNeverReadAMixOfTwoEntries)
{
    SearchCache cache(1);
    std::atomic<long> hits{0};
    std::atomic<long> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            SplitMix rng(static_cast<std::uint64_t>(t) + 1);
            for (int i = 0; i < 20000; ++i) {
                CacheKey key = SomeKey();
                const int k = rng.Below(12);
                key.position.men[fast::kWhite] = std::uint64_t{1} << k;
                key.remaining = 3 + k % 4;
                if (rng.Below(2) == 0) {
                    cache.Store(key, {-1000 * k, 1000 * k}, k);
                    continue;
                }
                const fast::Probe probe = cache.Look(key);
                if (probe.found) {
                    ++hits;
                    if (probe.bounds.lower != -1000 * k || probe.bounds.upper != 1000 * k || probe.move != k)
                        ++wrong;
                }
            }
        });
    for (std::thread& t : threads)
        t.join();
    EXPECT_GT(hits.load(), 0);
    EXPECT_EQ(wrong.load(), 0);
}

SearchSettings Settings(const Position& p, int level, char options)
{
    return {level, {options == 'a', options == 'a'}, p.HumanColour()};
}

// A search met again finds what it needs in the table: the same answer
// from a fraction of the nodes, on one thread and on many.
TEST(SearchCache, ASearchMetAgainVisitsFewNodes)
{
    const Position p = StartingPosition(Colour::White);
    const SearchSettings s = Settings(p, 9, 'n');
    const auto expected = WithoutNodes(Transcript(ComputerTurn(p, s)));
    for (const int threads : {1, 4}) {
        SearchCache cache(std::size_t{16} << 20);
        const SearchOutcome first = ComputerTurn(p, s, threads, nullptr, &cache);
        const SearchOutcome again = ComputerTurn(p, s, threads, nullptr, &cache);
        EXPECT_EQ(WithoutNodes(Transcript(again)), expected) << threads << " threads";
        EXPECT_LT(again.m_nodes * 10, first.m_nodes) << threads << " threads";
    }
}

// What a search leaves in the table -- stopped at once, shared between
// threads, or complete -- gives later single-threaded searches exactly the
// root list, result and move they have without a table.
TEST(SearchCache, NothingASearchLeavesChangesALaterOne)
{
    std::vector<Position> positions = PlayedPositions(6, 4242);
    positions.push_back(StartingPosition(Colour::Black));
    const auto kings = HandMadeKingPositions();
    positions.insert(positions.end(), kings.begin(), kings.begin() + 3);
    SearchCache shared(std::size_t{16} << 20);
    SearchCache small(std::size_t{64} << 10);
    const std::atomic<bool> stopped{true};
    int index = 0;
    for (const Position& p : positions) {
        for (const char options : {'n', 'a'}) {
            const SearchSettings s = Settings(p, index % 2 == 0 ? 9 : 8, options);
            const auto expected = WithoutNodes(Transcript(ComputerTurn(p, s)));
            for (SearchCache* cache : {&shared, &small}) {
                // stopped at the first poll, with the path to it half searched
                // (a small tree may end before it: then it is simply complete)
                for (const int threads : {1, 4, 16})
                    ComputerTurn(p, s, threads, &stopped, cache);
                ASSERT_EQ(WithoutNodes(Transcript(ComputerTurn(p, s, 1, nullptr, cache))), expected)
                    << index << " after stopped";
                for (const int threads : {3, 16})
                    ComputerTurn(p, s, threads, nullptr, cache);
                ASSERT_EQ(WithoutNodes(Transcript(ComputerTurn(p, s, 1, nullptr, cache))), expected)
                    << index << " after parallel";
            }
        }
        ++index;
    }
}

} // namespace
