/*
 * Checks the messages two players exchange: the byte layout of a move, the zero-ended text block,
 * the Windows-1252 form of chat lines, and the reader that cuts a byte stream back into messages.
 * A move is sent as its sender sees the board and turned half a turn when decoded, so the receiver
 * gets it from the other side. The reading tests join these parts: encoded messages are strung
 * together, handed out in chunks by a test source, and fetched one by one with ReadWireMessage.
 */
#include "net/wire/cp1252.h"
#include "net/wire/message_reader.h"
#include "net/wire/move_message.h"
#include "net/wire/text_message.h"
#include "rules/half_turn.h"
#include "tests/support/moves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The bytes after the head stay zero, so comparing a whole message with the result also proves
// that nothing is written past the squares. The head must not be longer than a message.
MoveMessageBytes MessageStartingWith(std::initializer_list<unsigned char> head)
{
    MoveMessageBytes message{};
    std::copy(head.begin(), head.end(), message.begin());
    return message;
}

TEST(MoveMessage, SimpleMoveEncodesAsTheDocumentedBytes)
{
    // 0x6A is 'j', the kind of a move. Then come the number of path squares (2), the number of
    // captured squares (0), and each square as row and column: 6 3, 5 4.
    const auto message = EncodeMoveMessage(MakeMove({{6, 3}, {5, 4}}, {}));
    ASSERT_TRUE(message);
    EXPECT_EQ(*message, MessageStartingWith({0x6A, 0x02, 0x00, 0x06, 0x03, 0x05, 0x04}));
}

TEST(MoveMessage, SimpleMoveDecodesTurnedHalfATurn)
{
    const auto move = DecodeMoveMessage(MessageStartingWith({0x6A, 2, 0, 6, 3, 5, 4}));
    ASSERT_TRUE(move);
    // Half a turn maps each row and column to 9 minus itself, so (6, 3) becomes (3, 6) and (5, 4)
    // becomes (4, 5).
    EXPECT_EQ(move->m_path, MakeMove({{3, 6}, {4, 5}}, {}).m_path);
    EXPECT_TRUE(move->m_captured.empty());
    // The bytes carry squares only, so a received move has no score.
    EXPECT_EQ(move->m_score, 0);
}

TEST(MoveMessage, CaptureEncodesPathThenCapturedSquares)
{
    const CMove capture = MakeMove({{5, 4}, {3, 2}}, {{4, 3}});
    const auto message = EncodeMoveMessage(capture);
    ASSERT_TRUE(message);
    EXPECT_EQ(*message, MessageStartingWith({0x6A, 2, 1, 5, 4, 3, 2, 4, 3}));

    const auto received = DecodeMoveMessage(*message);
    ASSERT_TRUE(received);
    // The captured square is turned along with the path: (4, 3) arrives as (5, 6).
    const CMove expected = MakeMove({{4, 5}, {6, 7}}, {{5, 6}});
    EXPECT_EQ(received->m_path, expected.m_path);
    EXPECT_EQ(received->m_captured, expected.m_captured);
}

TEST(MoveMessage, TwentyCapturesFillEightyFiveBytesAndKeepTheLastZero)
{
    CMove move;
    // 21 path squares and 20 captured ones take 3 + 2 * 41 = 85 bytes. The squares make no
    // playable move, only coordinates from 0 to 9, as the encoder does not ask for a legal one.
    for (int i = 0; i <= 20; ++i)
        move.m_path.push_back(CSquare(i % 10, (i * 3) % 10));
    for (int i = 0; i < 20; ++i)
        move.m_captured.push_back(CSquare((i * 7) % 10, 9 - i % 10));
    const auto message = EncodeMoveMessage(move);
    ASSERT_TRUE(message);
    EXPECT_EQ((*message)[1], 21);
    EXPECT_EQ((*message)[2], 20);
    // The captured squares begin at byte 3 + 2 * 21 = 45, so the twentieth lies at 45 + 2 * 19 =
    // 83 and 84.
    EXPECT_EQ((*message)[83], move.m_captured.back().m_row);
    EXPECT_EQ((*message)[84], move.m_captured.back().m_col);
    EXPECT_EQ((*message)[87], 0);

    const auto received = DecodeMoveMessage(*message);
    ASSERT_TRUE(received);
    for (std::size_t i = 0; i < move.m_path.size(); ++i)
        EXPECT_EQ(received->m_path[i], HalfTurned(move.m_path[i]));
    for (std::size_t i = 0; i < move.m_captured.size(); ++i)
        EXPECT_EQ(received->m_captured[i], HalfTurned(move.m_captured[i]));
}

TEST(MoveMessage, MoveThatCannotFitIsNotEncoded)
{
    CMove move;
    // 22 path squares and 21 captured ones would need 3 + 2 * 43 = 89 bytes. The encoder then
    // gives no message at all, not a shortened one.
    for (int i = 0; i <= 21; ++i)
        move.m_path.push_back(CSquare(i % 10, 0));
    for (int i = 0; i < 21; ++i)
        move.m_captured.push_back(CSquare(i % 10, 1));
    EXPECT_FALSE(EncodeMoveMessage(move));
    // A path needs a start and an end, so a single square is refused as well.
    EXPECT_FALSE(EncodeMoveMessage(MakeMove({{6, 3}}, {})));
}

struct WellFormedCase {
    const char* name;
    int pathCount;
    int capturedCount;
    int badOffset; // a byte set to 10, or -1
    bool wellFormed;
};

class WellFormedness : public testing::TestWithParam<WellFormedCase> {};

TEST_P(WellFormedness, DecidesWhetherTheMessageIsDecoded)
{
    const WellFormedCase& c = GetParam();
    MoveMessageBytes message{};
    message[0] = 'j';
    message[1] = static_cast<unsigned char>(c.pathCount);
    message[2] = static_cast<unsigned char>(c.capturedCount);
    // Every square byte gets 4, a valid coordinate, and the last byte stays zero. Only the two
    // counts and the one bad byte can then decide the outcome.
    std::fill(message.begin() + 3, message.end() - 1, 4);
    if (c.badOffset >= 0)
        message[static_cast<std::size_t>(c.badOffset)] = 10;
    // The check and the decoder must agree on each row.
    EXPECT_EQ(IsWellFormedMoveMessage(message), c.wellFormed);
    EXPECT_EQ(DecodeMoveMessage(message).has_value(), c.wellFormed);
}

// The rows pin down the counts: a path of exactly 2 without captures, otherwise one square more
// than the captures. 22 with 21 and 255 with 254 obey that rule and fail on size; the latter add
// up to 509, more than a byte holds. With counts 2 and 1 the squares fill bytes 3 to 8, so a 10 at
// byte 7 counts and one at byte 9 does not.
INSTANTIATE_TEST_SUITE_P(
    Table, WellFormedness,
    testing::Values(WellFormedCase{"SimpleMove", 2, 0, -1, true}, WellFormedCase{"OneCapture", 2, 1, -1, true},
                    WellFormedCase{"TwentyCaptures", 21, 20, -1, true}, WellFormedCase{"NoPath", 0, 0, -1, false},
                    WellFormedCase{"OneSquarePath", 1, 0, -1, false}, WellFormedCase{"LongSimpleMove", 3, 0, -1, false},
                    WellFormedCase{"PathTooLongForCaptures", 3, 1, -1, false},
                    WellFormedCase{"PathTooShortForCaptures", 2, 2, -1, false},
                    WellFormedCase{"MoreThanFortyTwoSquares", 22, 21, -1, false},
                    WellFormedCase{"CountsWrapAround", 255, 254, -1, false},
                    WellFormedCase{"RowTenInPath", 2, 0, 3, false}, WellFormedCase{"ColumnTenInPath", 2, 0, 6, false},
                    WellFormedCase{"RowTenInCaptured", 2, 1, 7, false},
                    WellFormedCase{"TenPastTheSquaresIsNotSignificant", 2, 1, 9, true}),
    [](const testing::TestParamInfo<WellFormedCase>& info) { return info.param.name; });

TEST(TextMessage, HoldsKindTextAndZero)
{
    const TextMessageBytes message = BuildTextMessage("BLANCS>>  salut");
    // The zero is part of the expected string, so the comparison covers the terminator too.
    const std::string expected = std::string("mBLANCS>>  salut") + '\0';
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), message.begin()));
    EXPECT_EQ(TextOfMessage(message), "BLANCS>>  salut");
}

TEST(TextMessage, EmptyTextIsKindAndZero)
{
    const TextMessageBytes message = BuildTextMessage("NOIRS>> ");
    // The eight characters of the prefix fill bytes 1 to 8, after the kind byte.
    EXPECT_EQ(message[9], 0);
    EXPECT_EQ(TextOfMessage(message), "NOIRS>> ");
}

TEST(TextMessage, LongTextIsCutTo1022BytesSoItsZeroFits)
{
    // The a's take bytes 1 to 1021 and 'b' byte 1022. Byte 1023 is kept for the zero, so 'c' and
    // all that follows are dropped.
    const std::string text = std::string(1021, 'a') + "bc" + std::string(500, 'd');
    const TextMessageBytes message = BuildTextMessage(text);
    EXPECT_EQ(message[1022], 'b');
    EXPECT_EQ(message[1023], 0);
    EXPECT_EQ(TextOfMessage(message), text.substr(0, 1022));
}

// The block a peer sends may hold no zero, so reading has to stop at its end: 1024 bytes less the
// kind byte.
TEST(TextMessage, TextWithoutZeroRunsToTheEndOfTheBlock)
{
    TextMessageBytes message{};
    std::fill(message.begin(), message.end(), 'z');
    EXPECT_EQ(TextOfMessage(message), std::string(1023, 'z'));
}

TEST(Cp1252, AccentsAndEuroTakeOneByteEachAndComeBack)
{
    EXPECT_EQ(Utf8ToCp1252("é"), "\xE9");
    EXPECT_EQ(Utf8ToCp1252("€"), "\x80");
    // The literals are split because a hex escape swallows every hex digit after it: the 'c' of
    // "connect" and the '5' would become part of the escapes.
    EXPECT_EQ(Utf8ToCp1252("déconnecté €5"), "d\xE9"
                                             "connect\xE9 \x80"
                                             "5");
    EXPECT_EQ(Cp1252ToUtf8("\xE9"), "é");
    EXPECT_EQ(Cp1252ToUtf8("\x80"), "€");
    EXPECT_EQ(Cp1252ToUtf8(Utf8ToCp1252("Problème: œuvre « ça » — ‰ ™ Ÿ")), "Problème: œuvre « ça » — ‰ ™ Ÿ");
}

TEST(Cp1252, EveryByteSurvivesARoundTrip)
{
    // Windows-1252 assigns no character to a few bytes, such as 0x81, and these have to come back
    // unchanged too.
    std::string all;
    for (int byte = 1; byte < 256; ++byte)
        all.push_back(static_cast<char>(byte));
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, WhatItCannotHoldBecomesAQuestionMark)
{
    // A valid character that has no Windows-1252 byte gives one question mark, however many UTF-8
    // bytes it takes. Malformed input gives one for each bad byte, and conversion goes on after
    // it, as the 'x' behind the surrogate shows.
    EXPECT_EQ(Utf8ToCp1252("a漢b"), "a?b");
    EXPECT_EQ(Utf8ToCp1252("😀"), "?");
    EXPECT_EQ(Utf8ToCp1252("\xC3"), "?");             // cut short
    EXPECT_EQ(Utf8ToCp1252("\xC0\xAF"), "??");        // overlong '/'
    EXPECT_EQ(Utf8ToCp1252("\xED\xA0\x80x"), "???x"); // surrogate
}

// The sender shows a chat line as the peer will read it.
TEST(ChatText, AsReceivedIsWhatThePeerDecodes)
{
    struct Case {
        std::string sent;
        std::string read;
    };
    const std::string accents = "NOIRS>> ça va? 5 € — «oui» œ Ÿ";
    const std::string longLine = "BLANCS>> " + std::string(1100, 'e');
    // The cut at 1022 is made in converted bytes: é counts as one, so 1021 e's still fit after it.
    // The text with a zero inside needs its length of 12 spelled out (è is two bytes in UTF-8),
    // and the peer reads it only up to that zero.
    const Case cases[] = {
        {accents, accents},
        {"NOIRS>> a漢b 😀", "NOIRS>> a?b ?"},
        {"NOIRS>> \xC3", "NOIRS>> ?"},
        {longLine, longLine.substr(0, 1022)},
        {"é" + std::string(1100, 'e'), "é" + std::string(1021, 'e')},
        {std::string("avant\0après", 12), "avant"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChatTextAsReceived(c.sent), c.read) << c.sent;
        EXPECT_EQ(ChatTextAsReceived(c.read), c.read) << "what is shown is sent unchanged";
    }
}

// Hands out its bytes a few at a time, as a socket may.
class ChunkedSource : public IByteSource {
public:
    ChunkedSource(std::vector<unsigned char> bytes, std::size_t chunk) : m_bytes(std::move(bytes)), m_chunk(chunk) {}
    std::ptrdiff_t ReadSome(std::span<unsigned char> buffer) override
    {
        // Comes to 0 once every byte has been handed out, which is how the end of the stream is
        // told. A chunk size of 0 would look the same, so it must be at least 1.
        const std::size_t count = std::min({buffer.size(), m_chunk, m_bytes.size() - m_pos});
        std::copy_n(m_bytes.begin() + static_cast<std::ptrdiff_t>(m_pos), count, buffer.begin());
        m_pos += count;
        return static_cast<std::ptrdiff_t>(count);
    }

private:
    std::vector<unsigned char> m_bytes;
    std::size_t m_chunk;
    std::size_t m_pos = 0;
};

template <class Bytes>
void AppendBytes(std::vector<unsigned char>& stream, const Bytes& bytes)
{
    stream.insert(stream.end(), bytes.begin(), bytes.end());
}

class MessageReading : public testing::TestWithParam<std::size_t> {};

TEST_P(MessageReading, TellsEachMessageByItsFirstByteAndDropsAPartialOne)
{
    const MoveMessageBytes move = *EncodeMoveMessage(MakeMove({{5, 4}, {3, 2}}, {{4, 3}}));
    TextMessageBytes oddKind = BuildTextMessage("hello");
    // A first byte of 'x' is still read as a text block, just as 'm' is.
    oddKind[0] = 'x';
    std::vector<unsigned char> stream;
    AppendBytes(stream, move);
    AppendBytes(stream, BuildTextMessage("salut"));
    AppendBytes(stream, oddKind);
    AppendBytes(stream, move);
    // Takes one byte off the last move. That byte is a zero, but the message is incomplete without
    // it and must not be delivered.
    stream.resize(stream.size() - 1);

    // Only the source is carried from one read to the next, so each read has to take exactly its
    // own message and leave the rest.
    ChunkedSource source(stream, GetParam());
    const auto first = ReadWireMessage(source);
    ASSERT_TRUE(first);
    ASSERT_TRUE(std::holds_alternative<MoveMessageBytes>(*first));
    EXPECT_EQ(std::get<MoveMessageBytes>(*first), move);

    const auto second = ReadWireMessage(source);
    ASSERT_TRUE(second);
    ASSERT_TRUE(std::holds_alternative<TextMessageBytes>(*second));
    EXPECT_EQ(TextOfMessage(std::get<TextMessageBytes>(*second)), "salut");

    const auto third = ReadWireMessage(source);
    ASSERT_TRUE(third);
    ASSERT_TRUE(std::holds_alternative<TextMessageBytes>(*third));
    EXPECT_EQ(TextOfMessage(std::get<TextMessageBytes>(*third)), "hello");

    EXPECT_FALSE(ReadWireMessage(source));
}

// With 1 and 7 a message arrives in pieces that have to be put together; 5000 is more than the
// whole stream, so a read that asked for too much would swallow the next message.
INSTANTIATE_TEST_SUITE_P(ChunkSizes, MessageReading, testing::Values(1, 7, 88, 5000));

TEST(MessageReadingFailure, AFailedReadEndsTheMessage)
{
    class FailingSource : public IByteSource {
    public:
        std::ptrdiff_t ReadSome(std::span<unsigned char> buffer) override
        {
            // The first call delivers a valid kind byte and the second fails. The reader must give
            // up there, neither trying for ever nor adding -1 to its byte count.
            if (m_calls++ > 0)
                return -1;
            buffer[0] = 'j';
            return 1;
        }

    private:
        int m_calls = 0;
    } source;
    EXPECT_FALSE(ReadWireMessage(source));
}

} // namespace
