#pragma once

#include "player_capabilities.h"
#include "rules/position.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the player across the board does when asked for a move.
struct OpponentAnswer {
    enum class Kind {
        Move,    // m_move, to be shown and played now
        NoMove,  // it has no legal move: the local player has won
        Later,   // its move comes by itself in a later turn step
        Stopped, // the window is closing: nothing more is played
    };
    Kind m_kind = Kind::Later;
    CMove m_move;
};

// Who plays the side across the board from the local player: the computer,
// a peer over the network. The game asks it for its move when that side is
// to move, tells it each move the local player makes and how the game ended;
// a new kind of opponent is a new implementation, and the game does not
// change.
class IOpponent {
public:
    virtual ~IOpponent() = default;

    // How a game record names it.
    [[nodiscard]] virtual std::string_view Name() const = 0;
    // How its moves are taken back, whether they come over a connection,
    // whether the local player may ask for a hint against it.
    [[nodiscard]] virtual PlayerCapabilities Capabilities() const = 0;
    // It has not come yet (a server's client has not connected): nothing can
    // be moved meanwhile.
    [[nodiscard]] virtual bool IsAwaitedToJoin() const = 0;
    // It has left for good: no move comes or goes any more.
    [[nodiscard]] virtual bool HasLeft() const = 0;

    // The local player's move; false when it could not be passed on.
    virtual bool HearMove(const CMove& move) = 0;
    // Its move from `position`, where it is to move, asked right after the
    // local player's move or at the start of a game it opens.
    virtual OpponentAnswer Answer(const Position& position) = 0;
    // The first of the moves that came by themselves since the last turn
    // step that it may play from `position`; `awaited` when it is its turn.
    virtual std::optional<CMove> TakeArrivedMove(const Position& position, bool awaited) = 0;
    // How it wakes the game's turn when a move of its arrives by itself, so
    // that the game hears of it at once; given by the game when it seats it
    // (an opponent that only answers when asked has nothing to wake).
    virtual void WakeTurnWith(std::function<void()>) {}
    // The move it took has been shown to the person at the mouse: the local
    // side's turn starts now, not while the move was shown.
    virtual void ArrivedMoveShown() {}
    // The game refused its move (not one of the legal moves of the side to
    // move, or out of its turn): nothing was played.
    virtual void MoveRefused(const CMove& move) = 0;

    // When its moves are taken back by request, the game asks it
    // (RequestTakeBack) and goes back once the answer comes
    // (GameCore::TakeBackAgreed). Asks to go back to the position after `plies` moves; false when the
    // request could not go.
    virtual bool RequestTakeBack(std::size_t) { return false; }

    // The game is over; told after the result's sound.
    virtual void HearResult(bool localPlayerWon) = 0;
    // What it says of the result in the game's message panel, line by line.
    [[nodiscard]] virtual std::vector<std::string> ResultMessage(bool localPlayerWon) const = 0;
};
