#pragma once

// The parallel search: the same AlphaBeta on several threads, with the same
// root entries as the sequential search for any thread count.

#include "fast_search.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace fast {

struct RootScores {
    // scores[i]: root move i's score as the sequential loop would see it once
    // folded into the running alpha (max(alpha_i, scores[i]) is its entry), for
    // every move up to the first that reaches +1000000; later ones are unset.
    std::vector<int> scores;
    std::uint64_t nodes = 0;       // every node any thread visited (not the fingerprint)
    std::uint64_t narrowings = 0;  // times a thread narrowed the windows on its stack
    std::size_t searchedAgain = 0; // root moves searched against too high a guess, then again
    bool stopped = false;          // the stop flag was seen: nothing else is meaningful
};

// `children` are the root's children in root-list order, `side` the colour
// index to move at the root. Levels >= 2.
RootScores SearchRootInParallel(const SearchSettings& settings, int leafSign, const std::atomic<bool>* stop,
                                const std::vector<State>& children, int side, int threads,
                                SearchCache* cache = nullptr);

// A node whose moves after the first are searched by whichever threads take them.
struct SplitPoint {
    static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

    SplitPoint(std::vector<State> moves, std::size_t searched, int alphaSoFar, int betaAtSplit)
        : children(std::move(moves)), beta(betaAtSplit), floor(alphaSoFar),
          reported(std::make_unique<std::atomic<int>[]>(children.size())), next(searched)
    {
        for (std::size_t i = 0; i < children.size(); ++i)
            reported[i].store(std::numeric_limits<int>::min(), std::memory_order_relaxed);
    }

    SplitPoint* parent = nullptr; // the split point above, and the child of it this one is under
    std::size_t parentChild = 0;
    std::size_t master = 0; // the thread whose node it is
    std::vector<State> children;
    int depth = 0;
    int side = 0;
    std::atomic<int> beta{0};                     // lowered when the node's window narrows from above
    std::atomic<int> floor{0};                    // the node's alpha: the first children's scores, raised from above
    std::unique_ptr<std::atomic<int>[]> reported; // each child's score once searched
    bool root = false;                            // children before the first that reaches the beta are all needed
    // Opened before its first child is known, on a guessed alpha (under the
    // pool's lock): its subtrees are taken only when no other work is left.
    bool ahead = false;
    // The master's killers and history when it shared the node, or none: a
    // thread taking a child orders its moves as the master would have, not
    // by what it learnt in another part of the tree.
    std::unique_ptr<const MoveOrder> order;

    // under the pool's lock
    std::size_t next = 1; // the first child is searched before the node is shared
    int helpers = 0;      // threads searching one of its children, its own thread aside

    std::atomic<std::size_t> cutChild{kNone}; // the first child that reached the beta

    // The alpha the sequential search would have by child `child` at least:
    // the scores of the children before it, whichever thread searched them.
    // Of all the children, it is the node's value so far.
    [[nodiscard]] int Justified(std::size_t child) const
    {
        int alpha = floor.load(std::memory_order_relaxed);
        for (std::size_t i = 0; i < child; ++i)
            alpha = std::max(alpha, reported[i].load(std::memory_order_relaxed));
        return alpha;
    }

    // Whether the search of child `child` is no longer needed.
    [[nodiscard]] bool Cuts(std::size_t child) const
    {
        const std::size_t cut = cutChild.load(std::memory_order_relaxed);
        return root ? cut < child : cut != kNone;
    }
};

// The threads of one parallel search and the split points open in it.
class SplitSearch {
public:
    SplitSearch(const SearchSettings& settings, int leafSign, const std::atomic<bool>* stop, SearchCache* cache,
                int threads);
    ~SplitSearch();
    SplitSearch(const SplitSearch&) = delete;
    SplitSearch& operator=(const SplitSearch&) = delete;

    RootScores SearchRoot(const std::vector<State>& children, int side);

    // `master` has searched the first `searched` (at least one) of
    // `children`, its node's moves, which left `alpha` below `beta`: the
    // node's value once all are searched, or none when no thread is idle any more.
    std::optional<int> Split(Searcher& master, std::vector<State> children, std::size_t searched, int depth, int side,
                             int alpha, int beta);

    static bool HasIdle(const SplitSearch* pool) { return pool->m_idle.load(std::memory_order_relaxed) > 0; }
    // Whether a cut-off at `sp` or above it makes child `child` of `sp` unneeded.
    static bool CutAbove(const SplitPoint* sp, std::size_t child);

private:
    void Help(std::size_t index);
    void Open(SplitPoint& sp);
    // `sp` holds root moves, shared with the master's move order.
    void MakeRoot(SplitPoint& sp, const Searcher& master, int side) const;
    int Run(Searcher& master, SplitPoint& sp, std::unique_lock<std::mutex>& lock);
    // The root's children after the first, searched while the first still is.
    void SearchRootAhead(Searcher& master, const std::vector<State>& children, int side, RootScores& r);
    void SearchChild(Searcher& searcher, SplitPoint& sp, std::unique_lock<std::mutex>& lock);
    [[nodiscard]] bool HasWork(const SplitPoint& sp) const;
    [[nodiscard]] SplitPoint* MostWorkLeft(const SplitPoint* under) const;
    [[nodiscard]] bool UserStopped() const { return m_stop != nullptr && m_stop->load(std::memory_order_relaxed); }

    const int m_level;
    const std::atomic<bool>* m_stop;
    struct Slot {
        std::unique_ptr<Searcher> searcher;
        std::condition_variable wake;
        bool waiting = false;                // idle, not yet called to a split point
        std::atomic<std::uint32_t> calls{0}; // raised, under the lock, at each call to wake up
    };
    // A tenth of it gained half as much, five times as long no more.
    static constexpr std::chrono::microseconds kSpinning{1000};
    // A split point this high hands its master's move order to its helpers;
    // lower, a helper's own order from the subtrees it has just searched
    // serves as well, and copying it costs more than it saves.
    static constexpr int kMinOrderRemaining = 9;
    static void Call(Slot& slot);
    void Await(Slot& slot, std::unique_lock<std::mutex>& lock);
    void WakeMastersAbove(const SplitPoint* sp);
    static void NarrowFromAbove(Searcher& master, SplitPoint& sp);

    std::vector<std::unique_ptr<Slot>> m_slots; // [0] is the calling thread's
    std::vector<SplitPoint*> m_open;
    std::mutex m_mutex;
    std::atomic<int> m_idle{0};
    bool m_finished = false;
    std::vector<std::thread> m_threads;
};

} // namespace fast
