// The subtree cache: exact keys, bounds for any window, no torn entries under
// many threads, and a search with a cache, on one thread or many, stopped or
// not, never changes the outcome or the node count of a later search on one thread.

#include "differential_positions.h"
#include "test_positions.h"
#include "tests/support/reference_bridge.h"

#include "engine/search_cache.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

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
    key.alpha = -1000000;
    key.beta = 3;
    key.context = fast::SearchContext(-1, 'B', 'a', 'n');
    return key;
}

TEST(SearchCache, AHitGivesBackTheStoredValueAndNodesForExactlyTheSameKey)
{
    const std::vector<void (*)(CacheKey&)> changes = {
        [](CacheKey& k) { k.position.men[fast::kWhite] ^= 1; },
        [](CacheKey& k) { k.position.men[fast::kBlack] ^= std::uint64_t{1} << 50; },
        [](CacheKey& k) { k.position.kings[fast::kWhite] ^= std::uint64_t{1} << 30; },
        [](CacheKey& k) { k.position.kings[fast::kBlack] = 0; },
        [](CacheKey& k) { k.side ^= 1; },
        [](CacheKey& k) { k.remaining += 1; },
        [](CacheKey& k) { k.alpha += 1; },
        [](CacheKey& k) { k.beta = 1000000; },
        [](CacheKey& k) { k.context = fast::SearchContext(+1, 'B', 'a', 'n'); },
        [](CacheKey& k) { k.context = fast::SearchContext(-1, 'N', 'a', 'n'); },
        [](CacheKey& k) { k.context = fast::SearchContext(-1, 'B', 'n', 'n'); },
        [](CacheKey& k) { k.context = fast::SearchContext(-1, 'B', 'a', 'd'); },
    };
    // One bucket: every key lands in it, so only the full key tells them apart.
    SearchCache cache(1);
    const CacheKey key = SomeKey();
    cache.Store(key, -999999, 123456789012ULL);
    int value = 0;
    std::uint64_t nodes = 0;
    ASSERT_TRUE(cache.Probe(key, value, nodes));
    EXPECT_EQ(value, -999999);
    EXPECT_EQ(nodes, 123456789012ULL);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        CacheKey other = key;
        changes[i](other);
        EXPECT_FALSE(cache.Probe(other, value, nodes)) << i;
    }
}

// Bounds hold for every window: the window is no part of their key, and an
// exact entry of the same position never stands for them, nor they for it.
TEST(SearchCache, BoundsAreKeptWhateverTheWindowAndApartFromExactValues)
{
    SearchCache cache(1);
    const CacheKey key = SomeKey();
    cache.Store(key, 17, 5);
    fast::Bounds bounds;
    std::uint64_t nodes = 0;
    EXPECT_FALSE(cache.ProbeBounds(key, bounds, nodes));

    cache.StoreBounds(key, {-1000000, 42}, 99);
    CacheKey otherWindow = key;
    otherWindow.alpha = 40;
    otherWindow.beta = 1000000;
    ASSERT_TRUE(cache.ProbeBounds(otherWindow, bounds, nodes));
    EXPECT_EQ(bounds.lower, -1000000);
    EXPECT_EQ(bounds.upper, 42);
    EXPECT_EQ(nodes, 99u);
    int value = 0;
    ASSERT_TRUE(cache.Probe(key, value, nodes));
    EXPECT_EQ(value, 17);
    EXPECT_EQ(nodes, 5u);
    EXPECT_FALSE(cache.Probe(otherWindow, value, nodes));

    CacheKey otherSide = key;
    otherSide.side ^= 1;
    CacheKey otherDepth = key;
    otherDepth.remaining += 2;
    EXPECT_FALSE(cache.ProbeBounds(otherSide, bounds, nodes));
    EXPECT_FALSE(cache.ProbeBounds(otherDepth, bounds, nodes));
}

// Tighter bounds of the same subtree take the place of the earlier ones
// rather than another way of the bucket, where the looser ones would still
// be found first.
TEST(SearchCache, NewBoundsOfASubtreeReplaceItsOldOnes)
{
    SearchCache cache(1);
    const CacheKey key = SomeKey();
    cache.StoreBounds(key, {-5, 30}, 10);
    cache.StoreBounds(key, {12, 12}, 20);
    fast::Bounds bounds;
    std::uint64_t nodes = 0;
    ASSERT_TRUE(cache.ProbeBounds(key, bounds, nodes));
    EXPECT_EQ(bounds.lower, 12);
    EXPECT_EQ(bounds.upper, 12);
    EXPECT_EQ(nodes, 20u);
    // and the bucket's other way is still free for another subtree
    CacheKey other = key;
    other.position.men[fast::kWhite] ^= 2;
    cache.StoreBounds(other, {0, 1}, 1);
    ASSERT_TRUE(cache.ProbeBounds(key, bounds, nodes));
    EXPECT_EQ(bounds.lower, 12);
    ASSERT_TRUE(cache.ProbeBounds(other, bounds, nodes));
    EXPECT_EQ(bounds.upper, 1);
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
                key.alpha = -k;
                if (rng.Below(2) == 0) {
                    cache.Store(key, 1000 * k, static_cast<std::uint64_t>(k) + 1);
                    continue;
                }
                int value = 0;
                std::uint64_t nodes = 0;
                if (cache.Probe(key, value, nodes)) {
                    ++hits;
                    if (value != 1000 * k || nodes != static_cast<std::uint64_t>(k) + 1)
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
    return {level, options, options == 'a' ? 'd' : 'n', p.m_humanColour};
}

// A search met again counts the stored nodes, and says how many of its
// nodes it searched: all of them without a cache, few the second time.
TEST(SearchCache, NodesCountedFromTheCacheAreToldApartFromThoseSearched)
{
    const Position p = StartingPosition('B');
    const SearchSettings s = Settings(p, 9, 'n');
    const SearchOutcome alone = ComputerTurn(p, s);
    EXPECT_EQ(alone.m_searched, alone.m_nodes);
    SearchCache cache(std::size_t{16} << 20);
    for (const int threads : {1, 4}) {
        ComputerTurn(p, s, threads, nullptr, &cache);
        const SearchOutcome again = ComputerTurn(p, s, threads, nullptr, &cache);
        if (threads == 1) {
            EXPECT_EQ(again.m_nodes, alone.m_nodes);
        }
        EXPECT_GT(again.m_searched, 0u);
        EXPECT_LT(again.m_searched * 10, again.m_nodes) << threads << " threads";
    }
}

// What a search leaves in the cache -- stopped at once, shared between
// threads, or complete -- gives later single-threaded searches exactly the
// outcome they have without a cache, node count included.
TEST(SearchCache, NothingASearchLeavesChangesALaterOne)
{
    std::vector<Position> positions = PlayedPositions(6, 4242);
    positions.push_back(StartingPosition('N'));
    const auto kings = HandMadeKingPositions();
    positions.insert(positions.end(), kings.begin(), kings.begin() + 3);
    SearchCache shared(std::size_t{16} << 20);
    SearchCache small(std::size_t{64} << 10);
    const std::atomic<bool> stopped{true};
    int index = 0;
    for (const Position& p : positions) {
        for (const char options : {'n', 'a'}) {
            const SearchSettings s = Settings(p, index % 2 == 0 ? 9 : 8, options);
            const auto expected = Transcript(ComputerTurn(p, s));
            for (SearchCache* cache : {&shared, &small}) {
                // stopped at the first poll, with the path to it half searched
                // (a small tree may end before it: then it is simply complete)
                for (const int threads : {1, 4, 16})
                    ComputerTurn(p, s, threads, &stopped, cache);
                ASSERT_EQ(Transcript(ComputerTurn(p, s, 1, nullptr, cache)), expected) << index << " after stopped";
                for (const int threads : {3, 16})
                    ComputerTurn(p, s, threads, nullptr, cache);
                ASSERT_EQ(Transcript(ComputerTurn(p, s, 1, nullptr, cache)), expected) << index << " after parallel";
            }
        }
        ++index;
    }
}

} // namespace
