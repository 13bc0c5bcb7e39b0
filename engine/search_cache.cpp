#include "search_cache.h"

#include <algorithm>
#include <bit>

namespace fast {

namespace {

// Words 0-4 and the low bits of word 5 are the key; word 5 also holds the
// value and the generation, word 6 the node count (0: the entry is empty).
constexpr std::uint64_t kKeyBits = (1u << 14) - 1;

struct Packed {
    std::uint64_t word[5];
    std::uint64_t tag; // remaining, side, context
};

Packed Pack(const CacheKey& k)
{
    const State& s = k.position;
    return {{s.men[kWhite], s.men[kBlack], s.kings[kWhite], s.kings[kBlack],
             static_cast<std::uint32_t>(k.alpha) | std::uint64_t{static_cast<std::uint32_t>(k.beta)} << 32},
            static_cast<std::uint64_t>(k.remaining & 0xff) | std::uint64_t(k.side & 1) << 8
                | std::uint64_t(k.context & 0x1f) << 9};
}

std::uint64_t Hash(const Packed& p)
{
    std::uint64_t h = p.tag * 0x9e3779b97f4a7c15ULL;
    for (const std::uint64_t w : p.word) {
        h = (h ^ w) * 0xbf58476d1ce4e5b9ULL;
        h ^= h >> 31;
    }
    return h ^ (h >> 29);
}

} // namespace

SearchCache::SearchCache(std::size_t bytes)
{
    m_bucketCount = std::bit_floor(std::max<std::size_t>(bytes / sizeof(Bucket), 1));
    m_buckets = std::make_unique<Bucket[]>(m_bucketCount);
}

bool SearchCache::Probe(const CacheKey& key, int& value, std::uint64_t& nodes) const
{
    const Packed p = Pack(key);
    const Bucket& bucket = m_buckets[Hash(p) & (m_bucketCount - 1)];
    for (const Entry& e : bucket.entry) {
        const std::uint64_t before = e.sequence.load(std::memory_order_acquire);
        if ((before & 1) != 0)
            continue;
        std::uint64_t copy[kWords];
        for (int i = 0; i < kWords; ++i)
            copy[i] = e.word[i].load(std::memory_order_relaxed);
        std::atomic_thread_fence(std::memory_order_acquire);
        if (e.sequence.load(std::memory_order_relaxed) != before || copy[6] == 0)
            continue;
        bool same = (copy[5] & kKeyBits) == p.tag;
        for (int i = 0; i < 5 && same; ++i)
            same = copy[i] == p.word[i];
        if (!same)
            continue;
        value = static_cast<int>(static_cast<std::uint32_t>(copy[5] >> 32));
        nodes = copy[6];
        return true;
    }
    return false;
}

void SearchCache::Store(const CacheKey& key, int value, std::uint64_t nodes)
{
    const Packed p = Pack(key);
    Bucket& bucket = m_buckets[Hash(p) & (m_bucketCount - 1)];
    const std::uint64_t generation = m_generation.load(std::memory_order_relaxed) & 0xffff;
    // The entry worth least: empty, or of an earlier search, or the smallest subtree.
    Entry* victim = &bucket.entry[0];
    std::uint64_t least = ~std::uint64_t{0};
    for (Entry& e : bucket.entry) {
        const std::uint64_t n = e.word[6].load(std::memory_order_relaxed);
        const bool current = ((e.word[5].load(std::memory_order_relaxed) >> 16) & 0xffff) == generation;
        const std::uint64_t worth = current ? n : 0;
        if (worth < least) {
            least = worth;
            victim = &e;
        }
    }
    std::uint64_t sequence = victim->sequence.load(std::memory_order_relaxed);
    if ((sequence & 1) != 0
        || !victim->sequence.compare_exchange_strong(sequence, sequence + 1, std::memory_order_relaxed))
        return; // another thread is writing it: this result is simply not kept
    std::atomic_thread_fence(std::memory_order_release);
    for (int i = 0; i < 5; ++i)
        victim->word[i].store(p.word[i], std::memory_order_relaxed);
    victim->word[5].store(p.tag | generation << 16 | std::uint64_t{static_cast<std::uint32_t>(value)} << 32,
                          std::memory_order_relaxed);
    victim->word[6].store(nodes, std::memory_order_relaxed);
    victim->sequence.store(sequence + 2, std::memory_order_release);
}

} // namespace fast
