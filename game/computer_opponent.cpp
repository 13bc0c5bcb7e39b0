/*
 * Turns a finished search into the computer's reply, a move, no move or stopped, and supplies its
 * closing words.
 */
#include "computer_opponent.h"

#include <algorithm>

OpponentAnswer ComputerOpponent::Answer(const Position& position)
{
    // The strength is asked for at each call, so a changed level counts from the next answer.
    return ComputerAnswer(RunComputer(m_search, position, m_strength()));
}

OpponentAnswer ComputerAnswer(const SearchOutcome& outcome)
{
    // Tested before the list: a stopped search gives no move even if it holds some.
    if (outcome.m_stopped)
        return {OpponentAnswer::Kind::Stopped, {}};
    const MoveList& moves = outcome.m_rootMoves;
    if (moves.empty())
        return {OpponentAnswer::Kind::NoMove, {}};
    // The first root move that reached the best value; the last one always did.
    const auto best =
        std::find_if(moves.begin(), moves.end(), [&](const CMove& m) { return m.m_score == outcome.m_result; });
    // Scores 3, 7, 7 with result 7 give the second move; back() relies on the empty case having
    // returned above.
    return {OpponentAnswer::Kind::Move, best != moves.end() ? *best : moves.back()};
}

std::vector<std::string> ComputerOpponent::ResultMessage(bool localPlayerWon) const
{
    // The computer is speaking, so the player's win is its own defeat.
    if (localPlayerWon)
        return {">> Tu as gagné, Bravo!!!", "   Et si on rejouait avec un niveau", "   de difficulté plus important."};
    return {">> J'ai gagné, AH! AH!"};
}
