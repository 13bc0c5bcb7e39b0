#include "search_cache.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <new>

#include <sys/mman.h>

namespace fast {

namespace {

// Words 0-4 and the low bits of word 5 are the key (word 4, the window, only
// for exact entries: bounds entries keep their bounds there); word 5 also
// holds the value and the generation, word 6 the node count (0: the entry is empty).
constexpr std::uint64_t kKeyBits = (1u << 14) - 1;
constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::uint64_t kBoundsTag = std::uint64_t{1} << 13;

std::uint64_t Pair(int low, int high)
{
    return static_cast<std::uint32_t>(low) | std::uint64_t{static_cast<std::uint32_t>(high)} << 32;
}

int Low(std::uint64_t pair) { return static_cast<int>(static_cast<std::uint32_t>(pair)); }
int High(std::uint64_t pair) { return static_cast<int>(static_cast<std::uint32_t>(pair >> 32)); }

// The words of the key: a bounds entry's word 4 is its bounds, not its key.
int KeyWords(std::uint64_t tag) { return (tag & kBoundsTag) != 0 ? 4 : 5; }

} // namespace

SearchCache::Packed SearchCache::Pack(const CacheKey& k, bool withWindow)
{
    const State& s = k.position;
    return {{s.men[kWhite], s.men[kBlack], s.kings[kWhite], s.kings[kBlack], withWindow ? Pair(k.alpha, k.beta) : 0},
            static_cast<std::uint64_t>(k.remaining & 0xff) | std::uint64_t(k.side & 1) << 8
                | std::uint64_t(k.context & 0xf) << 9 | (withWindow ? 0 : kBoundsTag)};
}

std::uint64_t SearchCache::Hash(const Packed& p)
{
    std::uint64_t h = p.tag * 0x9e3779b97f4a7c15ULL;
    for (int i = 0; i < KeyWords(p.tag); ++i) {
        h = (h ^ p.word[i]) * 0xbf58476d1ce4e5b9ULL;
        h ^= h >> 31;
    }
    return h ^ (h >> 29);
}

SearchCache::SearchCache(std::size_t bytes)
{
    m_bucketCount = std::bit_floor(std::max<std::size_t>(bytes / sizeof(Bucket), 1));
    const std::size_t size = m_bucketCount * sizeof(Bucket);
    const std::size_t alignment = size >= kHugePage ? kHugePage : alignof(Bucket);
    void* const raw = ::operator new (size, std::align_val_t{alignment});
    if (alignment == kHugePage)
        madvise(raw, size, MADV_HUGEPAGE); // only a hint: without huge pages the table works the same
    auto* const buckets = static_cast<Bucket*>(raw);
    std::uninitialized_value_construct_n(buckets, m_bucketCount);
    m_buckets = std::unique_ptr<Bucket[], Release>(buckets, Release{alignment});
}

void SearchCache::Release::operator()(Bucket* buckets) const
{
    ::operator delete (buckets, std::align_val_t{alignment});
}

bool SearchCache::Find(const Packed& p, std::uint64_t (&copy)[kWords]) const
{
    const Bucket& bucket = m_buckets[Hash(p) & (m_bucketCount - 1)];
    const int keyWords = KeyWords(p.tag);
    for (const Entry& e : bucket.entry) {
        const std::uint64_t before = e.sequence.load(std::memory_order_acquire);
        if ((before & 1) != 0)
            continue;
        // Acquire loads: a word of a store under way makes the counter's
        // second reading see that store's odd value.
        for (int i = 0; i < kWords; ++i)
            copy[i] = e.word[i].load(std::memory_order_acquire);
        if (e.sequence.load(std::memory_order_relaxed) != before || copy[6] == 0)
            continue;
        bool same = (copy[5] & kKeyBits) == p.tag;
        for (int i = 0; i < keyWords && same; ++i)
            same = copy[i] == p.word[i];
        if (same)
            return true;
    }
    return false;
}

bool SearchCache::Probe(const CacheKey& key, int& value, std::uint64_t& nodes) const
{
    std::uint64_t copy[kWords];
    if (!Find(Pack(key, true), copy))
        return false;
    value = High(copy[5]);
    nodes = copy[6];
    return true;
}

bool SearchCache::ProbeBounds(const CacheKey& key, Bounds& bounds, std::uint64_t& nodes) const
{
    std::uint64_t copy[kWords];
    if (!Find(Pack(key, false), copy))
        return false;
    bounds = {Low(copy[4]), High(copy[4])};
    nodes = copy[6];
    return true;
}

void SearchCache::Store(const CacheKey& key, int value, std::uint64_t nodes)
{
    Put(Pack(key, true), static_cast<std::uint32_t>(value), nodes);
}

void SearchCache::StoreBounds(const CacheKey& key, Bounds bounds, std::uint64_t nodes)
{
    Packed p = Pack(key, false);
    p.word[4] = Pair(bounds.lower, bounds.upper);
    Put(p, 0, nodes);
}

void SearchCache::Put(const Packed& p, std::uint32_t value, std::uint64_t nodes)
{
    Bucket& bucket = m_buckets[Hash(p) & (m_bucketCount - 1)];
    const std::uint64_t generation = m_generation.load(std::memory_order_relaxed) & 0xffff;
    const int keyWords = KeyWords(p.tag);
    // The entry of the same key, else the one worth least: empty, or of an
    // earlier search, or the smallest subtree.
    Entry* victim = &bucket.entry[0];
    std::uint64_t least = ~std::uint64_t{0};
    for (Entry& e : bucket.entry) {
        const std::uint64_t tagWord = e.word[5].load(std::memory_order_relaxed);
        bool same = (tagWord & kKeyBits) == p.tag;
        for (int i = 0; i < keyWords && same; ++i)
            same = e.word[i].load(std::memory_order_relaxed) == p.word[i];
        if (same) {
            victim = &e;
            break;
        }
        const std::uint64_t n = e.word[6].load(std::memory_order_relaxed);
        const bool current = ((tagWord >> 16) & 0xffff) == generation;
        const std::uint64_t worth = current ? n : 0;
        if (worth < least) {
            least = worth;
            victim = &e;
        }
    }
    std::uint64_t sequence = victim->sequence.load(std::memory_order_relaxed);
    if ((sequence & 1) != 0
        || !victim->sequence.compare_exchange_strong(sequence, sequence + 1, std::memory_order_acquire,
                                                     std::memory_order_relaxed))
        return; // another thread is writing it: this result is simply not kept
    // Release stores, each after the odd counter for a reader that sees it.
    for (int i = 0; i < 5; ++i)
        victim->word[i].store(p.word[i], std::memory_order_release);
    victim->word[5].store(p.tag | generation << 16 | std::uint64_t{value} << 32, std::memory_order_release);
    victim->word[6].store(nodes, std::memory_order_release);
    victim->sequence.store(sequence + 2, std::memory_order_release);
}

} // namespace fast
