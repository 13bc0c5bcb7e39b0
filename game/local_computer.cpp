#include "local_player.h"

#include "computer_opponent.h"
#include "rules/half_turn.h"

OpponentAnswer LocalComputer::Answer(const Position& position)
{
    const ComputerStrength strength = m_strength();
    if (strength.m_strong)
        return AnswerOf(m_search, position, strength);
    // The levels' search plays the side at the top of its board: the local side goes there.
    const Position seen = HalfTurned(position);
    ComputerStrength turned = strength;
    turned.m_settings.m_humanColour = seen.m_humanColour;
    OpponentAnswer answer = AnswerOf(m_search, seen, turned);
    if (answer.m_kind == OpponentAnswer::Kind::Move)
        answer.m_move = HalfTurned(answer.m_move);
    return answer;
}
