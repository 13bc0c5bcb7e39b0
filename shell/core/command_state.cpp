#include "command_state.h"

#include "commands.h"
#include "levels.h"

namespace {

// While a network game is played, the game and its strength belong to both
// players: these stay disabled until it ends, by its result or by the end of
// its connection. A loaded or imported game would change one board only, and
// the peer would refuse every move played from it.
bool IsLockedByNetworkGame(int command)
{
    return command == kNewGameCommand || command == kSetDifficultyCommand || command == kNetworkGameCommand
           || command == kLoadGameCommand || command == kImportPdnCommand || command == kEditPositionCommand
           || command == kPasteCommand || command == kOpenCollectionCommand || command == kAnalyseGameCommand
           || LevelChoiceForCommand(command).has_value();
}

// Another position on the board than the game's own: the game waits, and
// nothing may change it but going back to it.
bool IsHeldWhileLooking(int command)
{
    return command == kUndoMoveCommand || command == kHintCommand || command == kNewGameCommand
           || command == kLoadGameCommand || command == kImportPdnCommand || command == kPasteCommand;
}

bool IsOptionToggle(int command)
{
    return command == kSoundCommand || command == kHighlightLastMoveCommand || command == kRightButtonHelpCommand
           || command == kDarkBoardCommand || command == kMoveListCommand;
}

bool IsChecked(int command, const MenuContext& context)
{
    if (const auto choice = LevelChoiceForCommand(command))
        return choice->m_level == context.m_level && !context.m_secondsPerMove && !context.m_strongSecondsPerMove;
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
    else if (command == kHintCommand)
        state.m_enabled = context.m_hintAvailable && !context.m_turnRunning;
    else if (command == kBrowseBackCommand || command == kBrowseForwardCommand || command == kBrowseStartCommand
             || command == kBrowseEndCommand)
        state.m_enabled = !context.m_editingPosition && !context.m_turnRunning;
    else if (command == kAnalyseGameCommand)
        state.m_enabled = (!context.m_remoteOpponent || context.m_networkGameEnded) && !context.m_turnRunning
                          && !context.m_editingPosition;
    else if (command == kDxpResignCommand || command == kDxpDrawCommand)
        state.m_enabled = context.m_dxpLocalTurn && !context.m_turnRunning;
    // A connection still being made can be given up for another one.
    else if (command == kNetworkGameCommand || command == kDxpGameCommand)
        state.m_enabled = !context.m_remoteOpponent || context.m_networkGameEnded || context.m_waitingForClient;
    else if (IsLockedByNetworkGame(command))
        state.m_enabled = !context.m_remoteOpponent || context.m_networkGameEnded;
    if (IsHeldWhileLooking(command) && (context.m_browsing || context.m_editingPosition))
        state.m_enabled = false;
    state.m_checked = IsChecked(command, context);
    return state;
}

std::string DifficultyItemText(const MenuContext& context)
{
    static_assert(kDifficultyMenuItems.back().m_command == kSetDifficultyCommand);
    std::string text(kDifficultyMenuItems.back().m_text);
    if (context.m_strongSecondsPerMove)
        text.append("(").append(StrongPlayText(*context.m_strongSecondsPerMove)).append(")");
    else if (context.m_secondsPerMove)
        text.append("(").append(ThinkingTimeText(*context.m_secondsPerMove)).append(")");
    return text;
}
