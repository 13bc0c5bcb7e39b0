// Nothing in the search allocates per node: a search a thousand times larger
// makes exactly as many heap allocations as a small one.

#include "engine/search.h"
#include "test_positions.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
} // namespace

void* operator new(std::size_t size)
{
    if (g_counting.load(std::memory_order_relaxed))
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

long AllocationsOf(const Position& p, int level, char aggressive, char defensive)
{
    SearchSettings s;
    s.m_level = level;
    s.m_humanColour = p.HumanColour();
    s.m_options.m_aggressive = aggressive == 'a';
    s.m_options.m_defensive = defensive == 'd';
    g_allocations = 0;
    g_counting = true;
    const SearchOutcome outcome = ComputerTurn(p, s);
    g_counting = false;
    EXPECT_GT(outcome.m_nodes, 0u);
    return g_allocations.load();
}

TEST(Allocation, NoHeapUsePerNode)
{
    const Position start = StartingPosition(Colour::White);
    EXPECT_GT(AllocationsOf(start, 3, 'n', 'n'), 0); // the counter works: the root list, the move stack
    EXPECT_EQ(AllocationsOf(start, 3, 'n', 'n'), AllocationsOf(start, 11, 'n', 'n'));
    EXPECT_EQ(AllocationsOf(start, 3, 'a', 'd'), AllocationsOf(start, 9, 'a', 'd'));
    const Position kings =
        MakePosition(Colour::Black, {{{2, 5}, 'D'}, {{7, 4}, 'M'}, {{3, 2}, 'B'}, {{6, 7}, 'N'}, {{5, 2}, 'N'}});
    EXPECT_EQ(AllocationsOf(kings, 3, 'n', 'n'), AllocationsOf(kings, 9, 'n', 'n'));
}

} // namespace
