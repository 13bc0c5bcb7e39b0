#pragma once

#include "player_capabilities.h"
#include "rules/position.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a player does when asked for a move.
struct PlayerAnswer {
    enum class Kind {
        Move,    // m_move, to be shown and played now
        NoMove,  // it has no legal move: its side has lost
        Later,   // its move comes by itself: a click, or a message in a later turn step
        Stopped, // the window is closing: nothing more is played
    };
    Kind m_kind = Kind::Later;
    CMove m_move;
};

// Who plays one colour: the person at the mouse, the computer, a peer over
// the own protocol, a program over DamExchange. One is seated per colour;
// the game asks the one whose side is to move for its move, tells the other
// each move played and both how the game ended. A new kind of player is a
// new implementation and the place that seats it; the game does not change.
class IPlayer {
public:
    virtual ~IPlayer() = default;

    // How a game record names it.
    [[nodiscard]] virtual std::string_view Name() const = 0;
    // Its moves come from clicks on the board.
    [[nodiscard]] virtual bool PlaysByMouse() const { return false; }
    // How its moves are taken back, whether they come over a connection,
    // whether the player across from it may ask for a hint.
    [[nodiscard]] virtual PlayerCapabilities Capabilities() const { return kComputerCapabilities; }
    // It has not come yet (a server's client has not connected): nothing can
    // be moved meanwhile.
    [[nodiscard]] virtual bool IsAwaitedToJoin() const { return false; }
    // It has left for good: no move comes or goes any more.
    [[nodiscard]] virtual bool HasLeft() const { return false; }

    // The other side's move, played by `mover`; false when it could not be passed on.
    virtual bool HearMove(const CMove&, Colour /*mover*/) { return true; }
    // Its move from `position`, where its side is to move.
    virtual PlayerAnswer Answer(const Position& position) = 0;
    // The first of the moves that came by themselves since the last turn
    // step that it may play from `position`; `awaited` when it is its turn.
    virtual std::optional<CMove> TakeArrivedMove(const Position&, bool) { return std::nullopt; }
    // How it wakes the game's turn when a move of its arrives by itself, so
    // that the game hears of it at once; given by the game when it seats it
    // (a player that only answers when asked has nothing to wake).
    virtual void WakeTurnWith(std::function<void()>) {}
    // The move it took has been shown to the person at the mouse: the other
    // side's turn starts now, not while the move was shown.
    virtual void ArrivedMoveShown() {}
    // The game refused its move (not one of the legal moves of the side to
    // move, or out of its turn): nothing was played.
    virtual void MoveRefused(const CMove& move) = 0;

    // When its moves are taken back by request, the game asks it
    // (RequestTakeBack) and goes back once the answer comes
    // (GameCore::TakeBackAgreed). Asks to go back to the position after
    // `plies` moves; false when the request could not go.
    virtual bool RequestTakeBack(std::size_t) { return false; }

    // The game is over; told after the result's sound.
    virtual void HearResult(bool) {}
    // What it says of the result in the game's message panel, line by line,
    // seated across the board from the local player.
    [[nodiscard]] virtual std::vector<std::string> ResultMessage(bool) const { return {}; }
};
