#pragma once

#include "player.h"

#include "rules/position.h"
#include "rules/types.h"

#include <memory>
#include <optional>

// A new game in one value: who sits where and where it starts. Whatever
// clock it has is its players' (a DamExchange game's clocks are its
// session's).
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
};
