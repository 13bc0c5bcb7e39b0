/*
 * Turns a search's result into the computer's answer: a move, no move, or stopped. The strength is
 * read afresh for each answer and picks the path: the strong engine, whose move is matched to one
 * of the game's own, or the ordinary search, whose scored root moves are read here. Both paths
 * test for a stopped search first, so an interrupted one is not taken for a side without moves.
 */
#include "computer_opponent.h"

#include <algorithm>

OpponentAnswer ComputerOpponent::Answer(const Position& position) { return AnswerOf(m_search, position, m_strength()); }

namespace {

OpponentAnswer StrongAnswer(ISearchRunner& search, const Position& position, const StrongPlay& play)
{
    const strong::Thought thought = search.RunStrong(fast::BoardOf(position), play.m_earlier, play.m_limits);
    if (thought.stopped)
        return {OpponentAnswer::Kind::Stopped, {}};
    if (!thought.best)
        return {OpponentAnswer::Kind::NoMove, {}};
    // The engine lists exactly the legal moves, so its move always names one.
    const std::optional<CMove> move = fast::GameMoveOf(position, *thought.best);
    // Answered as stopped, not as no move, since the engine did find one.
    if (!move)
        return {OpponentAnswer::Kind::Stopped, {}};
    return {OpponentAnswer::Kind::Move, *move};
}

} // namespace

OpponentAnswer AnswerOf(ISearchRunner& search, const Position& position, const ComputerStrength& strength)
{
    if (strength.m_strong)
        return StrongAnswer(search, position, *strength.m_strong);
    return ComputerAnswer(RunComputer(search, position, strength));
}

OpponentAnswer ComputerAnswer(const SearchOutcome& outcome)
{
    if (outcome.m_stopped)
        return {OpponentAnswer::Kind::Stopped, {}};
    const MoveList& moves = outcome.m_rootMoves;
    if (moves.empty())
        return {OpponentAnswer::Kind::NoMove, {}};
    // The first root move that reached the best value; the last one always did.
    const auto best =
        std::find_if(moves.begin(), moves.end(), [&](const CMove& m) { return m.m_score == outcome.m_result; });
    // With scores 10, 40, 40 and a result of 40, the second move is played; if no score equals the
    // result, the last is, which exists because an empty list has already returned.
    return {OpponentAnswer::Kind::Move, best != moves.end() ? *best : moves.back()};
}

std::vector<std::string> ComputerOpponent::ResultMessage(bool localPlayerWon) const
{
    if (localPlayerWon)
        return {">> Tu as gagné, Bravo!!!", "   Et si on rejouait avec un niveau", "   de difficulté plus important."};
    return {">> J'ai gagné, AH! AH!"};
}
