/*
 * Plays the part of a connection that delivers arbitrary bytes, and compares what the reader makes
 * of them with rules worked out here separately. The stream loop derives from the input alone
 * where each message starts and how long it is, then checks the kind, the bytes and how far the
 * source was read. A move message goes on to decoding, re-encoding and a legality test on the
 * boards of WirePositions(), a text message to conversion and rebuilding. The first violation ends
 * the whole check; a refused move is no violation in itself.
 */
#include "tests/fuzz/fuzz_checks.h"

#include "net/wire/cp1252.h"
#include "net/wire/message_reader.h"
#include "net/wire/received_move.h"
#include "net/wire/text_message.h"
#include "rules/half_turn.h"
#include "rules/movegen.h"
#include "rules/notation.h"
#include "tests/fuzz/wire_positions.h"
#include "tools/soak/soak_invariants.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Hands the bytes over in pieces of uneven sizes, as a socket may, so that
// reading across pieces is exercised.
class PieceByPieceSource : public IByteSource {
public:
    // The source keeps a view and copies nothing, so the input must outlive it.
    explicit PieceByPieceSource(FuzzInput bytes) : m_bytes(bytes) {}

    std::ptrdiff_t ReadSome(std::span<unsigned char> buffer) override
    {
        static constexpr std::array<std::size_t, 7> kPieceSizes = {1, 7, 88, 3, 1024, 2, 500};
        // The smallest of buffer space, bytes left and the next piece size wins. With 100 bytes
        // and a large enough buffer, the reads give 1, 7, 88, 3 and 1 bytes, then 0, which stands
        // for the end of the stream.
        const std::size_t count =
            std::min({buffer.size(), m_bytes.size() - m_position, kPieceSizes[m_reads++ % kPieceSizes.size()]});
        std::copy_n(m_bytes.begin() + static_cast<std::ptrdiff_t>(m_position), count, buffer.begin());
        m_position += count;
        return static_cast<std::ptrdiff_t>(count);
    }
    // The stream check uses this count to see whether the reader took more than one message's
    // bytes.
    [[nodiscard]] std::size_t Position() const { return m_position; }

private:
    FuzzInput m_bytes;
    std::size_t m_position = 0;
    std::size_t m_reads = 0;
};

// The rule as the format states it, written out on its own.
bool ShouldBeWellFormed(const MoveMessageBytes& message)
{
    const int pathCount = message[1];
    const int capturedCount = message[2];
    // A move without captures has exactly two path squares, and one with n captures has n + 1, so
    // 3 captured squares need a path of 4.
    if (capturedCount == 0 ? pathCount != 2 : pathCount != capturedCount + 1)
        return false;
    // Both counts are raw bytes, so this test has to come before the loop that indexes with them.
    // Captures make 2n + 1 squares: 20 captured give 41 and pass, 21 give 43 and fail. The highest
    // index the loop can then reach is 84.
    if (pathCount + capturedCount > 42)
        return false;
    // Each square takes two bytes, each from 0 to 9. Bytes behind the last counted square are not
    // examined, so they may hold anything in a well-formed message.
    for (int i = 0; i < 2 * (pathCount + capturedCount); ++i)
        if (message[3 + i] > 9)
            return false;
    return true;
}

std::optional<std::string> CheckDecoding(const MoveMessageBytes& message, const std::optional<CMove>& decoded)
{
    const bool wellFormed = IsWellFormedMoveMessage(message);
    if (wellFormed != ShouldBeWellFormed(message))
        return std::string("a move message was judged ") + (wellFormed ? "well formed" : "malformed") + " wrongly";
    if (decoded.has_value() != wellFormed)
        return "a move message was decoded against its well-formedness";
    if (!decoded)
        return std::nullopt;

    const std::size_t pathCount = message[1];
    if (decoded->m_path.size() != pathCount || decoded->m_captured.size() != message[2] || decoded->m_score != 0)
        return "the decoded move does not have the message's counts";
    std::size_t offset = 3;
    // Path squares come first, then the captured ones. The offset ends just past the last
    // coordinate, for example at 7 for a plain move of two squares, and the comparison with the
    // encoded bytes relies on that.
    for (std::size_t i = 0; i < pathCount + decoded->m_captured.size(); ++i, offset += 2) {
        const CSquare& s = i < pathCount ? decoded->m_path[i] : decoded->m_captured[i - pathCount];
        if (s != HalfTurned(CSquare(message[offset], message[offset + 1])))
            return "square " + std::to_string(i) + " of the decoded move is not turned half a turn";
    }

    // The peer would have sent exactly these bytes for this move.
    const std::optional<MoveMessageBytes> encoded = EncodeMoveMessage(HalfTurned(*decoded));
    // Only the bytes up to the offset are compared, because the received message may carry
    // arbitrary bytes after its squares.
    if (!encoded
        || !std::equal(message.begin(), message.begin() + static_cast<std::ptrdiff_t>(offset), encoded->begin()))
        return "encoding the decoded move does not give the message back";
    if ((*encoded)[kMoveMessageSize - 1] != 0)
        return "an encoded move does not end with a zero";
    return std::nullopt;
}

// Accepted exactly when the receiver waits for the peer and the move's path
// and captured squares are those of one of the peer's legal moves; an
// accepted move then plays like any other.
std::optional<std::string> CheckLegality(const MoveMessageBytes& message, const std::optional<CMove>& decoded,
                                         const Position& position, const MoveList& peerMoves)
{
    // The message speaks of the receiver's board as its window shows it.
    const std::optional<CMove> received =
        decoded ? std::optional<CMove>(WindowMove(*decoded, position.HumanColour())) : std::nullopt;
    // The score is left out of the comparison, since a decoded move has score 0 whatever the
    // listed move holds.
    const bool listed = received && std::any_of(peerMoves.begin(), peerMoves.end(), [&](const CMove& m) {
                            return m.m_path == received->m_path && m.m_captured == received->m_captured;
                        });
    // With `waiting` false even a legal move has to be refused, so both values are tried on each
    // board.
    for (const bool waiting : {false, true}) {
        const std::optional<CMove> accepted =
            AcceptReceivedMove(message, waiting, position.Squares(), position.WhitePieces(), position.BlackPieces(),
                               position.HumanColour());
        if (accepted.has_value() != (waiting && listed))
            return std::string(accepted ? "accepted" : "refused") + " a move "
                   + (decoded ? FormatMove(*decoded) : std::string("(malformed)"))
                   + (waiting ? " while waiting for it" : " out of turn");
        if (!accepted)
            continue;
        // An accepted move got past the test above, so it was listed, and `received` therefore
        // holds a value here.
        if (accepted->m_path != received->m_path || accepted->m_captured != received->m_captured)
            return "the accepted move is not the one received";
        Position after = position;
        after.DoMove(*accepted);
        // The peer was to move in `position`, so the turn passes to the receiver before the ply is
        // checked.
        after.SetSideToMove(position.HumanColour());
        if (auto wrong = CheckPly(position, after, *accepted, peerMoves, SearchSettings{}))
            return *wrong + " after the received " + FormatMove(*accepted);
    }
    return std::nullopt;
}

std::optional<std::string> CheckMoveMessage(const MoveMessageBytes& message)
{
    const std::optional<CMove> decoded = DecodeMoveMessage(message);
    if (auto wrong = CheckDecoding(message, decoded))
        return wrong;
    // The boards do not change between inputs, so their legal moves are computed once, on the
    // first call. List i belongs to board i, an order the loop below depends on.
    static const std::vector<MoveList> peerMoves = [] {
        std::vector<MoveList> lists;
        for (const Position& position : WirePositions())
            lists.push_back(ComputeLegalMoves(position));
        return lists;
    }();
    for (std::size_t i = 0; i < WirePositions().size(); ++i)
        if (auto wrong = CheckLegality(message, decoded, WirePositions()[i], peerMoves[i]))
            return wrong;
    return std::nullopt;
}

// A plain char may be signed: byte 233 would then read as -23 and differ from the same byte on the
// wire, hence the cast.
bool SameByte(char text, unsigned char wire) { return static_cast<unsigned char>(text) == wire; }

std::optional<std::string> CheckTextMessage(const TextMessageBytes& message)
{
    const std::string text = TextOfMessage(message);
    // Without a zero the search gives the end of the message, and the text must then be all bytes
    // after the first.
    const auto end = std::find(message.begin() + 1, message.end(), 0);
    if (!std::equal(text.begin(), text.end(), message.begin() + 1, end, SameByte))
        return "the text is not the bytes from the second up to the first zero";
    // What the transcript shows travels back unchanged.
    if (Utf8ToCp1252(Cp1252ToUtf8(text)) != text)
        return "the received text does not convert back to its own bytes";
    const TextMessageBytes rebuilt = BuildTextMessage(text);
    // Text longer than a message can carry is expected to be cut, with the zero right behind the
    // kept bytes: for 5 characters that is byte 6.
    const std::size_t kept = std::min(text.size(), kMaxTextBytes);
    if (rebuilt[0] != kTextMessageKind
        || !std::equal(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(kept), rebuilt.begin() + 1, SameByte)
        || rebuilt[1 + kept] != 0)
        return "sending the text again does not give 'm', its first 1022 bytes and a zero";
    return std::nullopt;
}

} // namespace

std::optional<std::string> CheckWireStream(FuzzInput bytes)
{
    PieceByPieceSource source(bytes);
    std::size_t expectedStart = 0;
    while (const std::optional<WireMessage> message = ReadWireMessage(source)) {
        // This has to precede the indexing below, which would otherwise read past the input.
        if (expectedStart >= bytes.size())
            return "a message was read where no byte was left";
        // The first byte alone settles the length: any value other than kMoveMessageKind is taken
        // as the start of a text message.
        const std::size_t length = bytes[expectedStart] == kMoveMessageKind ? kMoveMessageSize : kTextMessageSize;
        const auto* move = std::get_if<MoveMessageBytes>(&*message);
        // The length is tested before subspan, which requires the range to lie within the input.
        if ((move != nullptr) != (length == kMoveMessageSize) || expectedStart + length > bytes.size())
            return "a message of the wrong kind or length was read";
        const auto whole = bytes.subspan(expectedStart, length);
        const bool same = move != nullptr
                              ? std::equal(whole.begin(), whole.end(), move->begin())
                              : std::equal(whole.begin(), whole.end(), std::get<TextMessageBytes>(*message).begin());
        if (!same)
            return "a message's bytes are not those that arrived";
        expectedStart += length;
        // Bytes taken too early would be missing from the next message, as both are read from the
        // same source.
        if (source.Position() != expectedStart)
            return "the reader took bytes beyond its message";
        if (auto wrong =
                move != nullptr ? CheckMoveMessage(*move) : CheckTextMessage(std::get<TextMessageBytes>(*message)))
            return wrong;
    }
    // Only a last, partial message may be left over, and it is dropped.
    if (expectedStart < bytes.size()) {
        const std::size_t length = bytes[expectedStart] == kMoveMessageKind ? kMoveMessageSize : kTextMessageSize;
        if (expectedStart + length <= bytes.size())
            return "the reader stopped before a whole message";
    }
    return std::nullopt;
}
