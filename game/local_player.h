#pragma once

#include "opponent.h"

#include <string_view>

// Who plays the local side, at the bottom of the board: the person at the
// mouse, or the computer in their place (`ComputerPlayer`, a match against
// another program).
// The game asks it for its move whenever that side is to move.
class ILocalPlayer {
public:
    virtual ~ILocalPlayer() = default;

    // How a game record names it.
    [[nodiscard]] virtual std::string_view Name() const = 0;
    // Its moves come from clicks on the board.
    [[nodiscard]] virtual bool PlaysByMouse() const = 0;
    // Its move from `position`, where the local side is to move.
    virtual OpponentAnswer Answer(const Position& position) = 0;
    // The game refused its move (not one of the legal moves of the side to
    // move, or out of its turn): nothing was played.
    virtual void MoveRefused(const CMove& move) = 0;
};

class MousePlayer : public ILocalPlayer {
public:
    [[nodiscard]] std::string_view Name() const override { return "Joueur"; }
    [[nodiscard]] bool PlaysByMouse() const override { return true; }
    OpponentAnswer Answer(const Position&) override { return {OpponentAnswer::Kind::Later, {}}; }
    // Clicks complete only a listed move: there is nothing to tell.
    void MoveRefused(const CMove&) override {}
};
