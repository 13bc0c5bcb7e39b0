#pragma once

// One searching thread: iterative deepening of a principal-variation
// alpha-beta over the shared transposition table, with its own move-order
// memory (killers, history), its own move buffers and its own path of keys
// for the repetitions. Several of them searching the same root make the
// lazy parallel search: they share only the table and the stop flag.

#include "strong/strong_engine.h"
#include "strong/time_manager.h"
#include "strong/transposition.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace strong {

constexpr int kMaxPly = 128;
constexpr int kInfinite = kWin + 1;

// What every thread of one search shares.
struct SearchContext {
    TranspositionTable& table;
    const pattern::Weights& weights;
    const egtb::Tables* tables = nullptr;
    int tablePieces = 0;          // the most pieces the tables answer for, 0: no tables
    std::span<const Key> earlier; // the keys of the game's positions the root can repeat, oldest first
    int rootReversible = 0;       // the plies before the root made without a man move or a capture
    std::atomic<bool> stop{false};
};

// What the main thread alone watches: the caller's limits and listener.
struct MainControl {
    const Limits& limits;
    const TimeManager& time;
    const std::atomic<bool>* outerStop = nullptr;
    std::function<std::uint64_t()> totalNodes;
    const std::function<void(const DepthReport&)>* onDepth = nullptr;
    bool callerStopped = false;
};

struct RootMove {
    fast::Move move;
    int score = -kInfinite;
    std::vector<fast::Move> pv;
};

struct SearchResult {
    std::optional<fast::Move> best;
    int score = 0;
    int depth = 0;
    std::vector<fast::Move> pv;
};

class Worker {
public:
    explicit Worker(int id);

    // Forgets the move-order memory (a new game).
    void Clear();

    // Searches `root` (its moves `rootMoves`, not empty) until the context's
    // stop flag is set or, for the main thread (`main` given), its limits
    // are reached; the main thread then sets the stop flag for the others.
    SearchResult Run(SearchContext& context, const fast::AbsoluteBoard& root, std::span<const fast::Move> rootMoves,
                     MainControl* main);

    [[nodiscard]] std::uint64_t Nodes() const { return m_nodes.load(std::memory_order_relaxed); }

private:
    struct ScoredMove {
        fast::Move move;
        int score = 0;
        int index = 0; // in the position's move list as generated, repeated routes left out
    };

    int RootSearch(const fast::State& s, int side, int alpha, int beta, int depth);
    int Search(const fast::State& s, int side, int alpha, int beta, int depth, int ply, bool pvNode);
    int QSearch(const fast::State& s, int side, int alpha, int beta, int ply, int threatPlies);

    // Fills the ply's move buffer with the legal moves, given the side's
    // capture masks (found once per node), a capture reached by two routes
    // listed once; returns how many.
    int Generate(const fast::State& s, int side, int ply, const fast::CaptureMasks& masks);
    void ScoreMoves(int ply, int count, int side, int ttIndex);
    const ScoredMove& PickNext(int ply, int i, int count);
    void RewardQuiet(int ply, int side, int cutoff, int depth);
    void UpdatePv(int ply, const fast::Move& m);
    void SetChild(int ply, Key childKey, const fast::State& s, int side, const fast::Move& m);

    [[nodiscard]] int Evaluate(const fast::State& s, int side) const;
    [[nodiscard]] bool IsRepetition(int ply) const;
    [[nodiscard]] bool Stopping();
    void CheckLimits();
    [[nodiscard]] bool SkipsDepth(int depth) const;

    const int m_id;
    SearchContext* m_context = nullptr;
    MainControl* m_main = nullptr;
    std::atomic<std::uint64_t> m_nodes{0};
    std::uint64_t m_localNodes = 0;
    int m_rootDepth = 0;

    std::vector<RootMove> m_rootMoves;

    fast::MoveStack m_generated;
    std::vector<ScoredMove> m_moves;
    std::array<std::size_t, kMaxPly + 2> m_moveBase{};

    // The keys from the oldest repeatable game position to the current one.
    std::vector<Key> m_keys;
    int m_keyBase = 0; // the root's place in m_keys
    std::array<int, kMaxPly + 2> m_reversible{};

    std::array<std::array<fast::Move, 2>, kMaxPly + 2> m_killers{};
    std::array<std::array<std::array<int, 64>, 64>, 2> m_history{};
    std::array<std::array<fast::Move, kMaxPly + 2>, kMaxPly + 2> m_pv{};
    std::array<int, kMaxPly + 2> m_pvLength{};
};

} // namespace strong
