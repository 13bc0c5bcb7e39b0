#pragma once

#include "engine/search.h"

// Runs the computer's search for one move and returns when it is done.
class ISearchRunner {
public:
    virtual ~ISearchRunner() = default;

    virtual SearchOutcome Run(const Position& position, const SearchSettings& settings) = 0;
};
