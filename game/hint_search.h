#pragma once

#include "engine/search.h"
#include "search_runner.h"

#include <functional>

// The computer's search for a hint, run while the game goes on: Start
// returns at once and `found` is called later on the game's thread, unless
// the search is cancelled first.
class IHintSearch {
public:
    using Found = std::function<void(const SearchOutcome&)>;

    virtual ~IHintSearch() = default;

    // The move of the side to move of `position`, in its own squares, as
    // `SideToMoveTurn` finds it (`settings`' colour is the position's); any
    // search still running is cancelled first.
    virtual void Start(const Position& position, const SearchSettings& settings, Found found) = 0;
    // Returns once the search has stopped; its result is never reported.
    virtual void Cancel() = 0;
};

// The strong engine's search for a hint, run the same way.
class IStrongHintSearch {
public:
    using Found = std::function<void(const strong::Thought&)>;

    virtual ~IStrongHintSearch() = default;

    // From `board`, the side to move's best move and line; any search still
    // running is cancelled first.
    virtual void Start(const fast::AbsoluteBoard& board, const StrongPlay& play, Found found) = 0;
    // Returns once the search has stopped; its result is never reported.
    virtual void Cancel() = 0;
};
