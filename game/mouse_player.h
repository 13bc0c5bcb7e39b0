#pragma once

#include "player.h"

#include <string_view>

// The person at the mouse: its move comes from clicks on the board.
class MousePlayer : public IPlayer {
public:
    [[nodiscard]] std::string_view Name() const override { return "Joueur"; }
    [[nodiscard]] bool PlaysByMouse() const override { return true; }
    [[nodiscard]] PlayerCapabilities Capabilities() const override { return kLocalSideCapabilities; }
    PlayerAnswer Answer(const Position&) override { return {PlayerAnswer::Kind::Later, {}}; }
    // Clicks complete only a listed move: there is nothing to tell.
    void MoveRefused(const CMove&) override {}
};
