/*
 * Reads the strength afresh for each answer, then delegates to AnswerOf.
 */
#include "local_player.h"

#include "computer_opponent.h"

OpponentAnswer LocalComputer::Answer(const Position& position) { return AnswerOf(m_search, position, m_strength()); }
