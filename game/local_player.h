#pragma once

#include "opponent.h"
#include "search_runner.h"

#include <functional>
#include <string_view>

// Who plays the local side, at the bottom of the board: the person at the
// mouse, or the computer in their place (a match against another program).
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

// The computer on the local side, with the strength it is given each move.
class LocalComputer : public ILocalPlayer {
public:
    LocalComputer(ISearchRunner& search, std::function<ComputerStrength()> strength)
        : m_search(search), m_strength(std::move(strength))
    {
    }

    [[nodiscard]] std::string_view Name() const override { return "Velmor"; }
    [[nodiscard]] bool PlaysByMouse() const override { return false; }
    OpponentAnswer Answer(const Position& position) override;
    // Its move is the search's, one of the legal moves: a refused one is a
    // fault the game stops on, with nothing played, and nothing to tell.
    void MoveRefused(const CMove&) override {}

private:
    ISearchRunner& m_search;
    std::function<ComputerStrength()> m_strength;
};
