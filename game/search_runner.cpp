/*
 * Picks the timed or the level search for the computer, and replays a record into the earlier
 * boards the strong engine is given.
 */
#include "search_runner.h"

SearchOutcome RunComputer(ISearchRunner& search, const Position& position, const ComputerStrength& strength)
{
    if (strength.m_thinkingTime)
        return search.RunTimed(position, strength.m_settings, *strength.m_thinkingTime);
    return search.Run(position, strength.m_settings);
}

StrongPlay StrongPlayOf(const GameRecord& record, const strong::Limits& limits)
{
    StrongPlay play{limits, {}};
    play.m_earlier.reserve(record.Size());
    Position position = record.StartPosition();
    for (const CMove& move : record.Moves()) {
        // Stored before the move is played, so the last position stays out.
        play.m_earlier.push_back(fast::BoardOf(position));
        PlayRecordedMove(position, move);
    }
    return play;
}
