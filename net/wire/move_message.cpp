/*
 * Converts a move to its 88 bytes and back, with IsWellFormedMoveMessage guarding both directions.
 * Only decoding turns the squares: EncodeMoveMessage writes them as given, so the move must
 * already be in the sender's view, as SentMove gives it.
 */
#include "move_message.h"

#include "rules/half_turn.h"

namespace {

constexpr std::size_t kFirstSquareOffset = 3;

void WriteSquare(MoveMessageBytes& message, std::size_t offset, const CSquare& square)
{
    message[offset] = static_cast<unsigned char>(square.m_row);
    message[offset + 1] = static_cast<unsigned char>(square.m_col);
}

CSquare ReadTurnedSquare(const MoveMessageBytes& message, std::size_t offset)
{
    return HalfTurned(CSquare(message[offset], message[offset + 1]));
}

} // namespace

CMove SentMove(const CMove& move, Colour sender) { return WindowMove(move, sender); }

std::optional<MoveMessageBytes> EncodeMoveMessage(const CMove& move)
{
    const std::size_t pathCount = move.m_path.size();
    const std::size_t capturedCount = move.m_captured.size();
    // Checked before any write: 42 squares end at byte 3 + 2 * 42 = 87, just short of the last
    // byte, and more could run past the array.
    if (pathCount + capturedCount > kMaxMessageSquares)
        return std::nullopt;

    // Zero-filled, so the bytes after the last square, the final one included, stay zero.
    MoveMessageBytes message{};
    message[0] = kMoveMessageKind;
    message[1] = static_cast<unsigned char>(pathCount);
    message[2] = static_cast<unsigned char>(capturedCount);
    std::size_t offset = kFirstSquareOffset;
    for (const CSquare& square : move.m_path) {
        WriteSquare(message, offset, square);
        offset += 2;
    }
    for (const CSquare& square : move.m_captured) {
        WriteSquare(message, offset, square);
        offset += 2;
    }
    if (!IsWellFormedMoveMessage(message))
        return std::nullopt;
    return message;
}

bool IsWellFormedMoveMessage(const MoveMessageBytes& message)
{
    const std::size_t pathCount = message[1];
    const std::size_t capturedCount = message[2];
    // A plain move has a start and an end; each capture adds a landing square, so two captures
    // need three path squares. The kind byte is not looked at here.
    const bool shapeFits = capturedCount == 0 ? pathCount == 2 : pathCount == capturedCount + 1;
    if (!shapeFits || pathCount + capturedCount > kMaxMessageSquares)
        return false;
    const std::size_t end = kFirstSquareOffset + 2 * (pathCount + capturedCount);
    for (std::size_t offset = kFirstSquareOffset; offset < end; ++offset)
        if (message[offset] >= kBoardSize)
            return false;
    return true;
}

std::optional<CMove> DecodeMoveMessage(const MoveMessageBytes& message)
{
    // The counts come from the peer and drive the loops below, so they must pass this check first.
    if (!IsWellFormedMoveMessage(message))
        return std::nullopt;
    const std::size_t pathCount = message[1];
    const std::size_t capturedCount = message[2];
    CMove move;
    std::size_t offset = kFirstSquareOffset;
    for (std::size_t i = 0; i < pathCount; ++i, offset += 2)
        move.m_path.push_back(ReadTurnedSquare(message, offset));
    // `offset` carries on from the path loop, as the captured squares follow the path directly.
    for (std::size_t i = 0; i < capturedCount; ++i, offset += 2)
        move.m_captured.push_back(ReadTurnedSquare(message, offset));
    return move;
}
