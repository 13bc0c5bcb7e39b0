#pragma once

#include <optional>
#include <string>

// What the menu's state rules read from the game, gathered just before a
// menu shows.
struct MenuContext {
    bool m_remoteOpponent = false;   // a network game: the other side plays from elsewhere
    bool m_waitingForClient = false; // a network game, set up, before its connection is made
    bool m_networkGameEnded = false; // a network game over by its result or by the end of its connection
    bool m_dxpLocalTurn = false;     // a DXP game in progress, Velmor's side to move: it may end the game
    int m_level = 3;
    std::optional<int> m_secondsPerMove = std::nullopt;       // a thinking time instead of the level
    std::optional<int> m_strongSecondsPerMove = std::nullopt; // the strong engine instead, with its time
    bool m_canUndo = false;
    bool m_soundOn = true;
    bool m_highlightLastMove = true;
    bool m_rightButtonHelp = true;
    bool m_darkBoard = false;
    bool m_moveListShown = false;
    bool m_hintAvailable = false;   // against the computer, the player to move, the game not over
    bool m_browsing = false;        // an earlier position of the game is shown
    bool m_editingPosition = false; // the position editor is open
    bool m_turnRunning = false;     // a turn step, the computer's search included, is under way
};

struct CommandState {
    bool m_enabled = true;
    bool m_checked = false;
    friend constexpr bool operator==(const CommandState&, const CommandState&) = default;
};

// Commands that can carry a check mark: the six levels, the four options and
// the move list.
bool IsCheckableCommand(int command);

// A command without a rule is enabled and unchecked.
CommandState CommandStateFor(int command, const MenuContext& context);

// The difficulty settings' menu item: its own text, and after it the
// thinking time when one is in force, since no level is checked then.
std::string DifficultyItemText(const MenuContext& context);
