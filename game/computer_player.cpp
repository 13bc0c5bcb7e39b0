#include "computer_player.h"

PlayerAnswer ComputerPlayer::Answer(const Position& position) { return AnswerOf(m_search, position, m_strength()); }

namespace {

PlayerAnswer StrongAnswer(ISearchRunner& search, const Position& position, const StrongPlay& play)
{
    const strong::Thought thought = search.RunStrong(fast::BoardOf(position), play.m_earlier, play.m_limits);
    if (thought.stopped)
        return {PlayerAnswer::Kind::Stopped, {}};
    if (!thought.best)
        return {PlayerAnswer::Kind::NoMove, {}};
    // The engine lists exactly the legal moves, so its move always names one.
    const std::optional<CMove> move = fast::GameMoveOf(position, *thought.best);
    if (!move)
        return {PlayerAnswer::Kind::Stopped, {}};
    return {PlayerAnswer::Kind::Move, *move};
}

} // namespace

PlayerAnswer AnswerOf(ISearchRunner& search, const Position& position, const ComputerStrength& strength)
{
    if (strength.m_strong)
        return StrongAnswer(search, position, *strength.m_strong);
    return ComputerAnswer(RunComputer(search, position, strength));
}

PlayerAnswer ComputerAnswer(const SearchOutcome& outcome)
{
    if (outcome.m_stopped)
        return {PlayerAnswer::Kind::Stopped, {}};
    // The search's own choice, as the hint and velmor-cli play it.
    if (!outcome.m_chosen)
        return {PlayerAnswer::Kind::NoMove, {}};
    return {PlayerAnswer::Kind::Move, *outcome.m_chosen};
}

std::vector<std::string> ComputerPlayer::ResultMessage(bool localPlayerWon) const
{
    // In the local player's place the result is the other program's to tell.
    if (m_seat == Seat::Local)
        return {};
    if (localPlayerWon)
        return {">> Tu as gagné, Bravo!!!", "   Et si on rejouait avec un niveau", "   de difficulté plus important."};
    return {">> J'ai gagné, AH! AH!"};
}
