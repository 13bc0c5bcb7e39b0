#pragma once

#include "player.h"

#include "rules/types.h"

#include <memory>

// A new game in one value: who sits where. It starts from the initial
// position, White to move; whatever clock it has is its players' (a
// DamExchange game's clocks are its session's).
struct StartGame {
    // The colour of the side at the bottom of the board.
    Colour m_localColour = Colour::White;
    // Across the board: the computer when none is given.
    std::unique_ptr<IPlayer> m_opponent;
    // At the bottom: the mouse when none is given.
    std::unique_ptr<IPlayer> m_localPlayer;
};
