/*
 * Chooses the timed search when a thinking time is set, the fixed-level one otherwise.
 */
#include "search_runner.h"

SearchOutcome RunComputer(ISearchRunner& search, const Position& position, const ComputerStrength& strength)
{
    if (strength.m_thinkingTime)
        return search.RunTimed(position, strength.m_settings, *strength.m_thinkingTime);
    return search.Run(position, strength.m_settings);
}
