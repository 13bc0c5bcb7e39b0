#include "search_cache.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <new>

#include <sys/mman.h>

namespace fast {

namespace {

// Key word 0: the pieces, then the plies left (7 bits) and the side to
// move; word 1: the white pieces, then the context; word 2: the kings.
constexpr int kBoardBits = 54;
constexpr std::uint64_t kBoardMask = (std::uint64_t{1} << kBoardBits) - 1;
constexpr std::uint64_t kRemainingMask = std::uint64_t{0x7f} << kBoardBits;
constexpr std::size_t kHugePage = std::size_t{2} << 20;

// Data: the bounds offset by 2^23 in 24 bits each, the move, the generation.
constexpr int kBoundBits = 24;
constexpr std::uint64_t kBoundMask = (std::uint64_t{1} << kBoundBits) - 1;

std::uint64_t PackData(Bounds b, int move, std::uint32_t generation)
{
    const auto offset = [](int v) { return static_cast<std::uint64_t>(v - Bounds::kNoLower) & kBoundMask; };
    const auto index =
        static_cast<std::uint64_t>(move < 0 || move >= SearchCache::kNoMove ? SearchCache::kNoMove : move);
    return offset(b.lower) | offset(b.upper) << kBoundBits | index << 48 | std::uint64_t{generation & 0xff} << 56;
}

Bounds BoundsOf(std::uint64_t data)
{
    const auto value = [](std::uint64_t bits) { return static_cast<int>(bits & kBoundMask) + Bounds::kNoLower; };
    return {value(data), value(data >> kBoundBits)};
}

int MoveOf(std::uint64_t data)
{
    const int move = static_cast<int>((data >> 48) & 0xff);
    return move == SearchCache::kNoMove ? -1 : move;
}

int RemainingOf(std::uint64_t word0) { return static_cast<int>((word0 & kRemainingMask) >> kBoardBits); }

} // namespace

SearchCache::Packed SearchCache::Pack(const CacheKey& k)
{
    const State& s = k.position;
    return {{s.Occupied() | std::uint64_t(k.remaining & 0x7f) << kBoardBits | std::uint64_t(k.side & 1) << 61,
             s.Pieces(kWhite) | std::uint64_t(k.context & 0xf) << kBoardBits, s.kings[kWhite] | s.kings[kBlack]}};
}

// The plies left are not hashed: a position's entries of every depth share a bucket.
std::uint64_t SearchCache::Hash(const Packed& p)
{
    std::uint64_t h = 0x9e3779b97f4a7c15ULL;
    for (const std::uint64_t word : {p.word[0] & ~kRemainingMask, p.word[1], p.word[2]}) {
        h = (h ^ word) * 0xbf58476d1ce4e5b9ULL;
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

const SearchCache::Bucket& SearchCache::BucketOf(const Packed& p) const
{
    return m_buckets[Hash(p) & (m_bucketCount - 1)];
}

Probe SearchCache::Look(const CacheKey& key) const
{
    const Packed p = Pack(key);
    Probe probe;
    int hintRemaining = -1;
    for (const Entry& e : BucketOf(p).entry) {
        const std::uint64_t before = e.sequence.load(std::memory_order_acquire);
        if ((before & 1) != 0)
            continue;
        // Acquire loads: a word of a store under way makes the counter's
        // second reading see that store's odd value.
        std::uint64_t copy[kKeyWords];
        for (int i = 0; i < kKeyWords; ++i)
            copy[i] = e.key[i].load(std::memory_order_acquire);
        const std::uint64_t data = e.data.load(std::memory_order_acquire);
        if (e.sequence.load(std::memory_order_relaxed) != before || copy[1] != p.word[1] || copy[2] != p.word[2]
            || ((copy[0] ^ p.word[0]) & ~kRemainingMask) != 0)
            continue;
        if (copy[0] == p.word[0]) {
            probe.found = true;
            probe.bounds = BoundsOf(data);
            if (MoveOf(data) >= 0) {
                probe.move = MoveOf(data);
                return probe;
            }
        } else if (const int remaining = RemainingOf(copy[0]); remaining > hintRemaining && MoveOf(data) >= 0) {
            hintRemaining = remaining;
            probe.move = MoveOf(data);
        }
    }
    return probe;
}

void SearchCache::Store(const CacheKey& key, Bounds bounds, int move)
{
    const Packed p = Pack(key);
    Bucket& bucket = m_buckets[Hash(p) & (m_bucketCount - 1)];
    const std::uint32_t generation = m_generation.load(std::memory_order_relaxed) & 0xff;
    // The entry of the same key, else the one worth least: empty, or of an
    // earlier search, or the shallowest.
    Entry* victim = &bucket.entry[0];
    int least = 1 << 30;
    for (Entry& e : bucket.entry) {
        const std::uint64_t word0 = e.key[0].load(std::memory_order_relaxed);
        if (word0 == p.word[0] && e.key[1].load(std::memory_order_relaxed) == p.word[1]
            && e.key[2].load(std::memory_order_relaxed) == p.word[2]) {
            victim = &e;
            break;
        }
        const std::uint64_t data = e.data.load(std::memory_order_relaxed);
        const bool current = (data >> 56) == generation;
        const int worth = word0 == 0 ? -1000 : current ? RemainingOf(word0) : RemainingOf(word0) - 200;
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
    for (int i = 0; i < kKeyWords; ++i)
        victim->key[i].store(p.word[i], std::memory_order_release);
    victim->data.store(PackData(bounds, move, generation), std::memory_order_release);
    victim->sequence.store(sequence + 2, std::memory_order_release);
}

} // namespace fast
