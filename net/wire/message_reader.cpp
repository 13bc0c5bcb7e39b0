/*
 * Cuts the byte stream of a connection into whole messages: the first byte picks the type, whose
 * size tells how much more to read.
 */
#include "message_reader.h"

namespace {

bool ReadExactly(IByteSource& source, std::span<unsigned char> buffer)
{
    while (!buffer.empty()) {
        // One read may bring only part of what was asked, so the loop goes on with the rest of the
        // buffer.
        const std::ptrdiff_t count = source.ReadSome(buffer);
        if (count <= 0)
            return false;
        buffer = buffer.subspan(static_cast<std::size_t>(count));
    }
    return true;
}

template <class Bytes>
std::optional<WireMessage> ReadRest(IByteSource& source, unsigned char kind)
{
    Bytes message{};
    message[0] = kind;
    if (!ReadExactly(source, std::span(message).subspan(1)))
        return std::nullopt;
    return WireMessage(message);
}

} // namespace

std::optional<WireMessage> ReadWireMessage(IByteSource& source)
{
    unsigned char kind = 0;
    if (!ReadExactly(source, std::span(&kind, 1)))
        return std::nullopt;
    if (kind == kMoveMessageKind)
        return ReadRest<MoveMessageBytes>(source, kind);
    return ReadRest<TextMessageBytes>(source, kind);
}
