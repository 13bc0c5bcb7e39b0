#pragma once

#include "engine/absolute_board.h"
#include "engine/search.h"
#include "record/game_record.h"
#include "strong/strong_engine.h"

#include <chrono>
#include <optional>
#include <span>
#include <vector>

// The strong engine in the computer's place for one move: what bounds its
// search, and the game's positions before the one it plays from (oldest
// first), so that it sees the repetitions.
struct StrongPlay {
    strong::Limits m_limits;
    std::vector<fast::AbsoluteBoard> m_earlier;
};

// The strong engine's play within `limits` from the record's last position,
// after the record's earlier ones.
StrongPlay StrongPlayOf(const GameRecord& record, const strong::Limits& limits);

// How the computer plays: a level, or a thinking time per move in which it
// searches level after level (the level then is not read), or the strong
// engine (neither is read).
struct ComputerStrength {
    SearchSettings m_settings;
    std::optional<std::chrono::milliseconds> m_thinkingTime;
    std::optional<StrongPlay> m_strong;
};

// Runs the computer's search for one move and returns when it is done: the
// move of the side to move of `position`, wherever it plays from, its root
// list and move in `position`'s squares (the settings' level and options;
// the colour is the position's).
class ISearchRunner {
public:
    virtual ~ISearchRunner() = default;

    virtual SearchOutcome Run(const Position& position, const SearchSettings& settings) = 0;
    // The deepest level that completes within `allotted`.
    virtual SearchOutcome RunTimed(const Position& position, const SearchSettings& settings,
                                   std::chrono::milliseconds allotted) = 0;
    // The strong engine's move for the side to move of `board`, on the one
    // engine the runner keeps from move to move.
    virtual strong::Thought RunStrong(const fast::AbsoluteBoard& board, std::span<const fast::AbsoluteBoard> earlier,
                                      const strong::Limits& limits) = 0;
    // Another game begins: the strong engine forgets what it learnt.
    virtual void NewStrongGame() = 0;
};

// A level's search or a timed one, as `strength` says.
SearchOutcome RunComputer(ISearchRunner& search, const Position& position, const ComputerStrength& strength);
