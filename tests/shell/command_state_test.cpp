/*
 * Checks which menu items are enabled and which are checked in a given state of the game. Each
 * test fills a MenuContext and asks CommandStateFor about one command at a time, so no window is
 * needed. Some tests go through the whole menu bar by way of MenuCommands and state the answer for
 * an item as a rule; a new menu item comes under these rules without being named here.
 */
#include "shell/core/command_state.h"
#include "shell/core/commands.h"
#include "shell/core/levels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

std::vector<int> MenuCommands()
{
    std::vector<int> commands;
    for (const MenuPopup& popup : kMenuBar)
        for (const MenuItem& item : popup.m_items)
            if (item.m_command != kSeparator)
                commands.push_back(item.m_command);
    return commands;
}

// The exception shared by the tests that walk the whole menu. None of them sets m_dxpLocalTurn, so
// both commands are expected to be off there, even with a remote opponent.
bool EndsADxpGame(int command) { return command == kDxpResignCommand || command == kDxpDrawCommand; }

// Only the side to move may end a DXP game, and not while its turn runs.
TEST(CommandState, ADxpGameIsEndedOnlyOnVelmorsTurn)
{
    struct Case {
        bool localTurn;
        bool turnRunning;
        bool enabled;
    };
    for (const Case c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
        MenuContext context;
        context.m_remoteOpponent = true;
        context.m_dxpLocalTurn = c.localTurn;
        context.m_turnRunning = c.turnRunning;
        for (const int command : {kDxpResignCommand, kDxpDrawCommand})
            EXPECT_EQ(CommandStateFor(command, context).m_enabled, c.enabled) << command;
    }
}

TEST(CommandState, AtStartUp)
{
    // A MenuContext left as it is built stands for the program just started: sound, last-move
    // highlighting, right-button help and the easy level are on, and no other item has a check
    // mark.
    const MenuContext startUp;
    for (const int command : MenuCommands()) {
        SCOPED_TRACE(command);
        const CommandState state = CommandStateFor(command, startUp);
        // Nothing to undo, and no game to give a hint in or to end.
        EXPECT_EQ(state.m_enabled, command != kUndoMoveCommand && command != kHintCommand && !EndsADxpGame(command));
        const bool checkedAtStart = command == kEasyCommand || command == kSoundCommand
                                    || command == kHighlightLastMoveCommand || command == kRightButtonHelpCommand;
        EXPECT_EQ(state.m_checked, checkedAtStart);
    }
}

TEST(CommandState, NetworkGameLocksTheGameAndItsStrengthOnly)
{
    MenuContext network;
    network.m_remoteOpponent = true;
    // These commands would replace the running game or change its strength. Apart from undo, hint
    // and the DXP endings, the loop below expects whatever is not listed to stay enabled, so a new
    // item that touches the game belongs in this list.
    const std::vector<int> locked{kNewGameCommand,      kVeryEasyCommand, kEasyCommand,           kMediumCommand,
                                  kFairlyHardCommand,   kHardCommand,     kExpertCommand,         kSetDifficultyCommand,
                                  kNetworkGameCommand,  kDxpGameCommand,  kLoadGameCommand,       kImportPdnCommand,
                                  kEditPositionCommand, kPasteCommand,    kOpenCollectionCommand, kAnalyseGameCommand};
    for (const int command : MenuCommands()) {
        SCOPED_TRACE(command);
        const bool isLocked = std::find(locked.begin(), locked.end(), command) != locked.end();
        // The hint is never available in a network game.
        const bool enabledAnyway = command != kUndoMoveCommand && command != kHintCommand && !EndsADxpGame(command);
        EXPECT_EQ(CommandStateFor(command, network).m_enabled, !isLocked && enabledAnyway);
    }
}

TEST(CommandState, ConnectionBeingMadeLocksLoadingAndCanBeGivenUp)
{
    MenuContext waiting;
    // The remote opponent is already set while the connection is being made. The network-game
    // item, locked once the game runs, must be enabled in this state so that the wait can be given
    // up.
    waiting.m_remoteOpponent = true;
    waiting.m_waitingForClient = true;
    for (const int command : {kNewGameCommand, kLoadGameCommand, kSetDifficultyCommand, kImportPdnCommand})
        EXPECT_FALSE(CommandStateFor(command, waiting).m_enabled) << command;
    for (const int command :
         {kNetworkGameCommand, kSaveGameCommand, kExitCommand, kSoundCommand, kRulesCommand, kAboutCommand})
        EXPECT_TRUE(CommandStateFor(command, waiting).m_enabled) << command;
}

TEST(CommandState, EndedNetworkGameLetsAnyGameFollow)
{
    MenuContext ended;
    ended.m_remoteOpponent = true;
    // m_remoteOpponent stays true after the end, so this flag alone has to lift the locks. The
    // result is the same set of enabled items as at start-up.
    ended.m_networkGameEnded = true;
    for (const int command : MenuCommands()) {
        SCOPED_TRACE(command);
        EXPECT_EQ(CommandStateFor(command, ended).m_enabled,
                  command != kUndoMoveCommand && command != kHintCommand && !EndsADxpGame(command));
    }
}

// While an earlier position or a setup is on the board the game waits:
// nothing may change it, and browsing keys do nothing in the editor.
TEST(CommandState, LookingAtAnotherPositionHoldsTheGame)
{
    struct Case {
        bool browsing;
        bool editing;
    };
    constexpr int kHeld[] = {kUndoMoveCommand, kHintCommand,      kNewGameCommand,
                             kLoadGameCommand, kImportPdnCommand, kPasteCommand};
    constexpr int kFree[] = {kCopyPositionCommand, kCopyGameCommand,     kSaveGameCommand, kExportPdnCommand,
                             kMoveListCommand,     kEditPositionCommand, kRulesCommand};
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        MenuContext context;
        // Undo and hint are made available first. Otherwise they would be off for lack of a move
        // or a hint, and the test would not show that browsing or editing holds them back.
        context.m_canUndo = true;
        context.m_hintAvailable = true;
        context.m_browsing = c.browsing;
        context.m_editingPosition = c.editing;
        for (const int command : kHeld)
            EXPECT_FALSE(CommandStateFor(command, context).m_enabled) << command << " editing " << c.editing;
        for (const int command : kFree)
            EXPECT_TRUE(CommandStateFor(command, context).m_enabled) << command << " editing " << c.editing;
        for (const int command : {kBrowseBackCommand, kBrowseForwardCommand, kBrowseStartCommand, kBrowseEndCommand})
            EXPECT_EQ(CommandStateFor(command, context).m_enabled, !c.editing) << command;
    }
}

TEST(CommandState, HintOnlyWhenTheGameOffersOneAndNoTurnRuns)
{
    MenuContext context;
    EXPECT_FALSE(CommandStateFor(kHintCommand, context).m_enabled);
    context.m_hintAvailable = true;
    EXPECT_TRUE(CommandStateFor(kHintCommand, context).m_enabled);
    context.m_turnRunning = true;
    EXPECT_FALSE(CommandStateFor(kHintCommand, context).m_enabled);
    // A running turn holds browsing back as well as the hint.
    EXPECT_FALSE(CommandStateFor(kBrowseBackCommand, context).m_enabled);
}

TEST(CommandState, LevelItemCheckedOnlyForItsOwnLevel)
{
    // Levels with an item of their own are the odd ones from 1 to 11. Level 5 must check one item,
    // levels 4 and 13 none; counting also catches two items that claim the same level.
    for (int level = 1; level <= 99; ++level) {
        MenuContext context;
        context.m_level = level;
        int checked = 0;
        for (const LevelChoice& choice : kLevelChoices)
            if (CommandStateFor(choice.m_command, context).m_checked) {
                EXPECT_EQ(choice.m_level, level);
                ++checked;
            }
        const bool named = level <= 11 && level % 2 == 1;
        EXPECT_EQ(checked, named ? 1 : 0) << "level " << level;
    }
}

// With a thinking time in force no level is checked, and the settings'
// item names the time instead.
TEST(CommandState, AThinkingTimeChecksNoLevelAndStandsBesideTheSettings)
{
    MenuContext context;
    context.m_level = 5;
    EXPECT_TRUE(CommandStateFor(kMediumCommand, context).m_checked);
    EXPECT_EQ(DifficultyItemText(context), "Paramétrage \t");
    // The level is still 5, so this shows that a time in force takes precedence over it. Qt menus
    // draw what follows the tab at the right edge of the item, where the time then stands.
    context.m_secondsPerMove = 12;
    for (const LevelChoice& choice : kLevelChoices)
        EXPECT_FALSE(CommandStateFor(choice.m_command, context).m_checked) << choice.m_level;
    EXPECT_EQ(DifficultyItemText(context), "Paramétrage \t(12 s par coup)");
}

TEST(CommandState, UndoFollowsTheHistoryInBothModes)
{
    for (const bool remote : {false, true}) {
        MenuContext context;
        context.m_remoteOpponent = remote;
        context.m_canUndo = true;
        EXPECT_TRUE(CommandStateFor(kUndoMoveCommand, context).m_enabled);
        context.m_canUndo = false;
        EXPECT_FALSE(CommandStateFor(kUndoMoveCommand, context).m_enabled);
    }
}

TEST(CommandState, EachOptionChecksItsOwnItem)
{
    struct Option {
        int m_command;
        bool MenuContext::*m_flag;
    };
    const Option options[]{{kSoundCommand, &MenuContext::m_soundOn},
                           {kHighlightLastMoveCommand, &MenuContext::m_highlightLastMove},
                           {kRightButtonHelpCommand, &MenuContext::m_rightButtonHelp},
                           {kDarkBoardCommand, &MenuContext::m_darkBoard},
                           {kMoveListCommand, &MenuContext::m_moveListShown}};
    for (const Option& flipped : options) {
        MenuContext context;
        // One flag is turned away from its default, whatever that is, and then all five items are
        // read. If the dark-board item followed the sound flag, flipping either would show it.
        context.*flipped.m_flag = !(context.*flipped.m_flag);
        for (const Option& option : options)
            EXPECT_EQ(CommandStateFor(option.m_command, context).m_checked, context.*option.m_flag)
                << "flipped " << flipped.m_command << ", read " << option.m_command;
    }
}

} // namespace
