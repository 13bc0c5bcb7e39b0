#pragma once

// Results of whole subtrees, kept for when the same search comes again.
//
// AlphaBeta of a position, `remaining` plies above its leaves, with a given
// window (alpha, beta), returns a value and visits a number of nodes that
// depend on nothing else but the side to move and the search's context (the
// leaf sign, whose men go up, the evaluation options). So a search met again
// with exactly the same key (a transposition, or the same subtree in the next
// move's search) can return the stored value and add the stored node count:
// the answer and the node count are exactly those of searching it again.
//
// A fixed table of buckets, each entry one cache line guarded by its own
// sequence counter: a reader copies the entry and keeps it only when the
// counter was even and unchanged around the copy, a writer that finds the
// entry busy gives up. Readers never wait and never see a half-written entry
// (an entry is eight words: a checksum would only make a torn read unlikely),
// and a store costs one uncontended compare-and-swap.

#include "fast_board.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>

namespace fast {

struct CacheKey {
    State position;
    int side = 0;
    int remaining = 0; // plies to the leaves
    int alpha = 0;
    int beta = 0;
    std::uint32_t context = 0; // SearchContext() of the search
};

// The leaf sign, the orientation and the evaluation options as a few bits.
constexpr std::uint32_t SearchContext(int leafSign, char humanColour, char aggressive, char defensive)
{
    return (leafSign > 0 ? 1u : 0u) | (humanColour == 'B' ? 2u : 0u) | (aggressive == 'a' ? 4u : 0u)
           | (defensive == 'd' ? 8u : 0u);
}

// What is known of the value of a subtree whatever the window: AlphaBeta
// returns its alpha when the value is at most alpha, the value when it lies
// inside the window, and at least beta but at most the value otherwise.
// Parallel searches keep these, as their windows are not the sequential
// search's and their node counts do not matter.
struct Bounds {
    int lower = std::numeric_limits<int>::min();
    int upper = std::numeric_limits<int>::max();
};

class SearchCache {
public:
    static constexpr std::size_t kDefaultBytes = std::size_t{64} << 20;

    // The table takes the largest power of two of buckets that fits in
    // `bytes`, and at least one (two entries).
    explicit SearchCache(std::size_t bytes);

    [[nodiscard]] bool Probe(const CacheKey& key, int& value, std::uint64_t& nodes) const;
    // `nodes` >= 1: the subtree's node count, its root included.
    void Store(const CacheKey& key, int value, std::uint64_t nodes);

    // The window of `key` is not part of these entries' keys. `nodes`: the
    // size of the last search that tightened them.
    [[nodiscard]] bool ProbeBounds(const CacheKey& key, Bounds& bounds, std::uint64_t& nodes) const;
    void StoreBounds(const CacheKey& key, Bounds bounds, std::uint64_t nodes);

    // Entries of earlier searches are the first to be replaced.
    void NewSearch() { m_generation.fetch_add(1, std::memory_order_relaxed); }

    [[nodiscard]] std::size_t Bytes() const { return m_bucketCount * sizeof(Bucket); }

private:
    static constexpr int kWords = 7;
    // Two ways: a probe reads two adjacent cache lines, which the hardware
    // fetches together; four cost more time in reads than they saved in hits.
    static constexpr int kWays = 2;

    struct alignas(64) Entry {
        std::atomic<std::uint64_t> sequence{0}; // odd while being written
        std::atomic<std::uint64_t> word[kWords] = {};
    };
    struct Bucket {
        Entry entry[kWays];
    };
    struct Packed {
        std::uint64_t word[5];
        std::uint64_t tag; // remaining, side, context, and whether the entry holds bounds
    };

    static Packed Pack(const CacheKey& k, bool withWindow);
    static std::uint64_t Hash(const Packed& p);
    bool Find(const Packed& p, std::uint64_t (&copy)[kWords]) const;
    void Put(const Packed& p, std::uint32_t value, std::uint64_t nodes);

    // The table is aligned to huge pages and asks the kernel for them: a
    // probe then costs no page walk.
    struct Release {
        std::size_t alignment;
        void operator()(Bucket* buckets) const;
    };
    std::unique_ptr<Bucket[], Release> m_buckets;
    std::size_t m_bucketCount = 0;
    std::atomic<std::uint32_t> m_generation{0};
};

} // namespace fast
