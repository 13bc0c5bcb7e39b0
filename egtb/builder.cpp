#include "egtb/builder.h"

#include "egtb/children.h"
#include "egtb/layout.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>

namespace egtb::builder {
namespace {

using layout::Signature;

// Calls work(begin, end, stack) over [0, total) in chunks, on up to
// `threads` threads; small ranges are not worth starting threads for.
template <class Work>
void ParallelFor(std::uint64_t total, int threads, Work&& work)
{
    constexpr std::uint64_t kChunk = 2048;
    constexpr std::uint64_t kWorthThreads = std::uint64_t{1} << 15;
    std::atomic<std::uint64_t> next{0};
    const auto run = [&] {
        fast::MoveStack stack;
        for (;;) {
            const std::uint64_t begin = next.fetch_add(kChunk, std::memory_order_relaxed);
            if (begin >= total)
                return;
            work(begin, std::min(begin + kChunk, total), stack);
        }
    };
    if (threads <= 1 || total < kWorthThreads) {
        run();
        return;
    }
    std::vector<std::jthread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back(run);
}

void RaiseTo(std::atomic<int>& maximum, int value)
{
    int seen = maximum.load(std::memory_order_relaxed);
    while (value > seen && !maximum.compare_exchange_weak(seen, value, std::memory_order_relaxed)) {
    }
}

// Where each signature's bytes start.
template <class Byte>
using BasesOf = std::array<Byte*, index::kSignatureIds>;
using Bases = BasesOf<std::uint8_t>;

template <class Byte, class Tables>
BasesOf<Byte> FindBases(Tables& tables, int maxPieces)
{
    BasesOf<Byte> bases{};
    for (const Signature& sig : layout::TheLayout().signatures)
        if (sig.pieces >= 0 && sig.pieces <= maxPieces)
            bases[static_cast<std::size_t>(index::SignatureId(sig.counts))] =
                tables[static_cast<std::size_t>(sig.pieces)].data() + sig.offset;
    return bases;
}

// Threads read the bytes that others write in the same pass: each byte is
// one atomic value, and what a pass writes is never read as settled in it.
std::uint8_t Load(std::uint8_t* byte) { return std::atomic_ref<std::uint8_t>(*byte).load(std::memory_order_relaxed); }
void Store(std::uint8_t* byte, std::uint8_t value)
{
    std::atomic_ref<std::uint8_t>(*byte).store(value, std::memory_order_relaxed);
}

// A signature and its colour-swapped twin, solved together: a quiet move of
// one leads to a position of the other. Pass n settles every position that
// ends in n plies (some settle earlier, when all their moves lead to settled
// positions); a pass reads a distance of n or more in the pair as unsettled,
// so what other threads write meanwhile changes nothing. After the first
// pass, which looks at every position, a position is looked at again only
// when what it may learn has changed: one of the positions its quiet moves
// lead to has become readable (its distance is n - 1), or pass n reaches the
// quickest loss it already leads to in another table.
class PairSolver {
public:
    PairSolver(const Bases& bases, const index::Counts& counts, int threads) : m_bases(bases), m_threads(threads)
    {
        m_members[0] = &layout::SignatureOf(counts);
        m_members[1] = &layout::SignatureOf(index::Swapped(counts));
        m_memberCount = m_members[0] == m_members[1] ? 1 : 2;
        m_wakeAt.assign(m_members[0]->slots + (m_memberCount == 2 ? m_members[1]->slots : 0), layout::kUnsolved);
    }

    // The longest distance of the pair.
    int Solve()
    {
        for (int n = 0;; ++n) {
            const std::uint64_t settled = Pass(n);
            if (m_overflow.load())
                throw std::runtime_error("endgame tables: a distance longer than a byte stores");
            if (settled == 0 && std::max(m_longestSeen.load(), m_longestSettled.load()) < n)
                break;
        }
        for (int m = 0; m < m_memberCount; ++m) {
            std::uint8_t* base = BaseOf(m);
            std::replace(base, base + m_members[m]->slots, layout::kUnsolved, layout::kDraw);
        }
        return m_longestSettled.load();
    }

private:
    std::uint8_t* BaseOf(int member) const
    {
        return m_bases[static_cast<std::size_t>(index::SignatureId(m_members[member]->counts))];
    }

    bool IsMember(int id) const
    {
        for (int m = 0; m < m_memberCount; ++m)
            if (index::SignatureId(m_members[m]->counts) == id)
                return true;
        return false;
    }

    // The positions of the pair numbered one after the other.
    std::uint64_t PairIndex(int member, std::uint64_t slot) const
    {
        return member == 0 ? slot : m_members[0]->slots + slot;
    }

    std::uint64_t Pass(int n)
    {
        std::atomic<std::uint64_t> settled{0};
        const std::uint64_t firstSlots = m_members[0]->slots;
        ParallelFor(m_wakeAt.size(), m_threads, [&](std::uint64_t begin, std::uint64_t end, fast::MoveStack& stack) {
            std::uint64_t count = 0;
            for (std::uint64_t i = begin; i < end; ++i) {
                const int member = i < firstSlots ? 0 : 1;
                const std::uint64_t slot = member == 0 ? i : i - firstSlots;
                const std::uint8_t b = Load(BaseOf(member) + slot);
                if (b == layout::kUnsolved && (n == 0 || Load(&m_wakeAt[i]) == n))
                    count += SettleSlot(member, slot, n, stack) ? 1 : 0;
                else if (n > 0 && b == n - 1)
                    count += SettleBefore(member, slot, n, stack);
            }
            settled.fetch_add(count, std::memory_order_relaxed);
        });
        return settled.load();
    }

    bool SettleSlot(int member, std::uint64_t slot, int n, fast::MoveStack& stack)
    {
        fast::State s;
        if (!index::StateOfSlot(m_members[member]->counts, slot, s)) {
            Store(BaseOf(member) + slot, layout::kNoPosition);
            return false;
        }
        return Settle(s, member, slot, n, stack);
    }

    // The positions of the twin whose quiet move leads to this one, looked
    // at again now that it is readable: with White to move in the twin, the
    // piece that moved is White's in this position turned, a king anywhere
    // back along a free line, a man one step back. (One with a capture has
    // no quiet move, and was settled in the first pass.)
    std::uint64_t SettleBefore(int member, std::uint64_t slot, int n, fast::MoveStack& stack)
    {
        fast::State q;
        index::StateOfSlot(m_members[member]->counts, slot, q);
        const fast::State after = fast::ColoursSwapped(q);
        const int twin = m_memberCount == 2 ? 1 - member : member;
        const index::Counts& counts = m_members[twin]->counts;
        const fast::Bits occupied = after.Occupied();
        std::uint64_t count = 0;
        const auto consider = [&](const fast::State& before) {
            const std::int64_t beforeSlot = index::SlotOf(before, counts);
            if (beforeSlot < 0 || Load(BaseOf(twin) + beforeSlot) != layout::kUnsolved)
                return;
            count += Settle(before, twin, static_cast<std::uint64_t>(beforeSlot), n, stack) ? 1 : 0;
        };
        for (fast::Bits kings = after.kings[fast::kWhite]; kings != 0; kings &= kings - 1) {
            const int to = std::countr_zero(kings);
            for (int d = 0; d < 4; ++d)
                for (fast::Bits run = fast::FreeRun(to, d, occupied); run != 0; run &= run - 1) {
                    fast::State before = after;
                    before.kings[fast::kWhite] ^= fast::BitAt(to) | (run & -run);
                    consider(before);
                }
        }
        for (fast::Bits men = after.men[fast::kWhite]; men != 0; men &= men - 1) {
            const fast::Bits to = men & -men;
            for (const int d : fast::kAbsolute.manDir[fast::kWhite]) {
                const fast::Bits from = fast::Shift(to, d ^ 3) & ~occupied;
                if (from == 0)
                    continue;
                fast::State before = after;
                before.men[fast::kWhite] ^= to | from;
                consider(before);
            }
        }
        return count;
    }

    bool Settle(const fast::State& s, int member, std::uint64_t slot, int n, fast::MoveStack& stack)
    {
        int longestSeen = -1;
        const children::Summary summary =
            children::Summarise(s, stack, [&](const fast::State& child, const index::Counts& c) {
                const int id = index::SignatureId(c);
                const std::int64_t childSlot = index::SlotOf(child, c);
                if (childSlot < 0)
                    return layout::kNoPosition;
                const std::uint8_t b = Load(m_bases[static_cast<std::size_t>(id)] + childSlot);
                if (!layout::IsDistance(b))
                    return b;
                if (IsMember(id))
                    return b >= n ? layout::kUnsolved : b;
                longestSeen = std::max(longestSeen, static_cast<int>(b));
                return b;
            });
        if (longestSeen >= 0)
            RaiseTo(m_longestSeen, longestSeen);
        // A loss of the opponent in more than n plies may yet be beaten by
        // one of the moves still unsettled, unless there is none.
        const bool settledLoss =
            summary.quickestLoss <= n || (!summary.open && summary.quickestLoss <= layout::kMaxPlies);
        int value = -1;
        if (!summary.anyMove)
            value = 0;
        else if (settledLoss)
            value = summary.quickestLoss + 1;
        else if (!summary.open)
            value = summary.slowestWin + 1;
        if (value < 0) {
            // Only another table's loss can be known and not yet settling.
            if (summary.quickestLoss <= layout::kMaxPlies)
                Store(&m_wakeAt[PairIndex(member, slot)], static_cast<std::uint8_t>(summary.quickestLoss));
            return false;
        }
        if (value > layout::kMaxPlies) {
            m_overflow.store(true);
            return false;
        }
        Store(BaseOf(member) + slot, static_cast<std::uint8_t>(value));
        RaiseTo(m_longestSettled, value);
        return true;
    }

    const Bases& m_bases;
    const int m_threads;
    const Signature* m_members[2] = {nullptr, nullptr};
    int m_memberCount = 1;
    std::vector<std::uint8_t> m_wakeAt; // the pass at which a known loss elsewhere settles a position
    std::atomic<int> m_longestSeen{0};
    std::atomic<int> m_longestSettled{0};
    std::atomic<bool> m_overflow{false};
};

} // namespace

PieceTables Solve(int maxPieces, int threads, const std::function<void(int)>& solved)
{
    maxPieces = std::clamp(maxPieces, 0, index::kMaxPieces);
    PieceTables tables;
    for (int pieces = 0; pieces <= maxPieces; ++pieces)
        tables[static_cast<std::size_t>(pieces)].assign(layout::TheLayout().bytes[static_cast<std::size_t>(pieces)],
                                                        layout::kUnsolved);
    const Bases bases = FindBases<std::uint8_t>(tables, maxPieces);
    std::array<bool, index::kSignatureIds> done{};
    for (int pieces = 0; pieces <= maxPieces; ++pieces) {
        for (int men = 0; men <= pieces; ++men)
            index::ForEachSignature(pieces, [&](const index::Counts& c) {
                const auto id = static_cast<std::size_t>(index::SignatureId(c));
                if (c[index::kWhiteMen] + c[index::kBlackMen] != men || done[id])
                    return;
                PairSolver(bases, c, threads).Solve();
                done[id] = true;
                done[static_cast<std::size_t>(index::SignatureId(index::Swapped(c)))] = true;
            });
        if (solved)
            solved(pieces);
    }
    return tables;
}

std::uint64_t CountDisagreements(const PieceViews& tables, int fromPieces, int toPieces, int threads)
{
    const auto bases = FindBases<const std::uint8_t>(tables, toPieces);
    std::atomic<std::uint64_t> wrong{0};
    for (const Signature& sig : layout::TheLayout().signatures) {
        if (sig.pieces < fromPieces || sig.pieces > toPieces)
            continue;
        const std::uint8_t* base = bases[static_cast<std::size_t>(index::SignatureId(sig.counts))];
        ParallelFor(sig.slots, threads, [&](std::uint64_t begin, std::uint64_t end, fast::MoveStack& stack) {
            std::uint64_t count = 0;
            for (std::uint64_t slot = begin; slot < end; ++slot) {
                fast::State s;
                std::uint8_t expected = layout::kNoPosition;
                if (index::StateOfSlot(sig.counts, slot, s))
                    expected = children::FinalByte(
                        children::Summarise(s, stack, [&](const fast::State& child, const index::Counts& c) {
                            const std::int64_t childSlot = index::SlotOf(child, c);
                            return childSlot < 0 ? layout::kNoPosition
                                                 : bases[static_cast<std::size_t>(index::SignatureId(c))][childSlot];
                        }));
                count += expected != base[slot] ? 1 : 0;
            }
            wrong.fetch_add(count, std::memory_order_relaxed);
        });
    }
    return wrong.load();
}

} // namespace egtb::builder
