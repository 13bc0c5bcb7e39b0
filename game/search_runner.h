#pragma once

#include "engine/search.h"

#include <chrono>
#include <optional>

// How the computer plays: a level, or a thinking time per move in which it
// searches level after level (the level then is not read).
struct ComputerStrength {
    SearchSettings m_settings;
    std::optional<std::chrono::milliseconds> m_thinkingTime;
};

// Runs the computer's search for one move and returns when it is done.
class ISearchRunner {
public:
    virtual ~ISearchRunner() = default;

    virtual SearchOutcome Run(const Position& position, const SearchSettings& settings) = 0;
    // The deepest level that completes within `allotted`.
    virtual SearchOutcome RunTimed(const Position& position, const SearchSettings& settings,
                                   std::chrono::milliseconds allotted) = 0;
};

// A level's search or a timed one, as `strength` says.
SearchOutcome RunComputer(ISearchRunner& search, const Position& position, const ComputerStrength& strength);
