/*
 * Translates between the view's state and the plain structures that the menu and the dialogs work
 * with. Reading takes a snapshot from the view and its game core; writing goes the other way, from
 * a dialog's difficulty to the computer settings handed to the view. Times are optional in both
 * directions, and an absent one stays absent instead of becoming zero.
 */
#include "view_settings.h"

#include "view/velmor1_view.h"

#include <chrono>
#include <optional>

namespace {

// The cast drops the fraction: 2500 ms gives 2, and anything under a second gives 0, which still
// counts as a time being set.
std::optional<int> WholeSeconds(std::optional<std::chrono::milliseconds> time)
{
    if (!time)
        return std::nullopt;
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(*time).count());
}

std::optional<int> SecondsPerMoveOf(const GameCore& game) { return WholeSeconds(game.ThinkingTime()); }

std::optional<std::chrono::milliseconds> TimeOf(std::optional<int> seconds)
{
    if (!seconds)
        return std::nullopt;
    // The seconds widen to milliseconds without loss, so 5 becomes 5000 ms.
    return std::chrono::seconds(*seconds);
}

} // namespace

// The snapshot does not follow later changes, so it has to be taken again for each use. The DXP
// turn and move list flags are not set here and keep their default of false.
MenuContext MenuContextOf(const CVelmor1View& view)
{
    const auto& game = view.Core();
    MenuContext context;
    context.m_remoteOpponent = game.IsOverConnection();
    context.m_waitingForClient = game.IsWaitingForClient();
    context.m_networkGameEnded = game.IsNetworkGameEnded();
    context.m_level = game.Level();
    context.m_secondsPerMove = SecondsPerMoveOf(game);
    context.m_strongSecondsPerMove = WholeSeconds(game.StrongMoveTime());
    context.m_canUndo = view.CanUndo();
    context.m_soundOn = game.SoundOn();
    context.m_highlightLastMove = game.HighlightsLastMove();
    context.m_rightButtonHelp = game.RightButtonHelps();
    context.m_darkBoard = game.DarkBoard();
    context.m_hintAvailable = view.Hints().CanAsk();
    context.m_browsing = view.Study().IsBrowsing();
    context.m_editingPosition = view.IsEditingPosition();
    context.m_turnRunning = view.IsTurnStepRunning();
    return context;
}

NewGameSettings NewGameSettingsOf(const CVelmor1View& view)
{
    const auto& game = view.Core();
    // The colour comes from the position now on the board, so the dialog's values start from the
    // side the human currently plays.
    return {{game.Level(), game.Options().m_aggressive, game.Options().m_defensive, SecondsPerMoveOf(game),
             WholeSeconds(game.StrongMoveTime())},
            game.CurrentPosition().HumanColour()};
}

// The thinking time and the strong engine are the window's alone: a saved
// game keeps the level.
ComputerSettings ComputerSettingsOf(const DifficultySettings& difficulty)
{
    return {difficulty.m_level,
            {difficulty.m_aggressive, difficulty.m_defensive},
            TimeOf(difficulty.m_secondsPerMove),
            TimeOf(difficulty.m_strongSecondsPerMove)};
}

void ApplyDifficulty(CVelmor1View& view, const DifficultySettings& difficulty)
{
    view.SetComputer(ComputerSettingsOf(difficulty));
}
