#include "local_player.h"

#include "computer_opponent.h"
#include "rules/half_turn.h"

OpponentAnswer LocalComputer::Answer(const Position& position)
{
    // The search plays the side at the top of its board: the local side goes there.
    const Position seen = HalfTurned(position);
    ComputerStrength strength = m_strength();
    strength.m_settings.m_humanColour = seen.m_humanColour;
    OpponentAnswer answer = ComputerAnswer(RunComputer(m_search, seen, strength));
    if (answer.m_kind == OpponentAnswer::Kind::Move)
        answer.m_move = HalfTurned(answer.m_move);
    return answer;
}
