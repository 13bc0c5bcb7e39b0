/*
 * Turns the dialogue's clock and moves left into the search limits of one move, on either the
 * strong engine's path or the level's.
 */
#include "dxp_strength.h"

#include "engine/timed_search.h"

#include <algorithm>

ComputerStrength DxpStrength(const DxpSetupFields& fields, const dxp::Dialogue& dialogue, dxp::Millis now,
                             std::optional<std::chrono::milliseconds> strongMoveTime, const GameRecord& record)
{
    const Colour colour = dialogue.LocalColour();
    ComputerStrength strength;
    if (strongMoveTime) {
        strong::Limits limits;
        limits.moveTime = strongMoveTime;
        limits.clockLeft = dialogue.TimeLeft(colour, now);
        limits.movesLeft = dialogue.MovesLeft(colour);
        strength.m_strong = StrongPlayOf(record, limits);
        return strength;
    }
    strength.m_settings.m_level = fields.m_level;
    // Without a time per move no thinking time is set here. Otherwise the shorter one holds: a 4 s
    // share against 10 s per move gives 4 s.
    if (fields.m_secondsPerMove)
        strength.m_thinkingTime = std::min<std::chrono::milliseconds>(
            MoveAllotment(dialogue.TimeLeft(colour, now), dialogue.MovesLeft(colour)),
            std::chrono::seconds(*fields.m_secondsPerMove));
    return strength;
}
