#include "parallel_search.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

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
// The tree is therefore split near the root: the root and, below it, nodes
// up to kSplitDepth plies down become shared "split nodes", whose children
// are handed to threads one by one; each child is searched with the best
// score already known for a child before it. A child that reaches its node's
// beta settles the node (its other children are abandoned); at the root, the
// moves after the first one that reaches +1000000 are discarded.
// Eldest brothers first: a node's second and later children are handed out
// only once its first is done, unless a thread would otherwise be idle.

namespace fast {

namespace {

constexpr int kInfinity = 1000000;
constexpr int kSplitDepth = 4;     // split nodes at depths 0 to 3
constexpr int kMinRemaining = 3;   // a split node has at least this many plies below it

struct SplitNode {
    SplitNode* parent = nullptr;
    std::size_t indexInParent = 0;
    int depth = 0;
    int side = 0; // colour index to move here
    int alpha = -kInfinity;
    int beta = kInfinity;
    std::vector<State> children;
    std::vector<std::unique_ptr<SplitNode>> expanded; // children that are split nodes themselves
    std::vector<int> scores;
    std::vector<char> done;
    std::size_t next = 0; // next child to hand out
    int outstanding = 0;  // children handed out and not yet reported
    int best = -kInfinity;
    bool cut = false;
    bool complete = false;
    std::atomic<bool> abandoned{false}; // not needed any more: its value will be ignored
    std::atomic<bool> halt{false};      // cut or abandoned: its running children may give up
};

struct Item {
    SplitNode* node = nullptr;
    std::size_t child = 0;
    int alpha = -kInfinity; // the child's window is (-node->beta, -alpha)
};

class SplitSearch {
public:
    SplitSearch(const SearchSettings& settings, int leafSign, const std::atomic<bool>* stop,
                const std::vector<State>& children, int side)
        : m_settings(settings), m_leafSign(leafSign), m_stop(stop), m_orientation(settings.m_humanColour)
    {
        m_root.side = side;
        Fill(m_root, children);
    }

    void Run(int threads)
    {
        std::vector<std::thread> pool;
        for (int t = 1; t < threads; ++t)
            pool.emplace_back([this] { Work(); });
        Work();
        for (std::thread& t : pool)
            t.join();
    }

    RootScores Result() const
    {
        RootScores r;
        r.scores = m_root.scores;
        r.nodes = 1 + m_nodes;
        r.stopped = m_userStopped;
        return r;
    }

private:
    static void Fill(SplitNode& node, std::vector<State> children)
    {
        node.children = std::move(children);
        const std::size_t n = node.children.size();
        node.expanded.resize(n);
        node.scores.assign(n, 0);
        node.done.assign(n, 0);
        node.best = node.alpha;
    }

    [[nodiscard]] bool IsRoot(const SplitNode& node) const { return &node == &m_root; }

    // The best score already known for a child of `node` before `child`.
    static int KnownAlpha(const SplitNode& node, std::size_t child)
    {
        int alpha = node.alpha;
        for (std::size_t k = 0; k < child; ++k)
            if (node.done[k])
                alpha = std::max(alpha, node.scores[k]);
        return alpha;
    }

    [[nodiscard]] std::size_t Last(const SplitNode& node) const
    {
        // at the root, nothing after the first move that reached the beta
        return IsRoot(node) ? std::min<std::size_t>(node.children.size(), static_cast<std::size_t>(m_cut.load()) + 1)
                            : node.children.size();
    }

    void Abandon(SplitNode& node)
    {
        if (node.abandoned.exchange(true))
            return;
        node.halt = true;
        for (auto& child : node.expanded)
            if (child)
                Abandon(*child);
        Settle(node);
    }

    // A child's score, or none (`valid` false) when its search was abandoned.
    void Report(SplitNode& node, std::size_t child, int score, bool valid)
    {
        --node.outstanding;
        if (valid && !node.complete) {
            node.scores[child] = score;
            node.done[child] = 1;
            node.best = std::max(node.best, score);
            if (IsRoot(node)) {
                if (score >= kInfinity && static_cast<int>(child) < m_cut.load()) {
                    m_cut.store(static_cast<int>(child));
                    for (std::size_t k = child + 1; k < node.expanded.size(); ++k)
                        if (node.expanded[k])
                            Abandon(*node.expanded[k]);
                }
            } else if (score >= node.beta && !node.cut) {
                node.cut = true; // its value is at or above its beta: the rest is not needed
                node.halt = true;
                for (auto& c : node.expanded)
                    if (c)
                        Abandon(*c);
            }
        }
        Settle(node);
    }

    // A split node other than the root is done once nothing of it is out and
    // nothing is left to hand out (or it was cut or abandoned).
    void Settle(SplitNode& node)
    {
        if (IsRoot(node) || node.complete || node.outstanding > 0)
            return;
        if (!node.cut && !node.abandoned && node.next < node.children.size())
            return;
        node.complete = true;
        Report(*node.parent, node.indexInParent, -node.best, !node.abandoned);
    }

    // Opens child c of `node` as a split node; false if it settled at once.
    bool Expand(SplitNode& node, std::size_t c, int alpha)
    {
        auto child = std::make_unique<SplitNode>();
        child->parent = &node;
        child->indexInParent = c;
        child->depth = node.depth + 1;
        child->side = node.side ^ 1;
        child->alpha = -node.beta;
        child->beta = -alpha;
        MoveStack stack;
        const std::size_t n = GenerateMoves(node.children[c], child->side, m_orientation, stack);
        std::vector<State> grandchildren;
        grandchildren.reserve(n);
        for (std::size_t j = 0; j < n; ++j)
            grandchildren.push_back(Apply(node.children[c], stack[j], child->side, m_orientation));
        Fill(*child, std::move(grandchildren));
        ++m_nodes; // the node itself
        SplitNode& opened = *child;
        node.expanded[c] = std::move(child);
        Settle(opened); // no move: it returns its alpha at once
        return !opened.complete;
    }

    // The next piece of work under `node`, depth first, eldest brothers first when `strict`.
    bool Take(SplitNode& node, Item& item, bool strict)
    {
        if (node.complete || node.cut || node.abandoned)
            return false;
        for (std::size_t c = 0; c < Last(node); ++c) {
            if (c < node.next) {
                SplitNode* child = node.expanded[c].get();
                if (child != nullptr && Take(*child, item, strict))
                    return true;
                continue;
            }
            if (strict && c > 0 && !node.done[0])
                return false;
            const int alpha = KnownAlpha(node, c);
            ++node.next;
            ++node.outstanding;
            const bool split = node.depth + 1 < kSplitDepth && m_settings.m_level - (node.depth + 1) >= kMinRemaining;
            if (!split) {
                item = {&node, c, alpha};
                return true;
            }
            if (Expand(node, c, alpha) && Take(*node.expanded[c], item, strict))
                return true;
            if (node.complete || node.cut || node.abandoned)
                return false;
        }
        return false;
    }

    [[nodiscard]] bool Finished() const
    {
        if (m_userStopped)
            return true;
        for (std::size_t c = 0; c < Last(m_root); ++c)
            if (!m_root.done[c])
                return false;
        return true;
    }

    void Work()
    {
        Searcher searcher(m_settings, m_leafSign, m_stop);
        std::unique_lock lock(m_mutex);
        for (;;) {
            if (Finished())
                break;
            Item item;
            if (!Take(m_root, item, true) && !Take(m_root, item, false)) {
                m_changed.wait(lock);
                continue;
            }
            SplitNode& node = *item.node;
            const bool root = IsRoot(node);
            lock.unlock();
            searcher.AbortWhenCutBefore(root ? &m_cut : nullptr, static_cast<int>(item.child), &node.halt);
            const int score = -searcher.Node(node.children[item.child], node.depth + 1, -node.beta, -item.alpha,
                                             node.side ^ 1);
            lock.lock();
            if (searcher.m_stopped && m_stop != nullptr && m_stop->load())
                m_userStopped = true;
            Report(node, item.child, score, !searcher.m_stopped);
            m_changed.notify_all();
        }
        m_nodes += searcher.m_nodes;
        m_changed.notify_all();
    }

    const SearchSettings m_settings;
    const int m_leafSign;
    const std::atomic<bool>* m_stop;
    const Orientation m_orientation;
    SplitNode m_root;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::atomic<int> m_cut{1 << 30}; // the first root move that reached +1000000
    bool m_userStopped = false;
    std::uint64_t m_nodes = 0;
};

} // namespace

RootScores SearchRootInParallel(const SearchSettings& settings, int leafSign, const std::atomic<bool>* stop,
                                const std::vector<State>& children, int side, int threads)
{
    SplitSearch search(settings, leafSign, stop, children, side);
    search.Run(threads);
    return search.Result();
}

} // namespace fast
