#include "command_state.h"

#include "commands.h"
#include "levels.h"

namespace {

// Once a network game has begun, the game and its strength belong to both
// players: these stay disabled for the rest of the run. A loaded or imported
// game would change one board only, and the peer would refuse every move
// played from it.
bool IsLockedByNetworkGame(int command)
{
    return command == kNewGameCommand || command == kSetDifficultyCommand || command == kNetworkGameCommand
           || command == kLoadGameCommand || command == kImportPdnCommand || LevelChoiceForCommand(command).has_value();
}

bool IsOptionToggle(int command)
{
    return command == kSoundCommand || command == kHighlightLastMoveCommand || command == kRightButtonHelpCommand
           || command == kDarkBoardCommand || command == kMoveListCommand;
}

bool IsChecked(int command, const MenuContext& context)
{
    if (const auto choice = LevelChoiceForCommand(command))
        return choice->m_level == context.m_level;
    switch (command) {
    case kSoundCommand: return context.m_soundOn;
    case kHighlightLastMoveCommand: return context.m_highlightLastMove;
    case kRightButtonHelpCommand: return context.m_rightButtonHelp;
    case kDarkBoardCommand: return context.m_darkBoard;
    case kMoveListCommand: return context.m_moveListShown;
    default: return false;
    }
}

} // namespace

bool IsCheckableCommand(int command) { return LevelChoiceForCommand(command).has_value() || IsOptionToggle(command); }

CommandState CommandStateFor(int command, const MenuContext& context)
{
    CommandState state;
    if (command == kUndoMoveCommand)
        state.m_enabled = context.m_canUndo;
    else if (IsLockedByNetworkGame(command))
        state.m_enabled = context.m_gameMode != 2;
    state.m_checked = IsChecked(command, context);
    return state;
}
