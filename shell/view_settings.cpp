/*
 * Copies the state held by a view and its core into plain structs, one for menus and one for
 * new-game settings, and passes a chosen difficulty back through the view. The two readers return
 * by value, so a result is a snapshot and must be taken again after the game changes.
 */
#include "view_settings.h"

#include "view/velmor1_view.h"

MenuContext MenuContextOf(const CVelmor1View& view)
{
    const auto& game = view.Core();
    MenuContext context;
    context.m_gameMode = game.m_gameMode;
    context.m_waitingForClient = game.IsWaitingForClient();
    context.m_networkGameEnded = game.IsNetworkGameEnded();
    context.m_level = game.m_level;
    context.m_canUndo = view.CanUndo();
    context.m_soundOn = game.m_soundOn;
    context.m_highlightLastMove = game.m_highlightLastMove;
    context.m_rightButtonHelp = game.m_rightButtonHelp;
    context.m_darkBoard = game.m_darkBoard;
    context.m_hintAvailable = view.Hints().CanAsk();
    context.m_browsing = view.Study().IsBrowsing();
    context.m_editingPosition = view.IsEditingPosition();
    context.m_turnRunning = view.IsTurnStepRunning();
    return context;
}

NewGameSettings NewGameSettingsOf(const CVelmor1View& view)
{
    const auto& game = view.Core();
    return {{game.m_level, game.m_aggressive == 'a', game.m_defensive == 'd'}, game.m_position.m_humanColour};
}

void ApplyDifficulty(CVelmor1View& view, const DifficultySettings& difficulty)
{
    // A clear flag is written as 'n', which NewGameSettingsOf reads back as false because it
    // compares with 'a' and 'd' alone.
    view.SetLevel(difficulty.m_level, difficulty.m_aggressive ? 'a' : 'n', difficulty.m_defensive ? 'd' : 'n');
}
