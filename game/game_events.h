#pragma once

#include "rules/types.h"

// What a game tells whoever follows it, toolkit-free: the window turns
// the ones it needs into signals, tests record them all. Each is told after
// the game's state already shows it; a follower overrides what it follows.
class IGameEvents {
public:
    virtual ~IGameEvents() = default;

    // A move of either side has been shown and joined the record.
    virtual void MovePlayed(const CMove&) {}
    // The side to move is now the colour given.
    virtual void TurnChanged(Colour) {}
    // The game is over, won or lost by the local player: the side to move
    // has no legal move.
    virtual void GameOver(bool) {}
    // The record changed: a move played, moves taken back, a game started
    // or installed.
    virtual void RecordChanged() {}
};
