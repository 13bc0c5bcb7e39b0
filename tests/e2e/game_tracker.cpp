/*
 * Keeps one game in a fixed orientation, turns boards and moves to a colour's window view on the
 * way out, and turns the moves given to Play back on the way in.
 */
#include "game_tracker.h"

#include "engine/side_to_move.h"
#include "rules/half_turn.h"
#include "tests/support/moves.h"

#include <algorithm>

GameTracker::GameTracker() = default;

Position GameTracker::ViewOf(Colour colour) const
{
    return Position::FromBoard(WindowBoard(m_game.Squares(), colour), m_game.SideToMove(), colour,
                               m_game.TakenBy(Colour::White), m_game.TakenBy(Colour::Black));
}

MoveList GameTracker::LegalMoves() const
{
    // Works on a copy, so setting the human colour leaves the tracked game unchanged.
    Position mover = m_game;
    mover.SetHumanColour(SideToMove());
    MoveList moves = ComputeLegalMoves(mover);
    for (CMove& move : moves)
        move = WindowMove(move, SideToMove());
    return moves;
}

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
    const SearchOutcome outcome = SideToMoveTurn(m_game, SearchSettings{level, {}, Opposite(SideToMove())});
    // value() throws if the search chose no move.
    return WindowMove(outcome.m_chosen.value(), SideToMove());
}

void GameTracker::Play(const CMove& move)
{
    // The move is turned back while SideToMove() still names the mover; switching sides first
    // would turn it for the other colour.
    m_game.DoMove(WindowMove(move, SideToMove()));
    m_game.SetSideToMove(Opposite(SideToMove()));
}
