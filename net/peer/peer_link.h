#pragma once

#include "net/wire/move_message.h"
#include "rules/types.h"

#include <functional>
#include <optional>
#include <string>

// What the turn controller needs from a network connection. The network code
// implements it; the turn controller never touches sockets or threads.
class IPeerLink {
public:
    virtual ~IPeerLink() = default;

    // False until a connection has been set up (no socket at all).
    [[nodiscard]] virtual bool IsConnected() const = 0;
    // The connection was refused, lost or given up: no move comes or goes any more.
    [[nodiscard]] virtual bool HasEnded() const = 0;
    // Encodes and sends the local player's move; a send on a dead connection fails silently.
    virtual void SendMove(const CMove& move) = 0;
    // The oldest move message received and not yet taken, in arrival order.
    virtual std::optional<MoveMessageBytes> TakeReceivedMove() = 0;
    // Appends UTF-8 text to the chat transcript (serialised with the receive thread).
    virtual void AppendTranscript(const std::string& text) = 0;
    // Called on the game's thread when a move waits to be taken: the game
    // seated over the link wakes its turn; none: nobody is told.
    virtual void WakeTurnWith(std::function<void()> wake) = 0;
};
