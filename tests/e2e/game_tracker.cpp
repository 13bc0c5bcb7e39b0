#include "game_tracker.h"

#include "engine/search.h"
#include "rules/half_turn.h"
#include "tests/support/moves.h"

#include <algorithm>

GameTracker::GameTracker()
{
    m_white = Position::Initial(Colour::White);
    m_black = Position::Initial(Colour::Black);
}

const Position& GameTracker::ViewOf(Colour colour) const { return colour == Colour::White ? m_white : m_black; }

MoveList GameTracker::LegalMoves() const { return ComputeLegalMoves(MoverView()); }

std::optional<CMove> GameTracker::MoveClicked(const CSquare& from, const CSquare& to) const
{
    const MoveList legal = LegalMoves();
    const auto found = std::find_if(legal.begin(), legal.end(),
                                    [&](const CMove& move) { return move.From() == from && move.To() == to; });
    if (found == legal.end())
        return std::nullopt;
    return *found;
}

CMove GameTracker::EngineChoice(int level) const
{
    // The computer's side is the one the local player does not hold: search
    // from the other player's board, then turn the answer back.
    const Colour mover = SideToMove();
    const Position& opponentView = ViewOf(Opposite(mover));
    const SearchOutcome outcome = ComputerTurn(opponentView, SearchSettings{level, {}, opponentView.HumanColour()});
    return HalfTurned(outcome.m_chosen.value());
}

void GameTracker::Play(const CMove& move)
{
    Position& mover = MoverView();
    Position& other = &mover == &m_white ? m_black : m_white;
    const CMove turned = HalfTurned(move);
    mover.DoMove(move);
    other.DoMove(turned);
    const Colour next = Opposite(mover.SideToMove());
    m_white.SetSideToMove(next);
    m_black.SetSideToMove(next);
}
