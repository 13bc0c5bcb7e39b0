#include "transposition.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <memory>
#include <new>

#include <sys/mman.h>

namespace strong {

namespace {

// The data word: score (16 bits), depth (8), bound (2) and generation (6),
// move index (8); a zero word is an empty slot.
struct Packed {
    static std::uint64_t Pack(const TableEntry& e, std::uint8_t generation)
    {
        const auto score = static_cast<std::uint16_t>(static_cast<std::int16_t>(e.score));
        const auto depth = static_cast<std::uint8_t>(std::clamp(e.depth + kDepthOffset, 0, 255));
        const auto move = static_cast<std::uint8_t>(e.moveIndex >= 0 && e.moveIndex < 255 ? e.moveIndex : 255);
        return std::uint64_t{score} | std::uint64_t{depth} << 16
               | std::uint64_t{static_cast<std::uint8_t>(static_cast<unsigned>(e.bound) | generation << 2)} << 24
               | std::uint64_t{move} << 32 | std::uint64_t{1} << 40;
    }
    static TableEntry Unpack(std::uint64_t data)
    {
        TableEntry e;
        e.score = static_cast<std::int16_t>(static_cast<std::uint16_t>(data & 0xFFFF));
        e.depth = static_cast<int>((data >> 16) & 0xFF) - kDepthOffset;
        e.bound = static_cast<Bound>((data >> 24) & 3);
        const int move = static_cast<int>((data >> 32) & 0xFF);
        e.moveIndex = move == 255 ? -1 : move;
        return e;
    }
    static std::uint8_t Generation(std::uint64_t data) { return static_cast<std::uint8_t>((data >> 26) & 0x3F); }
    static int Depth(std::uint64_t data) { return static_cast<int>((data >> 16) & 0xFF) - kDepthOffset; }
    static constexpr int kDepthOffset = 8; // quiescence stores depths below zero
};

constexpr std::size_t kLargePage = std::size_t{2} << 20;

} // namespace

TranspositionTable::TranspositionTable(std::size_t megabytes)
{
    const std::size_t bytes = std::max<std::size_t>(megabytes, 1) << 20;
    m_count = std::bit_floor(std::max<std::size_t>(bytes / sizeof(Cluster), 1));
    // Aligned on the large pages of the system and asked for them: probes
    // land anywhere in the table, and with small pages most of them would
    // also miss the address cache.
    const std::size_t size = m_count * sizeof(Cluster);
    void* memory = std::aligned_alloc(kLargePage, (size + kLargePage - 1) / kLargePage * kLargePage);
    if (memory == nullptr)
        throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    madvise(memory, size, MADV_HUGEPAGE);
#endif
    Cluster* const clusters = static_cast<Cluster*>(memory);
    std::uninitialized_default_construct_n(clusters, m_count);
    m_clusters.reset(clusters);
}

void TranspositionTable::Release::operator()(Cluster* clusters) const
{
    // The clusters hold only atomics of plain words: nothing to destroy.
    std::free(clusters);
}

void TranspositionTable::Clear()
{
    for (std::size_t i = 0; i < m_count; ++i)
        for (Slot& s : m_clusters[i].slots) {
            s.check.store(0, std::memory_order_relaxed);
            s.data.store(0, std::memory_order_relaxed);
        }
    m_generation = 0;
}

bool TranspositionTable::Probe(Key key, TableEntry& found) const
{
    const Cluster& cluster = m_clusters[Index(key)];
    for (const Slot& s : cluster.slots) {
        const std::uint64_t data = s.data.load(std::memory_order_relaxed);
        if (data != 0 && (s.check.load(std::memory_order_relaxed) ^ data) == key) {
            found = Packed::Unpack(data);
            return true;
        }
    }
    return false;
}

void TranspositionTable::Store(Key key, const TableEntry& entry)
{
    Cluster& cluster = m_clusters[Index(key)];
    Slot* victim = &cluster.slots[0];
    int victimWorth = 1 << 30;
    for (Slot& s : cluster.slots) {
        const std::uint64_t data = s.data.load(std::memory_order_relaxed);
        if (data == 0 || (s.check.load(std::memory_order_relaxed) ^ data) == key) {
            // The same position: a shallower result does not replace a
            // deeper one of this search unless it is exact, and a result
            // without a move keeps the move already known.
            if (data != 0) {
                const TableEntry old = Packed::Unpack(data);
                if (Packed::Generation(data) == m_generation && entry.bound != Bound::Exact
                    && entry.depth + 2 < old.depth)
                    return;
                if (entry.moveIndex < 0 && old.moveIndex >= 0) {
                    TableEntry kept = entry;
                    kept.moveIndex = old.moveIndex;
                    const std::uint64_t packed = Packed::Pack(kept, m_generation);
                    s.data.store(packed, std::memory_order_relaxed);
                    s.check.store(key ^ packed, std::memory_order_relaxed);
                    return;
                }
            }
            victim = &s;
            break;
        }
        // Depth-preferred, older searches' entries first.
        const int age = (m_generation - Packed::Generation(data)) & kGenerationMask;
        const int worth = Packed::Depth(data) - 8 * age;
        if (worth < victimWorth) {
            victimWorth = worth;
            victim = &s;
        }
    }
    const std::uint64_t packed = Packed::Pack(entry, m_generation);
    victim->data.store(packed, std::memory_order_relaxed);
    victim->check.store(key ^ packed, std::memory_order_relaxed);
}

} // namespace strong
