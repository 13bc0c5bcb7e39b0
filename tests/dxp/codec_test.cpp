/*
 * Pins the wire format of the DXP messages and the handling of the bytes that carry them. Decode
 * turns one message text into a Message or a worded refusal and Encode writes it back, so
 * well-formed cases run both ways. Below that, a FrameReader gathers a byte stream into messages,
 * keeping a partial message and its fault from one read to the next, which is why each framing
 * case starts with a new reader. PlainText and ChatPieces fit typed text to the bytes and width a
 * message allows. The last tests match decoded moves against the legal moves of a position.
 */
#include "net/dxp/frame_reader.h"
#include "net/dxp/messages.h"
#include "net/dxp/move_match.h"
#include "net/dxp/plain_text.h"
#include "record/fen.h"
#include "record/game_record.h"
#include "record/standard_notation.h"
#include "rules/half_turn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace dxp;

// Fills a name with spaces to the fixed width of its field. The name must not be longer than
// kNameWidth: the subtraction is unsigned and would wrap to a huge count. Bytes are counted, so an
// accented UTF-8 letter takes two places.
std::string Padded(std::string name) { return name + std::string(kNameWidth - name.size(), ' '); }

// Captured squares are kept in the order given, since Encode must write them back in that order:
// 22, 12, 23, 20 leaves as 22122320.
Move MoveWith(int seconds, int from, int to, std::initializer_list<int> captured)
{
    Move move{seconds, from, to, {}};
    for (const int square : captured)
        move.m_captured.push_back(square);
    return move;
}

// The array counts from 0 and the board from 1, so indices 0, 4, 45 and 49 are squares 1, 5, 46
// and 50. The letters held here differ from those on the wire: N, M, B and D are written z, Z, w
// and W, and the empty X is written e.
SetUp KingsSetUp()
{
    SetUp setUp;
    setUp.m_sideToMove = Colour::Black;
    setUp.m_squares.fill('X');
    setUp.m_squares[0] = 'N';
    setUp.m_squares[4] = 'M';
    setUp.m_squares[45] = 'B';
    setUp.m_squares[49] = 'D';
    return setUp;
}

// Each well-formed message reads as its fields, and the fields write as the
// same characters again.
TEST(DxpCodec, ReadsAndWritesEveryMessageField)
{
    // The same position as KingsSetUp, in wire form: Z for the side to move, then 50 squares. The
    // runs add up as 1 + 3 + 1 + 40 + 1 + 3 + 1 = 50, which puts the pieces on 1, 5, 46 and 50.
    const std::string kings =
        "Z" + std::string("z") + std::string(3, 'e') + "Z" + std::string(40, 'e') + "w" + std::string(3, 'e') + "W";
    struct Case {
        std::string text;
        Message message;
    };
    // A MOVE reads as time in four digits, then from, to and number captured in two each, then the
    // captured squares: M 0012 28 17 01 22. The cases reach the limits of the fields: 20 captures,
    // a name of 32 bytes, 999 minutes or moves, and a chat text of 126 bytes, which makes a
    // message of 127 with its letter.
    const Case kCases[] = {
        {"R01" + Padded("Velmor") + "Z010050A", GameRequest{1, "Velmor", Colour::Black, 10, 50, std::nullopt}},
        {"R01" + Padded("Programme d'en face") + "W999000A",
         GameRequest{1, "Programme d'en face", Colour::White, 999, 0, {}}},
        {"R01" + Padded(std::string(32, 'n')) + "W000999A",
         GameRequest{1, std::string(32, 'n'), Colour::White, 0, 999, {}}},
        {"R01" + Padded("Velmor") + "W002000B" + kings, GameRequest{1, "Velmor", Colour::White, 2, 0, KingsSetUp()}},
        {"A" + Padded("Other program") + "0", GameAccept{"Other program", AcceptCode::Accepted}},
        {"A" + Padded("X") + "3", GameAccept{"X", AcceptCode::NoGameAtAll}},
        {"M0003322800", MoveWith(3, 32, 28, {})},
        {"M001228170122", MoveWith(12, 28, 17, {22})},
        {"M001205250422122320", MoveWith(12, 5, 25, {22, 12, 23, 20})},
        {"M9999015020" + std::string("0102030405060708091011121314151617181920"),
         MoveWith(9999, 1, 50, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20})},
        {"E00", GameEnd{EndReason::None, false}},
        {"E11", GameEnd{EndReason::GiveUp, true}},
        {"E20", GameEnd{EndReason::Draw, false}},
        {"E31", GameEnd{EndReason::Win, true}},
        {"CBonjour, bonne partie !", Chat{"Bonjour, bonne partie !"}},
        {"C" + std::string(126, '~'), Chat{std::string(126, '~')}},
        {"C\x01\x7f", Chat{"\x01\x7f"}},
        {"B001W", BackRequest{1, Colour::White}},
        {"B999Z", BackRequest{999, Colour::Black}},
        {"K0", BackAccept{BackCode::Done}},
        {"K2", BackAccept{BackCode::Refused}},
    };
    for (const Case& c : kCases) {
        const Parsed<Message> read = Decode(c.text);
        // Stops the test when nothing was read, since the next line dereferences the value.
        ASSERT_TRUE(read) << c.text << ": " << read.m_error;
        EXPECT_EQ(*read.m_value, c.message) << c.text;
        EXPECT_EQ(Encode(c.message), c.text);
    }
}

// Reading stops after the version number: what follows here is too short to hold even a name, yet
// the message is accepted. That lets the dialogue answer a peer of another version instead of
// treating its request as garbage.
TEST(DxpCodec, ReadsAnotherVersionOnlyAsFarAsItsNumber)
{
    const Parsed<Message> read = Decode("R02whatever follows");
    ASSERT_TRUE(read) << read.m_error;
    EXPECT_EQ(std::get<GameRequest>(*read.m_value).m_version, 2);
}

// Every field at and past its edges: each refusal names what is wrong.
TEST(DxpCodec, RefusesEveryMalformedField)
{
    const std::string name = Padded("Velmor");
    struct Case {
        std::string text;
        std::string_view error; // a part of the refusal
    };
    // Each case breaks one field and keeps the ones read before it valid, so the refusal points at
    // the intended place. M003322800 lacks a digit of its time, so the time takes 0033, the start
    // 22 and the arrival 80, and it is the arrival that is refused. The count of 21 comes with 42
    // digits, so that its range is at fault and not the length of the list. A text with a zero
    // byte needs its explicit length, or the string would end there.
    const Case kCases[] = {
        {"", "longueur de 0"},
        {"C" + std::string(127, 'a'), "longueur de 128"},
        {"C\x80", "caractère 128"},
        {std::string("C\0a", 3), "caractère 0"},
        {"X00", "type de message « X » inconnu"},
        {"m0003322800", "type de message « m » inconnu"},
        // GAMEREQ
        {"R1", "version manque"},
        {"R0A" + name + "Z010050A", "version: 2 chiffres attendus, pas « 0A »"},
        {"R01 " + Padded("Velmor").substr(1) + "Z010050A", "nom de l'initiateur commence par une espace"},
        {"R01Velmor", "nom de l'initiateur manque"},
        {"R01" + name + "B010050A", "couleur du suiveur: W ou Z attendu, pas « B »"},
        {"R01" + name + "z010050A", "couleur du suiveur: W ou Z attendu, pas « z »"},
        {"R01" + name + "Z01a050A", "temps de réflexion: 3 chiffres attendus, pas « 01a »"},
        {"R01" + name + "Z010-50A", "nombre de coups: 3 chiffres attendus"},
        {"R01" + name + "Z01005", "nombre de coups manque"},
        {"R01" + name + "Z010050", "position de départ manque"},
        {"R01" + name + "Z010050C", "position de départ: un de « AB » attendu, pas « C »"},
        {"R01" + name + "Z010050AW", "GAMEREQ trop long de 1"},
        {"R01" + name + "Z010050B", "couleur au trait manque"},
        {"R01" + name + "Z010050BX" + std::string(50, 'e'), "couleur au trait: W ou Z attendu, pas « X »"},
        {"R01" + name + "Z010050BW" + std::string(49, 'e'), "position manque"},
        {"R01" + name + "Z010050BW" + std::string(51, 'e'), "GAMEREQ trop long de 1"},
        {"R01" + name + "Z010050BW" + std::string(49, 'e') + "x", "position, case 50: e, w, z, W ou Z attendu"},
        {"R01" + name + "Z010050BW" + "E" + std::string(49, 'e'), "position, case 1: e, w, z, W ou Z attendu"},
        // GAMEACC
        {"A" + name + "4", "code d'acceptation: un de « 0123 » attendu, pas « 4 »"},
        {"A" + name, "code d'acceptation manque"},
        {"A" + name + "00", "GAMEACC trop long de 1"},
        {"A " + name, "nom du suiveur commence par une espace"},
        // MOVE
        {"M003322800", "case d'arrivée « 80 » hors de 01 à 50"},
        {"M00a3322800", "temps du coup: 4 chiffres attendus, pas « 00a3 »"},
        {"M0003002800", "case de départ « 00 » hors de 01 à 50"},
        {"M0003512800", "case de départ « 51 » hors de 01 à 50"},
        {"M0003320000", "case d'arrivée « 00 » hors de 01 à 50"},
        {"M0003325100", "case d'arrivée « 51 » hors de 01 à 50"},
        {"M00033228 0", "nombre de pièces prises: 2 chiffres attendus"},
        {"M0003322821" + std::string(42, '1'), "nombre de pièces prises « 21 » hors de 00 à 20"},
        {"M0003322801", "1 pièce(s) prise(s) annoncée(s) mais 0 caractère(s)"},
        {"M000332280222", "2 pièce(s) prise(s) annoncée(s) mais 2 caractère(s)"},
        {"M00033228002", "0 pièce(s) prise(s) annoncée(s) mais 1 caractère(s)"},
        {"M000332280100", "case prise « 00 » hors de 01 à 50"},
        {"M000332280151", "case prise « 51 » hors de 01 à 50"},
        {"M00033228012x", "case prise: 2 chiffres attendus, pas « 2x »"},
        // GAMEEND
        {"E", "raison de fin manque"},
        {"E0", "code d'arrêt manque"},
        {"E40", "raison de fin: un de « 0123 » attendu, pas « 4 »"},
        {"E02", "code d'arrêt: un de « 01 » attendu, pas « 2 »"},
        {"E000", "GAMEEND trop long de 1"},
        // CHAT
        {"C", "CHAT sans texte"},
        // BACKREQ
        {"B000W", "numéro du coup « 000 » hors de 001 à 999"},
        {"B01W", "numéro du coup: 3 chiffres attendus, pas « 01W »"},
        {"B005X", "couleur au trait: W ou Z attendu, pas « X »"},
        {"B005", "couleur au trait manque"},
        {"B005ZZ", "BACKREQ trop long de 1"},
        // BACKACC
        {"K", "code de reprise manque"},
        {"K3", "code de reprise: un de « 012 » attendu, pas « 3 »"},
        {"K00", "BACKACC trop long de 1"},
    };
    for (const Case& c : kCases) {
        const Parsed<Message> read = Decode(c.text);
        ASSERT_FALSE(read) << c.text;
        // Only a part of the line is compared, so the words around it may change, but the French
        // wording listed in the cases is fixed by this test.
        EXPECT_NE(read.m_error.find(c.error), std::string::npos) << c.text << ": " << read.m_error;
    }
}

TEST(DxpCodec, WritesOnlyWellFormedMessagesWhateverItIsGiven)
{
    // Leading spaces go before the name is cut to 32 bytes. Cutting first would keep two spaces
    // and 30 letters, and the expected 32 letters would not be there.
    EXPECT_EQ(Encode(GameAccept{"  " + std::string(40, 'v'), AcceptCode::Accepted}), "A" + std::string(32, 'v') + "0");
    // The padding is worked out on the name without its accent: Celia is 5 bytes and gets 27
    // spaces, while the UTF-8 form has 6 bytes.
    EXPECT_EQ(Encode(GameAccept{"Célia", AcceptCode::Accepted}), "A" + Padded("Celia") + "0");
    EXPECT_EQ(Encode(Chat{"\x01\xff"}), "C\x01?");
    EXPECT_EQ(Encode(Chat{std::string(200, 'a')}), "C" + std::string(126, 'a'));
    // Decode refuses a CHAT without text and a name that begins with a space, so Encode has to put
    // something in place of an empty one. The test asks only that the result can be read back, not
    // what it says.
    for (const Message& m : {Message(GameAccept{"", AcceptCode::Accepted}), Message(Chat{""})})
        EXPECT_TRUE(Decode(Encode(m))) << Encode(m);
}

// Chat and names leave as bytes 1 to 127: accented letters lose their
// accents, anything else that is not plain ASCII, or not UTF-8, is one '?'.
TEST(DxpPlainText, KeepsTheLettersOfFrenchTextAndMarksTheRest)
{
    struct Case {
        std::string utf8;
        std::string plain;
    };
    // One character gives one question mark however many bytes it has, as the three bytes of the
    // euro sign show. Bytes that form no character are marked one by one, and a lead byte does not
    // swallow the plain character after it: the parenthesis after \xc3 is kept.
    const Case kCases[] = {
        {"Bonne partie !", "Bonne partie !"},
        {"À bientôt, très bien joué", "A bientot, tres bien joue"},
        {"ça, garçon, Ç", "ca, garcon, C"},
        {"œuvre Œ æ Æ ß", "oeuvre OE ae AE ss"},
        {"ÿ Ÿ ï ë ü", "y Y i e u"},
        {"Łódź Škoda", "Lodz Skoda"},
        {"2 × 3 ÷ 4", "2 ? 3 ? 4"},
        {"€ 5 « ok » — ’", "? 5 ? ok ? ? ?"},
        {"♛ 🙂", "? ?"},
        {"\x01\x7f", "\x01\x7f"},
        {std::string("a\0b", 3), "a?b"},
        {"\xff\xfe", "??"},  // not UTF-8
        {"caf\xc3", "caf?"}, // a character cut short at the end
        {"\xc3(", "?("},     // a lead byte without its continuation
        {"\xc0\x80", "??"},  // NUL written long: each byte refused, as for the own protocol
    };
    for (const Case& c : kCases)
        EXPECT_EQ(PlainText(c.utf8), c.plain) << c.utf8;
}

// Nothing is lost: a long line goes as several messages, cut between words
// when a space lets it, each within the width.
TEST(DxpPlainText, ALongLineIsSentInPiecesCutBetweenWords)
{
    struct Case {
        std::string text;
        std::size_t width;
        std::vector<std::string> pieces;
    };
    // With width 8, "une deuxtrois" would be cut inside a word, so it is cut at the space before;
    // "deuxtrois" has no space and is cut hard after 8 bytes. The space at a cut is dropped, and
    // one just past the width counts as a cut, so ten letters and a space give no empty second
    // piece. A space at the very start is no place to cut, as the piece before it would be empty.
    // An empty line still gives one piece.
    const Case kCases[] = {
        {"", 10, {""}},
        {"abcdefghij", 10, {"abcdefghij"}},
        {"abcdefghijk", 10, {"abcdefghij", "k"}},
        {"une deux trois", 10, {"une deux", "trois"}},
        {"une deuxtrois", 8, {"une", "deuxtroi", "s"}},
        {"abcdefghij klm", 10, {"abcdefghij", "klm"}},
        {"abcdefghij ", 10, {"abcdefghij"}},
        {" abcdefghijk", 10, {" abcdefghi", "jk"}},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(ChatPieces(c.text, c.width), c.pieces) << c.text;
}

// Hands the bytes to the reader in reads of the given size, the last one shorter if need be. The
// size must be above zero or the loop would not advance. The caller owns the reader, so it can ask
// for the fault afterwards.
std::vector<std::string> FedInPieces(const std::string& bytes, std::size_t piece, FrameReader& reader)
{
    std::vector<std::string> messages;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        const std::string part = bytes.substr(at, piece);
        reader.Feed(std::span(reinterpret_cast<const unsigned char*>(part.data()), part.size()), messages);
    }
    return messages;
}

TEST(DxpFraming, FindsTheSameMessagesHoweverTheReadsCutTheStream)
{
    // The last message has 127 bytes, the longest allowed. Framed, the four take 12 + 7 + 4 + 128
    // = 151 bytes, so the read of 128 bytes also ends in the middle of a message.
    const std::vector<std::string> sent = {"M0003322800", "CSalut", "E00", "C" + std::string(126, 'z')};
    std::string stream;
    for (const std::string& m : sent)
        stream += Framed(m);
    for (const std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{7}, std::size_t{128}, stream.size()}) {
        FrameReader reader;
        EXPECT_EQ(FedInPieces(stream, piece, reader), sent) << piece;
        EXPECT_EQ(reader.GetFault(), FrameReader::Fault::None);
    }
}

TEST(DxpFraming, RefusesAMessageWithoutItsEndAtItsHundredAndTwentyEighthByte)
{
    FrameReader reader;
    std::vector<std::string> messages;
    const std::string before = Framed("CAvant");
    reader.Feed(std::span(reinterpret_cast<const unsigned char*>(before.data()), before.size()), messages);
    const std::vector<unsigned char> megabyte(std::size_t{1} << 20, 'a');
    // Exactly the longest message, still without its end. This is not a fault yet, because the
    // next byte could be the end; one more ordinary byte makes it too long.
    reader.Feed(std::span(megabyte).first(kMaxMessageLength), messages);
    EXPECT_EQ(reader.GetFault(), FrameReader::Fault::None);
    reader.Feed(std::span(megabyte).subspan(kMaxMessageLength), messages);
    EXPECT_EQ(reader.GetFault(), FrameReader::Fault::TooLong);
    // A message completed before the fault stays delivered, and the unfinished one adds nothing.
    EXPECT_EQ(messages, std::vector<std::string>{"CAvant"});
    EXPECT_NE(reader.FaultText().find("plus de 127 caractères"), std::string::npos);

    // Nothing is read after the fault, not even a whole message.
    const std::string after = Framed("CAprès");
    reader.Feed(std::span(reinterpret_cast<const unsigned char*>(after.data()), after.size()), messages);
    EXPECT_EQ(messages.size(), 1u);
}

TEST(DxpFraming, RefusesAnEmptyMessageAndBytesAbove127)
{
    struct Case {
        std::string bytes;
        FrameReader::Fault fault;
        std::string_view text;
    };
    // 0xe9 is 233 and must be reported as that, not as a negative char. The last case has no end
    // byte: a bad byte is a fault as soon as it is read, without waiting for the message to
    // finish. The lengths are explicit because of the zero bytes.
    const Case kCases[] = {
        {std::string("E00\0\0", 5), FrameReader::Fault::Empty, "message vide"},
        {std::string("\0", 1), FrameReader::Fault::Empty, "message vide"},
        {std::string("E00\0C\xe9t\xe9\0", 9), FrameReader::Fault::BadByte, "octet 233"},
        {std::string("E00\0C\xff", 6), FrameReader::Fault::BadByte, "octet 255"},
    };
    for (const Case& c : kCases) {
        FrameReader reader;
        const std::vector<std::string> messages = FedInPieces(c.bytes, c.bytes.size(), reader);
        EXPECT_EQ(reader.GetFault(), c.fault);
        EXPECT_NE(reader.FaultText().find(c.text), std::string::npos) << reader.FaultText();
        // The E00 before the fault may be delivered, and the lone zero byte delivers nothing, so
        // one is the upper bound.
        EXPECT_LE(messages.size(), 1u);
    }
}

// Uses EXPECT because a gtest ASSERT cannot return from a function with a result. On a bad FEN the
// failure is recorded and an empty position keeps the caller running.
Position FromFen(std::string_view fen, Colour humanColour)
{
    const Parsed<Position> parsed = ParseFen(fen, humanColour);
    EXPECT_TRUE(parsed) << parsed.m_error;
    return parsed ? *parsed.m_value : Position{};
}

// Squares are numbered from White's side, whichever colour sits at the bottom.
TEST(DxpMoves, ResolveOnTheBoardOfEitherColour)
{
    for (const Colour human : {Colour::White, Colour::Black}) {
        const Position capture = FromFen("W:W28,32:B5,23", human); // 28x19 must take 23
        struct Case {
            Move move;
            bool legal;
        };
        // A capture is compulsory, so 32-27 is refused although the square is free. The captured
        // squares must be exactly those taken: none, a wrong one and the right one twice are all
        // refused. The seconds play no part in the match, as the case with 7 shows.
        const Case kCases[] = {
            {MoveWith(0, 28, 19, {23}), true},      {MoveWith(7, 28, 19, {23}), true},
            {MoveWith(0, 28, 19, {}), false},       {MoveWith(0, 28, 19, {22}), false},
            {MoveWith(0, 28, 19, {23, 23}), false}, {MoveWith(0, 32, 27, {}), false},
            {MoveWith(0, 19, 28, {23}), false},
        };
        for (const Case& c : kCases) {
            const Parsed<CMove> resolved = ResolveMove(c.move, capture);
            ASSERT_EQ(static_cast<bool>(resolved), c.legal) << Encode(c.move) << ' ' << LetterOf(human);
            if (!c.legal) {
                EXPECT_NE(resolved.m_error.find("n'est pas un coup permis"), std::string::npos);
                continue;
            }
            EXPECT_EQ(StandardNumber(resolved.m_value->From()), 28);
            EXPECT_EQ(StandardNumber(resolved.m_value->To()), 19);
            EXPECT_EQ(MoveOf(*resolved.m_value, 0), MoveWith(0, 28, 19, {23}));
        }
    }
}

// Both routes round the diamond take the same four men from 33 back to 33:
// the message cannot tell them apart, and need not, the board is the same.
TEST(DxpMoves, ARouteThatOnlyDiffersInItsLandingsIsTheSameMove)
{
    const Position diamond = FromFen("W:W33:B5,18,19,28,29", Colour::White);
    // From 33 a man can land on 22, 13 and 24 or on 24, 13 and 22, taking 28, 18, 19 and 29 one
    // way or the other. These are the two legal moves.
    ASSERT_EQ(ComputeLegalMoves(diamond).size(), 2u);
    // Neither list follows the order in which a route takes the men, so the captured squares are
    // compared without regard to order.
    for (const Move& move : {MoveWith(0, 33, 33, {18, 19, 28, 29}), MoveWith(0, 33, 33, {29, 28, 19, 18})}) {
        const Parsed<CMove> resolved = ResolveMove(move, diamond);
        ASSERT_TRUE(resolved) << resolved.m_error;
        Position after = diamond;
        PlayRecordedMove(after, *resolved.m_value);
        EXPECT_EQ(WriteFen(after), "B:W33:B5");
    }
    EXPECT_FALSE(ResolveMove(MoveWith(0, 33, 33, {18, 19, 28}), diamond));
    // Four squares as in the real capture, but 5 in place of 29: the squares themselves must
    // agree, not just their number.
    EXPECT_FALSE(ResolveMove(MoveWith(0, 33, 33, {18, 19, 28, 5}), diamond));
}

} // namespace
