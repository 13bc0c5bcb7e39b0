#pragma once

#include "move_message.h"
#include "text_message.h"

#include <cstddef>
#include <optional>
#include <span>
#include <variant>

// Where the bytes of a connection come from, so that reading whole messages
// is the same over a socket and over bytes held in a test.
class IByteSource {
public:
    virtual ~IByteSource() = default;
    // Reads at most buffer.size() bytes; 0 when the connection has ended,
    // negative when the read failed.
    virtual std::ptrdiff_t ReadSome(std::span<unsigned char> buffer) = 0;
};

using WireMessage = std::variant<MoveMessageBytes, TextMessageBytes>;

// Reads one whole message, its length told by its first byte: 88 bytes after
// 'j', 1024 after anything else. Nothing when the connection ends or fails,
// even in the middle of a message, which is then dropped.
std::optional<WireMessage> ReadWireMessage(IByteSource& source);
