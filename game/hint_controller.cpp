/*
 * Runs one hint search at a time on a half-turned copy of the game's position and keeps the move
 * found, turned back to the board. Ask drops the previous search and hint first; the listener
 * hears only of changes to the shown move, not of a search starting or stopping.
 */
#include "hint_controller.h"

#include "game_core.h"
#include "hint_search.h"

#include "rules/half_turn.h"

#include <algorithm>

// The search's callback holds `this`, so it must not outlive the controller.
HintController::~HintController() { m_search.Cancel(); }

bool HintController::CanAsk() const
{
    const Position& position = m_game.CurrentPosition();
    return !m_game.Opponent().IsRemote() && !m_game.IsOver() && !m_game.IsMovePending()
           && position.m_sideToMove == position.m_humanColour && !m_game.LegalMoves().empty();
}

void HintController::Ask()
{
    if (!CanAsk())
        return;
    Cancel();
    // The search plays the side at the top: the player's side goes there.
    const Position seen = HalfTurned(m_game.CurrentPosition());
    const SearchSettings settings{m_game.Level(), m_game.Options(), seen.m_humanColour};
    const MoveList legal = m_game.LegalMoves();
    m_searching = true;
    m_search.Start(seen, settings, [this, legal](const SearchOutcome& outcome) {
        m_searching = false;
        if (outcome.m_stopped || !outcome.m_chosen)
            return;
        const CMove move = HalfTurned(*outcome.m_chosen);
        // Compared with the moves copied when the search started; path and captures must both
        // match.
        const bool isLegal = std::any_of(legal.begin(), legal.end(), [&](const CMove& m) {
            return m.m_path == move.m_path && m.m_captured == move.m_captured;
        });
        if (!isLegal)
            return;
        m_shown = move;
        Changed();
    });
}

void HintController::Cancel()
{
    if (m_searching) {
        m_search.Cancel();
        m_searching = false;
    }
    // Emptied before the listener is called, so that it reads no hint.
    if (m_shown) {
        m_shown.reset();
        Changed();
    }
}

void HintController::Changed()
{
    if (m_changed)
        m_changed();
}
