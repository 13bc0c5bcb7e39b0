#include "parallel_search.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>

// The parallel search rests on one fact about AlphaBeta (which
// returns its alpha when no move raises it): searching a child with any alpha
// no higher than the running alpha the sequential loop would have when it
// reaches that child gives the same entry. A fail-low comes back at or below
// that alpha, a value inside the window is exact, and a value at or above the
// beta is at or above it too (at the root's children, levels >= 2, exactly
// +1000000). So a node's value -- the max of its alpha and its children's
// scores, or any score at or above its beta -- does not depend on which alphas
// its children were searched with, as long as each was one already justified.
//
// So a node in the top plies of the tree, with enough plies below it, may be
// shared once its first child is searched (young brothers wait), and after
// any later child, when a thread is idle: it becomes a split
// point whose other children are taken in list order, each searched with the
// node's alpha raised by every score reported so far -- all of them scores of
// earlier children, so never above the sequential loop's alpha. A child that
// reaches the beta settles the node, and every search under its brothers gives
// up; at the root, only the moves after the first that reaches +1000000 are
// given up. An idle thread joins the split point with the most work left; a
// thread waiting for the brothers of its own split point helps below it.
//
// A child taken while earlier brothers still run gets a lower alpha than the
// sequential loop would have, and so a larger tree. When those brothers
// report, its window narrows in flight: the thread searching it sees, at its
// next poll, what the scores before its child now justify, and narrows the
// windows of every node on its stack down from there (a node's alpha is at
// least minus its parent's beta, its beta at most minus its parent's alpha).
// Each node takes the narrower window when its current child returns. The
// three properties above hold for the window a search ends with, as the
// results of children searched with wider windows keep them for narrower
// ones; so what a subtree's value is known to be bounded by, kept in the
// cache for parallel searches, is read off the window its search ended with.

namespace fast {

namespace {

// log2 of the work left at a split point: its untaken children, each a
// subtree about three times larger per ply.
double WorkLeft(const SplitPoint& sp, int level)
{
    const auto left = static_cast<double>(sp.children.size() - sp.next);
    return 1.585 * (level - sp.depth) + std::log2(left);
}

void CpuRelax()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

bool IsAhead(const SplitPoint* sp)
{
    for (; sp != nullptr; sp = sp->parent)
        if (sp->ahead)
            return true;
    return false;
}

bool IsBelow(const SplitPoint* sp, const SplitPoint* under)
{
    for (; sp != nullptr; sp = sp->parent)
        if (sp == under)
            return true;
    return false;
}

} // namespace

SplitSearch::SplitSearch(const SearchSettings& settings, int leafSign, const std::atomic<bool>* stop,
                         SearchCache* cache, int threads)
    : m_level(settings.m_level), m_stop(stop)
{
    const auto count = static_cast<std::size_t>(std::max(threads, 1));
    for (std::size_t i = 0; i < count; ++i) {
        m_slots.push_back(std::make_unique<Slot>());
        m_slots.back()->searcher = std::make_unique<Searcher>(settings, leafSign, stop, cache);
        m_slots.back()->searcher->JoinPool(this);
    }
    for (std::size_t i = 1; i < count; ++i)
        m_threads.emplace_back([this, i] { Help(i); });
}

SplitSearch::~SplitSearch()
{
    {
        const std::lock_guard lock(m_mutex);
        m_finished = true;
        for (const auto& slot : m_slots)
            Call(*slot);
    }
    for (std::thread& t : m_threads)
        t.join();
}

bool SplitSearch::CutAbove(const SplitPoint* sp, std::size_t child)
{
    for (; sp != nullptr; child = sp->parentChild, sp = sp->parent)
        if (sp->Cuts(child))
            return true;
    return false;
}

bool SplitSearch::HasWork(const SplitPoint& sp) const
{
    return sp.next < sp.children.size() && !CutAbove(&sp, sp.next) && !UserStopped();
}

SplitPoint* SplitSearch::MostWorkLeft(const SplitPoint* under) const
{
    SplitPoint* best = nullptr;
    bool bestAhead = true;
    double most = 0;
    for (SplitPoint* sp : m_open) {
        if (!HasWork(*sp) || (under != nullptr && !IsBelow(sp, under)))
            continue;
        const bool ahead = IsAhead(sp);
        const double work = WorkLeft(*sp, m_level);
        if (best == nullptr || (bestAhead && !ahead) || (ahead == bestAhead && work > most)) {
            best = sp;
            bestAhead = ahead;
            most = work;
        }
    }
    return best;
}

// Takes the next child of `sp` and searches it with the lock released.
void SplitSearch::SearchChild(Searcher& searcher, SplitPoint& sp, std::unique_lock<std::mutex>& lock)
{
    const std::size_t c = sp.next++;
    const int alpha = sp.Justified(c);
    const int beta = sp.beta.load(std::memory_order_relaxed);
    ++sp.helpers;
    SplitPoint* const outer = searcher.m_splitPoint;
    const std::size_t outerChild = searcher.m_splitChild;
    searcher.m_splitPoint = &sp;
    searcher.m_splitChild = c;
    searcher.m_stopped = false;
    lock.unlock();
    // The split point, and so its order, stays until its last helper is back.
    if (sp.order != nullptr && &searcher != m_slots[sp.master]->searcher.get())
        searcher.TakeOrder(*sp.order);
    const int score = sp.root ? -searcher.Node(sp.children[c], sp.depth + 1, -beta, -alpha, sp.side ^ 1)
                              : searcher.Scout(sp.children[c], sp.depth + 1, alpha, beta, sp.side ^ 1);
    lock.lock();
    --sp.helpers;
    if (!searcher.m_stopped) {
        sp.reported[c].store(score, std::memory_order_relaxed);
        if (score >= sp.beta.load(std::memory_order_relaxed) && c < sp.cutChild.load(std::memory_order_relaxed))
            sp.cutChild.store(c, std::memory_order_relaxed);
    }
    searcher.m_splitPoint = outer;
    searcher.m_splitChild = outerChild;
    searcher.m_stopped = false;
    if (sp.helpers == 0)
        Call(*m_slots[sp.master]);
}

// The master's own window at `sp` narrows like that of any node on a
// searcher's stack: its helpers see it at their split point.
void SplitSearch::NarrowFromAbove(Searcher& master, SplitPoint& sp)
{
    if (master.m_splitPoint == nullptr)
        return;
    master.NarrowFromAbove(sp.depth);
    sp.floor.store(std::max(sp.floor.load(std::memory_order_relaxed), master.m_alphaAt[sp.depth]),
                   std::memory_order_relaxed);
    sp.beta.store(std::min(sp.beta.load(std::memory_order_relaxed), master.m_betaAt[sp.depth]),
                  std::memory_order_relaxed);
    if (sp.Justified(sp.children.size()) >= sp.beta.load(std::memory_order_relaxed)
        && sp.cutChild.load(std::memory_order_relaxed) == SplitPoint::kNone)
        sp.cutChild.store(sp.next, std::memory_order_relaxed);
}

// Masters waiting for their helpers may help at a split point just opened below them.
void SplitSearch::WakeMastersAbove(const SplitPoint* sp)
{
    for (const SplitPoint* above = sp->parent; above != nullptr; above = above->parent)
        Call(*m_slots[above->master]);
}

void SplitSearch::Call(Slot& slot)
{
    slot.calls.fetch_add(1, std::memory_order_relaxed);
    slot.wake.notify_one();
}

// Waking a sleeping thread takes longer than most waits for work last, the
// more so in a virtual machine, whose idle cores go back to the host: a
// waiting thread spins for a while first, letting any other runnable thread
// have its core as it does.
void SplitSearch::Await(Slot& slot, std::unique_lock<std::mutex>& lock)
{
    const std::uint32_t seen = slot.calls.load(std::memory_order_relaxed);
    lock.unlock();
    const auto until = std::chrono::steady_clock::now() + kSpinning;
    while (slot.calls.load(std::memory_order_relaxed) == seen && std::chrono::steady_clock::now() < until) {
        for (int i = 0; i < 64; ++i)
            CpuRelax();
        std::this_thread::yield();
    }
    lock.lock();
    slot.wake.wait(lock, [&] { return slot.calls.load(std::memory_order_relaxed) != seen; });
}

void SplitSearch::Open(SplitPoint& sp)
{
    m_open.push_back(&sp);
    std::size_t wanted = sp.children.size() - sp.next;
    for (std::size_t i = 1; i < m_slots.size() && wanted > 0; ++i)
        if (m_slots[i]->waiting) {
            m_slots[i]->waiting = false;
            m_idle.fetch_sub(1, std::memory_order_relaxed);
            Call(*m_slots[i]);
            --wanted;
        }
    WakeMastersAbove(&sp);
}

// `sp` is open; its master's node stays on its stack: it leaves only once
// every thread under it is done.
int SplitSearch::Run(Searcher& master, SplitPoint& sp, std::unique_lock<std::mutex>& lock)
{
    for (;;) {
        NarrowFromAbove(master, sp);
        if (HasWork(sp)) {
            SearchChild(master, sp, lock);
            continue;
        }
        if (sp.helpers == 0)
            break;
        if (SplitPoint* below = MostWorkLeft(&sp)) {
            SearchChild(master, *below, lock);
            continue;
        }
        // Waiting, it counts as idle: a helper below may share a node with it.
        m_idle.fetch_add(1, std::memory_order_relaxed);
        Await(*m_slots[sp.master], lock);
        m_idle.fetch_sub(1, std::memory_order_relaxed);
    }
    m_open.erase(std::find(m_open.begin(), m_open.end(), &sp));
    master.m_stopped = UserStopped() || CutAbove(sp.parent, sp.parentChild);
    return sp.Justified(sp.children.size());
}

std::optional<int> SplitSearch::Split(Searcher& master, std::vector<State> children, std::size_t searched, int depth,
                                      int side, int alpha, int beta)
{
    std::unique_lock lock(m_mutex);
    if (m_idle.load(std::memory_order_relaxed) == 0)
        return std::nullopt;
    SplitPoint sp(std::move(children), searched, alpha, beta);
    sp.depth = depth;
    sp.side = side;
    if (m_level - depth >= kMinOrderRemaining)
        sp.order = std::make_unique<const MoveOrder>(master.Order());
    sp.parent = master.m_splitPoint;
    sp.parentChild = master.m_splitChild;
    while (m_slots[sp.master]->searcher.get() != &master)
        ++sp.master;
    Open(sp);
    return Run(master, sp, lock);
}

void SplitSearch::Help(std::size_t index)
{
    Slot& slot = *m_slots[index];
    std::unique_lock lock(m_mutex);
    while (!m_finished) {
        if (SplitPoint* sp = MostWorkLeft(nullptr)) {
            SearchChild(*slot.searcher, *sp, lock);
            continue;
        }
        slot.waiting = true;
        m_idle.fetch_add(1, std::memory_order_relaxed);
        Await(slot, lock);
        if (slot.waiting) {
            slot.waiting = false;
            m_idle.fetch_sub(1, std::memory_order_relaxed);
        }
    }
}

void SplitSearch::MakeRoot(SplitPoint& sp, const Searcher& master, int side) const
{
    sp.side = side;
    sp.root = true;
    if (m_level >= kMinOrderRemaining)
        sp.order = std::make_unique<const MoveOrder>(master.Order());
}

// While the first root move is searched, threads it leaves idle search the
// later ones against a guess of its value: the value of a search two plies
// shallower. A guess no higher than the first move's value is an alpha the
// sequential loop justifies, and the later moves' windows narrow to that
// value once it is known. A guess too high leaves the later moves that came
// back at or below it unsettled: those are searched again with the first
// move's value.
void SplitSearch::SearchRootAhead(Searcher& master, const std::vector<State>& children, int side, RootScores& r)
{
    const bool deep = children.size() > 1 && m_level - 1 >= Searcher::kMinDeepeningRemaining;
    const int shallow = deep ? -master.Node(children[0], 3, -kInfinity, kInfinity, side ^ 1) : -kInfinity;
    // A guess of +1000000 would close the later moves' windows, and every one
    // of them would come back as reaching it.
    const bool open = deep && !master.m_stopped && -kInfinity < shallow && shallow < kInfinity;
    const int guess = open ? shallow : -kInfinity;
    SplitPoint sp(children, 1, guess, kInfinity);
    MakeRoot(sp, master, side);
    std::unique_lock lock(m_mutex);
    if (open) {
        sp.ahead = true;
        Open(sp);
    }
    lock.unlock();
    const int first = master.m_stopped ? 0 : -master.Node(children[0], 1, -kInfinity, kInfinity, side ^ 1);
    r.scores.push_back(first);
    lock.lock();
    const bool needed = !master.m_stopped && first < kInfinity && children.size() > 1;
    if (needed) {
        sp.reported[0].store(first, std::memory_order_relaxed);
        sp.floor.store(std::max(guess, first), std::memory_order_relaxed);
        sp.ahead = false;
        if (!open)
            Open(sp);
    } else if (open) {
        sp.cutChild.store(0, std::memory_order_relaxed); // nothing after the first is needed: the threads ahead stop
    }
    if (open || needed)
        Run(master, sp, lock);
    if (!needed)
        return;
    // every move up to the first that reaches +1000000 was searched
    const std::size_t cut = sp.cutChild.load();
    const std::size_t end = cut == SplitPoint::kNone ? children.size() : cut + 1;
    std::vector<std::size_t> unsettled;
    for (std::size_t i = 1; i < end; ++i) {
        r.scores.push_back(sp.reported[i].load(std::memory_order_relaxed));
        if (first < guess && r.scores.back() <= guess)
            unsettled.push_back(i);
    }
    if (unsettled.empty() || master.m_stopped)
        return;
    std::vector<State> again;
    for (const std::size_t i : unsettled)
        again.push_back(children[i]);
    SplitPoint retry(std::move(again), 0, first, kInfinity);
    MakeRoot(retry, master, side);
    Open(retry);
    Run(master, retry, lock);
    for (std::size_t k = 0; k < unsettled.size(); ++k)
        r.scores[unsettled[k]] = retry.reported[k].load(std::memory_order_relaxed);
    r.searchedAgain = unsettled.size();
}

RootScores SplitSearch::SearchRoot(const std::vector<State>& children, int side)
{
    Searcher& master = *m_slots[0]->searcher;
    RootScores r;
    if (!children.empty())
        SearchRootAhead(master, children, side, r);
    r.stopped = master.m_stopped || UserStopped();
    std::unique_lock lock(m_mutex);
    r.nodes = 1;
    for (const auto& slot : m_slots) {
        r.nodes += slot->searcher->m_nodes;
        r.narrowings += slot->searcher->m_narrowings;
    }
    return r;
}

RootScores SearchRootInParallel(const SearchSettings& settings, int leafSign, const std::atomic<bool>* stop,
                                const std::vector<State>& children, int side, int threads, SearchCache* cache)
{
    SplitSearch search(settings, leafSign, stop, cache, threads);
    return search.SearchRoot(children, side);
}

} // namespace fast
