#pragma once

#include "evaluation_options.h"
#include "rules/level.h"
#include "rules/position.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

namespace fast {
class SearchCache;
}

// The score of a side left without pieces, and so the bound of every window.
constexpr int kInfinity = 1000000;

// What the computer plays with: read afresh at every search.
struct SearchSettings {
    int m_level = 3; // plies to the evaluated positions, kMinLevel..kMaxLevel
    EvaluationOptions m_options;
    Colour m_humanColour = Colour::White; // passed to the root as the side that has just moved
};

// +1 exactly when White is to move at the leaves.
int LeafSign(Colour humanColour, int level);

struct SearchOutcome {
    int m_result = -kInfinity;
    MoveList m_rootMoves;          // the root's moves, each scored with the running best value
    std::uint64_t m_nodes = 0;     // the nodes this search visited, the root and its leaves included
    std::optional<CMove> m_chosen; // first root move whose score equals the result; none: cannot move
    bool m_stopped = false;        // interrupted through the stop flag: nothing else is meaningful
};

// One computer move as the turn controller runs it, on the position's board
// and piece lists (the computer is the colour that is not settings.m_humanColour).
//
// The root list, the result and the chosen move are those of the literal
// AlphaBeta, whatever the thread count and the table; m_nodes, the nodes
// this search visited, depends on both (with one thread and a fresh table it
// is the fingerprint). `threads` > 1 searches in parallel. Safe to call from
// any thread, several at once: nothing is shared between calls but `cache`. `stop`, when given, is polled by every
// thread (every thousand nodes or so); once it reads true the call returns promptly with m_stopped set and an empty
// root list. A level outside 1..99 is clamped. `cache`, when given, is the transposition table, kept from one call to
// the next and shared by the threads of a call; what it holds is true of the positions whoever stored it, so calls at
// once may share one too.
SearchOutcome ComputerTurn(const Position& position, const SearchSettings& settings, int threads = 1,
                           const std::atomic<bool>* stop = nullptr, fast::SearchCache* cache = nullptr);

// The threads a game's search uses on a machine with `cores` cores: below
// level 14 a search with the table takes some tens of milliseconds, no more
// than starting the other threads and sharing the work costs
// (`velmor-cli bench --scaling --from-level 12 --level 15` measures where they pay).
constexpr int GameThreads(int level, int cores) { return level < 14 ? 1 : cores < 1 ? 1 : cores; }

// The evaluator the search uses at a leaf (fast_search.h): EvaluatePosition
// when either option is on, EvaluateMaterial otherwise.
bool UsesPositionEvaluation(const SearchSettings& settings);

// ---------------------------------------------------------------------------
// The search itself, for callers that want the bare recursion.
class CSearch {
public:
    CSearch(const SearchSettings& settings, int leafSign, const std::atomic<bool>* stop = nullptr,
            fast::SearchCache* cache = nullptr);
    ~CSearch();
    CSearch(const CSearch&) = delete;
    CSearch& operator=(const CSearch&) = delete;

    // The program's AlphaBeta, its root in list order, the nodes below it
    // ordered: the board is read only, the two lists are the callee's own
    // copies. At depth 0 it appends each examined move, scored with the
    // running alpha, to m_legalMoves.
    int AlphaBeta(int depth, int alpha, int beta, const Board& board, PieceList white, PieceList black,
                  Colour justMoved);

    MoveList m_legalMoves;
    std::uint64_t m_nodes = 0;
    bool m_stopped = false;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
