/*
 * Runs hint requests one at a time: Ask drops whatever came before, then starts either the strong
 * search or the level search. Each search ends in a callback that lowers its own flag and, given a
 * move, passes it to Show, which keeps it for the window to read. The two flags tell Cancel which
 * search to stop, and Changed tells the listener to look again.
 */
#include "hint_controller.h"

#include "game_core.h"
#include "hint_search.h"
#include "thought_text.h"

#include <algorithm>

HintController::~HintController()
{
    // The callbacks hold `this`, so both searches are stopped before the members go; the listener
    // is not called.
    m_search.Cancel();
    if (m_strong != nullptr)
        m_strong->Cancel();
}

bool HintController::CanAsk() const
{
    const Position& position = m_game.CurrentPosition();
    return m_game.AllowsHints() && !m_game.IsOver() && !m_game.IsMovePending()
           && position.SideToMove() == position.HumanColour() && !m_game.LegalMoves().empty();
}

void HintController::Ask()
{
    if (!CanAsk())
        return;
    Cancel();
    if (m_game.StrongMoveTime() && m_strong != nullptr)
        AskStrong();
    else
        AskLevels();
    Changed();
}

std::vector<std::string> HintController::PanelLines() const
{
    if (IsSearching())
        return {">> Conseil: l'ordinateur réfléchit...", "   (H ou Échap pour l'arrêter)"};
    return m_lines;
}

void HintController::AskLevels()
{
    // The search answers for the side to move, the player's, on the board as it is.
    const Position& position = m_game.CurrentPosition();
    const SearchSettings settings{m_game.Level(), m_game.Options(), position.HumanColour()};
    const MoveList legal = m_game.LegalMoves();
    m_searching = true;
    m_search.Start(position, settings, [this, legal](const SearchOutcome& outcome) {
        // Lowered before Changed, so that a listener reading PanelLines no longer sees the search
        // as running.
        m_searching = false;
        if (outcome.m_stopped || !outcome.m_chosen)
            return Changed();
        Show(*outcome.m_chosen, legal, {});
    });
}

// The strong engine reads the position as it is, from the player's side to move.
void HintController::AskStrong()
{
    // Copied into the callback, which needs the same position again to turn the engine's move into
    // a game move.
    const Position position = m_game.CurrentPosition();
    const MoveList legal = m_game.LegalMoves();
    m_searchingStrong = true;
    m_strong->Start(fast::BoardOf(position), *m_game.Strength().m_strong,
                    [this, position, legal](const strong::Thought& thought) {
                        m_searchingStrong = false;
                        const std::optional<CMove> move =
                            thought.stopped || !thought.best ? std::nullopt : fast::GameMoveOf(position, *thought.best);
                        if (!move)
                            return Changed();
                        Show(*move, legal, HintLines(thought));
                    });
}

void HintController::Show(const CMove& move, const MoveList& legal, std::vector<std::string> lines)
{
    // The path and the captures must both match, since two routes can share their start and end.
    const bool isLegal = std::any_of(legal.begin(), legal.end(), [&](const CMove& m) {
        return m.m_path == move.m_path && m.m_captured == move.m_captured;
    });
    if (!isLegal)
        return;
    m_shown = move;
    m_lines = std::move(lines);
    Changed();
}

void HintController::Cancel()
{
    // Read before the flags are lowered; the listener then hears of a cancel once, and not at all
    // if nothing was running or shown.
    const bool searched = IsSearching();
    if (m_searching) {
        m_search.Cancel();
        m_searching = false;
    }
    if (m_searchingStrong) {
        m_strong->Cancel();
        m_searchingStrong = false;
    }
    if (m_shown) {
        m_shown.reset();
        m_lines.clear();
        Changed();
    } else if (searched) {
        Changed();
    }
}

void HintController::Changed()
{
    if (m_changed)
        m_changed();
}
