#pragma once

#include "rules/position.h"

#include <atomic>
#include <cstdint>
#include <optional>

// What the computer plays with: read afresh at every search.
struct SearchSettings {
    int m_level = 3;          // plies to the evaluated positions, 1..99
    char m_aggressive = 'n';  // 'a' on
    char m_defensive = 'n';   // 'd' on
    char m_humanColour = 'B'; // passed to the root as the side that has just moved
};

// +1 exactly when White is to move at the leaves.
int LeafSign(char humanColour, int level);

struct SearchOutcome {
    int m_result = -1000000;
    MoveList m_rootMoves;   // the root's moves, each scored with the running best value
    std::uint64_t m_nodes = 0; // every AlphaBeta call, the root included
    std::optional<CMove> m_chosen; // first root move whose score equals the result; none: cannot move
    bool m_stopped = false; // interrupted through the stop flag: nothing else is meaningful
};

// One computer move as the turn controller runs it, on the position's board
// and piece lists (the computer is the colour that is not settings.m_humanColour).
SearchOutcome ComputerTurn(const Position& position, const SearchSettings& settings, int threads = 1,
                           const std::atomic<bool>* stop = nullptr);
