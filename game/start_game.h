#pragma once

#include "computer_settings.h"
#include "player.h"

#include "rules/position.h"
#include "rules/types.h"

#include <memory>
#include <optional>

// A new game in one value: who sits where, where it starts and the
// computer's clock. A DamExchange game's clocks are its session's: the
// player over it says it has a clock, and the computer on Velmor's side
// shares its thinking time out of what that clock has left.
struct StartGame {
    // The colour of the side at the bottom of the board.
    Colour m_localColour = Colour::White;
    // Across the board: the computer when none is given.
    std::unique_ptr<IPlayer> m_opponent;
    // At the bottom: the mouse when none is given.
    std::unique_ptr<IPlayer> m_localPlayer;
    // The position it starts from, the local side at the bottom (a game the
    // other program asked for from a set-up position): the initial position,
    // White to move, when none is given.
    std::optional<Position> m_start{};
    // The computer's level, style and time per move from this game on,
    // whichever side it plays: none keeps the last ones chosen.
    std::optional<ComputerSettings> m_computer{};
};
