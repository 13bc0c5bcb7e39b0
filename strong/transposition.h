#pragma once

// The transposition table shared by every searching thread: what a search
// learnt of a position (its score as a bound, the depth behind it, the best
// move's place in the position's move list), found again by the position's
// key. Threads write and read it without locks: each entry is two words,
// the key stored xored with the data, so a read whose two words come from
// two different writes fails the key check instead of handing out a mix.

#include "strong/zobrist.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace strong {

enum class Bound : std::uint8_t { None = 0, Upper = 1, Lower = 2, Exact = 3 };

struct TableEntry {
    int score = 0;
    int depth = 0;
    Bound bound = Bound::None;
    int moveIndex = -1; // in the position's move list, -1: none
};

class TranspositionTable {
public:
    explicit TranspositionTable(std::size_t megabytes);

    // Forgets everything (a new game).
    void Clear();
    // A new search: entries of older ones give way first.
    void NewSearch() { m_generation = static_cast<std::uint8_t>((m_generation + 1) & kGenerationMask); }

    [[nodiscard]] bool Probe(Key key, TableEntry& found) const;
    void Store(Key key, const TableEntry& entry);

    // Fetches the key's cluster into the cache ahead of its use.
    void Prefetch(Key key) const { __builtin_prefetch(&m_clusters[Index(key)]); }

private:
    static constexpr int kClusterSize = 4;
    static constexpr std::uint8_t kGenerationMask = 0x3F;

    struct Slot {
        std::atomic<std::uint64_t> check{0}; // key ^ data
        std::atomic<std::uint64_t> data{0};
    };
    struct alignas(64) Cluster {
        Slot slots[kClusterSize];
    };

    [[nodiscard]] std::size_t Index(Key key) const { return static_cast<std::size_t>(key >> 20) & (m_count - 1); }

    std::unique_ptr<Cluster[]> m_clusters;
    std::size_t m_count = 1; // clusters, a power of two
    std::uint8_t m_generation = 0;
};

} // namespace strong
