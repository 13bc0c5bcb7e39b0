#pragma once

// The transposition table: what is known of the value of a subtree, and the
// move that was best in it, kept for when the same position comes again (a
// transposition, the same subtree in the next move's search, or a shallower
// search of it).
//
// The value V of a position `remaining` plies above its leaves depends on
// nothing else but the side to move and the search's context (the leaf
// sign, whose men go up, the evaluation options), so that is the key, and a
// hit is checked against all of it. An entry holds a lower and an upper
// bound on V, and the index of the best move in the position's move list.
// All the entries of one position, whatever their plies left, share a
// bucket: a probe that finds no entry for its own depth still finds the
// move a shallower (or deeper) search chose, as a hint for the move order.
//
// A fixed table of buckets of three entries (two cache lines, which the
// hardware fetches together), each entry guarded by its own sequence
// counter: a reader copies the entry and keeps it only when the counter was
// even and unchanged around the copy, a writer that finds the entry busy
// gives up. Readers never wait and never see a half-written entry, and a
// store costs one uncontended compare-and-swap.

#include "evaluation_options.h"
#include "fast_board.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace fast {

struct CacheKey {
    State position;
    int side = 0;
    int remaining = 0;         // plies to the leaves
    std::uint32_t context = 0; // SearchContext() of the search
};

// The leaf sign, the orientation and the evaluation options as a few bits.
constexpr std::uint32_t SearchContext(int leafSign, Colour humanColour, EvaluationOptions options)
{
    return (leafSign > 0 ? 1u : 0u) | (humanColour == Colour::White ? 2u : 0u) | (options.m_aggressive ? 4u : 0u)
           | (options.m_defensive ? 8u : 0u);
}

// lower <= V <= upper. Every value a search meets fits well inside these
// limits (a million for a side without pieces, plus the material).
struct Bounds {
    static constexpr int kNoLower = -(1 << 23);
    static constexpr int kNoUpper = (1 << 23) - 1;
    int lower = kNoLower;
    int upper = kNoUpper;
};

struct Probe {
    bool found = false; // an entry of the key itself: `bounds` hold
    Bounds bounds;
    int move = -1; // index of the best move in the move list, -1 when none is known
};

class SearchCache {
public:
    static constexpr std::size_t kDefaultBytes = std::size_t{64} << 20;
    static constexpr int kNoMove = 255;

    // The table takes the largest power of two of buckets that fits in
    // `bytes`, and at least one (three entries).
    explicit SearchCache(std::size_t bytes);

    // The entry of `key`, or else the move of the deepest entry of the same
    // position searched to another depth.
    [[nodiscard]] Probe Look(const CacheKey& key) const;
    // Starts reading the bucket of `key` for a Look soon after.
    void Prefetch(const CacheKey& key) const
    {
        const Bucket& bucket = BucketOf(Pack(key));
        __builtin_prefetch(&bucket);
        __builtin_prefetch(reinterpret_cast<const char*>(&bucket) + 64);
    }
    // `move`: index in the move list, -1 for none.
    void Store(const CacheKey& key, Bounds bounds, int move);

    // Entries of earlier searches are the first to be replaced.
    void NewSearch() { m_generation.fetch_add(1, std::memory_order_relaxed); }

    [[nodiscard]] std::size_t Bytes() const { return m_bucketCount * sizeof(Bucket); }

private:
    // The position as three sets: the pieces, the white ones, the kings. The
    // high bits above the board hold the rest of the key.
    struct Packed {
        std::uint64_t word[3];
    };
    static constexpr int kKeyWords = 3;
    static constexpr int kWays = 3;

    struct Entry {
        std::atomic<std::uint64_t> sequence{0}; // odd while being written
        std::atomic<std::uint64_t> key[kKeyWords] = {};
        std::atomic<std::uint64_t> data{0}; // bounds, move, generation; 0 with a zero key: empty
    };
    struct alignas(128) Bucket {
        Entry entry[kWays];
    };

    static Packed Pack(const CacheKey& k);
    static std::uint64_t Hash(const Packed& p);
    [[nodiscard]] const Bucket& BucketOf(const Packed& p) const;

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
