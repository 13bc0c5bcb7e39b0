/*
 * Turns messages into their wire characters and back. Encode dispatches on the variant's
 * alternative and builds fixed-width fields, clamping or replacing what does not fit. Decode
 * checks the length and character range first, then picks a branch by the first character and
 * reads the fields in order through a FieldReader. That reader keeps its first error and makes the
 * later reads do nothing, so the decoders can run straight on and test once, in Result. The square
 * tables and field widths serve both directions, so a change to a field has to be made on both
 * sides.
 */
#include "messages.h"

#include "frame_reader.h"
#include "plain_text.h"

#include <algorithm>

namespace dxp {

namespace {

constexpr std::size_t kRequestLength = 43;           // up to the start field
constexpr std::size_t kRequestSetUpLength = 94;      // with the colour to move and 50 squares
constexpr std::size_t kMoveLength = 11;              // without the captured squares
// The two tables are paired by index: 1 pairs w with B, 4 pairs Z with M. Encoder searches the
// second and reads the first, DecodeRequest does the reverse, so both must keep the same length
// and order.
constexpr std::string_view kPositionCodes = "ewzWZ"; // on the wire, in this order
constexpr std::string_view kSquareCodes = "XBNDM";   // the same, in Velmor's codes

char WireColour(Colour colour) { return colour == Colour::Black ? 'Z' : 'W'; }

// Exactly `width` characters, padded with zeros. A value out of range is clamped so that it cannot
// widen the field and shift the ones after it: in width 3, 7 gives 007, 1200 gives 999 and -5
// gives 000.
std::string Digits(int value, int width)
{
    std::string text = std::to_string(std::clamp(value, 0, width == 2 ? 99 : width == 3 ? 999 : 9999));
    return std::string(static_cast<std::size_t>(width) - std::min<std::size_t>(text.size(), width), '0') + text;
}

// What goes on the wire from free text: plain characters only, cut to the
// field's width.
std::string Plain(std::string_view text, std::size_t width)
{
    // The conversion comes before the cut because one letter can become two, and because cutting
    // UTF-8 first could split a character.
    std::string plain = PlainText(text);
    plain.resize(std::min(plain.size(), width));
    return plain;
}

// Leading spaces go, and an empty or blank name becomes a question mark, since FieldReader::Name
// refuses a field that starts with a space. The padding on the right is what that method strips
// again.
std::string Name(std::string_view name)
{
    const std::size_t first = name.find_first_not_of(' ');
    std::string padded =
        Plain(first == std::string_view::npos ? std::string_view("?") : name.substr(first), kNameWidth);
    padded.resize(kNameWidth, ' ');
    return padded;
}

// One overload for each alternative of Message, starting with the letter on which Decode switches.
// An alternative added without an overload makes std::visit fail to compile.
struct Encoder {
    std::string operator()(const GameRequest& r) const
    {
        std::string text = "R" + Digits(r.m_version, 2) + Name(r.m_initiatorName) + WireColour(r.m_followerColour)
                           + Digits(r.m_minutes, 3) + Digits(r.m_moves, 3);
        if (!r.m_setUp)
            return text + 'A';
        text += 'B';
        text += WireColour(r.m_setUp->m_sideToMove);
        for (const char code : r.m_setUp->m_squares) {
            const std::size_t at = kSquareCodes.find(code);
            // A code outside kSquareCodes is written as e, the empty square, so the field keeps
            // one character per square.
            text += kPositionCodes[at == std::string_view::npos ? 0 : at];
        }
        return text;
    }
    std::string operator()(const GameAccept& a) const
    {
        // The enumerator's value is its wire digit, so NotThisGame goes out as 2. Renumbering the
        // enum would change the protocol.
        return "A" + Name(a.m_followerName) + static_cast<char>('0' + static_cast<int>(a.m_code));
    }
    std::string operator()(const Move& m) const
    {
        // The count precedes the squares because DecodeMove checks the remaining length against
        // it. Two captured squares give 11 + 4 = 15 characters.
        std::string text = "M" + Digits(m.m_seconds, 4) + Digits(m.m_from, 2) + Digits(m.m_to, 2)
                           + Digits(static_cast<int>(m.m_captured.size()), 2);
        for (const int square : m.m_captured)
            text += Digits(square, 2);
        return text;
    }
    std::string operator()(const GameEnd& e) const
    {
        return std::string("E") + static_cast<char>('0' + static_cast<int>(e.m_reason)) + (e.m_stopAll ? '1' : '0');
    }
    std::string operator()(const Chat& c) const
    {
        // Decode refuses a C with nothing after it, so an empty text goes out as one space. With
        // the letter, 126 characters of text just reach the limit of 127.
        return "C" + Plain(c.m_text.empty() ? " " : c.m_text, kMaxChatLength);
    }
    std::string operator()(const BackRequest& b) const
    {
        return "B" + Digits(b.m_moveNumber, 3) + WireColour(b.m_colour);
    }
    std::string operator()(const BackAccept& b) const
    {
        return std::string("K") + static_cast<char>('0' + static_cast<int>(b.m_code));
    }
};

// Reads the fields of one message left to right; the first wrong field
// stops it and says what it is and what it should have been.
class FieldReader {
public:
    // Keeps only a view, so the text must outlive the reader. It must not be empty either, as
    // reading starts at index 1 and Left subtracts that from the size.
    explicit FieldReader(std::string_view text) : m_text(text) {}

    [[nodiscard]] bool Failed() const { return !m_error.empty(); }
    [[nodiscard]] const std::string& Error() const { return m_error; }
    [[nodiscard]] std::size_t Left() const { return m_text.size() - m_pos; }

    void Skip(std::size_t count) { m_pos += count; }

    // `width` digits, from `min` to `max`.
    int Number(std::string_view field, std::size_t width, int min, int max)
    {
        const std::string_view digits = Take(field, width);
        if (Failed())
            return 0;
        int value = 0;
        for (const char c : digits) {
            // Signs and blanks are refused along with letters: +12 is an error in a field of width
            // 3.
            if (c < '0' || c > '9')
                return Fail(std::string(field) + ": " + std::to_string(width) + " chiffres attendus, pas « "
                            + std::string(digits) + " »");
            value = value * 10 + (c - '0');
        }
        // Both bounds are allowed values. The error shows them padded like the field itself, as in
        // 01 à 50 for a square.
        if (value < min || value > max)
            return Fail(std::string(field) + " « " + std::string(digits) + " » hors de " + Digits(min, int(width))
                        + " à " + Digits(max, int(width)));
        return value;
    }

    Colour SideColour(std::string_view field)
    {
        const std::string_view letter = Take(field, 1);
        if (Failed())
            return Colour::White;
        // Fail does not leave the method: a wrong letter comes back as White, and Result later
        // returns the error in place of the message.
        if (letter != "W" && letter != "Z")
            Fail(std::string(field) + ": W ou Z attendu, pas « " + std::string(letter) + " »");
        return letter == "Z" ? Colour::Black : Colour::White;
    }

    // One of `letters`, as its index.
    int Choice(std::string_view field, std::string_view letters)
    {
        const std::string_view letter = Take(field, 1);
        if (Failed())
            return 0;
        // Callers cast this index to an enum, so the order of `letters` must follow the
        // enumerators' values. A failure gives 0, which is a valid index too, so only Failed tells
        // them apart.
        const std::size_t at = letters.find(letter);
        if (at == std::string_view::npos)
            return Fail(std::string(field) + ": un de « " + std::string(letters) + " » attendu, pas « "
                        + std::string(letter) + " »");
        return static_cast<int>(at);
    }

    std::string Name(std::string_view field)
    {
        const std::string_view name = Take(field, kNameWidth);
        if (Failed())
            return {};
        // Refusing a leading space also guarantees that the search from the end finds a character.
        // Spaces inside the name stay.
        if (name.front() == ' ') {
            Fail(std::string(field) + " commence par une espace");
            return {};
        }
        return std::string(name.substr(0, name.find_last_not_of(' ') + 1));
    }

    std::string_view Take(std::string_view field, std::size_t width)
    {
        if (Failed())
            return {};
        // A short message consumes nothing and names the missing field. The empty view returned
        // here and after an earlier failure keeps loops over the result from running.
        if (Left() < width) {
            Fail(std::string(field) + " manque ou est trop court (" + std::to_string(width) + " caractères)");
            return {};
        }
        const std::string_view part = m_text.substr(m_pos, width);
        m_pos += width;
        return part;
    }

    // The message must end here.
    void End(std::string_view message)
    {
        // After a failure the rest is merely unread, so its length says nothing.
        if (!Failed() && Left() != 0)
            Fail(std::string(message) + " trop long de " + std::to_string(Left()) + " caractère(s)");
    }

    int Fail(std::string error)
    {
        // Later errors are dropped, as they would only follow from the first. The 0 lets Number
        // and Choice return this call directly.
        if (m_error.empty())
            m_error = std::move(error);
        return 0;
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 1; // past the header
    std::string m_error;
};

Parsed<Message> Result(const FieldReader& reader, Message message)
{
    if (reader.Failed())
        return Parsed<Message>::Failure(reader.Error());
    return Parsed<Message>{std::move(message), {}};
}

Parsed<Message> DecodeRequest(FieldReader& in)
{
    GameRequest r;
    r.m_version = in.Number("version", 2, 0, 99);
    // A success with only the version filled in: the other fields keep their defaults, and End is
    // not called, so whatever follows the version is accepted.
    if (!in.Failed() && r.m_version != 1)
        return Result(in, r);
    r.m_initiatorName = in.Name("nom de l'initiateur");
    r.m_followerColour = in.SideColour("couleur du suiveur");
    r.m_minutes = in.Number("temps de réflexion", 3, 0, 999);
    r.m_moves = in.Number("nombre de coups", 3, 0, 999);
    if (in.Choice("position de départ", "AB") == 1 && !in.Failed()) {
        SetUp setUp;
        setUp.m_sideToMove = in.SideColour("couleur au trait");
        const std::string_view squares = in.Take("position", kSquareCount);
        // Take gives either nothing or kSquareCount characters, so i stays inside m_squares. Index
        // 0 is square 1, hence the i + 1 in the error.
        for (std::size_t i = 0; i < squares.size() && !in.Failed(); ++i) {
            const std::size_t at = kPositionCodes.find(squares[i]);
            if (at == std::string_view::npos)
                in.Fail("position, case " + std::to_string(i + 1) + ": e, w, z, W ou Z attendu, pas « "
                        + std::string(1, squares[i]) + " »");
            else
                setUp.m_squares[i] = kSquareCodes[at];
        }
        r.m_setUp = setUp;
    }
    in.End("GAMEREQ");
    return Result(in, r);
}

Parsed<Message> DecodeMove(FieldReader& in)
{
    Move m;
    m.m_seconds = in.Number("temps du coup", 4, 0, 9999);
    m.m_from = in.Number("case de départ", 2, 1, kSquareCount);
    m.m_to = in.Number("case d'arrivée", 2, 1, kSquareCount);
    const int count = in.Number("nombre de pièces prises", 2, 0, kMaxCapturedSquares);
    // Checked before the squares are read, so that a wrong count is reported as such and not as a
    // missing square. A count of 03 needs exactly 6 characters left.
    if (!in.Failed() && in.Left() != 2 * static_cast<std::size_t>(count))
        in.Fail(std::to_string(count) + " pièce(s) prise(s) annoncée(s) mais " + std::to_string(in.Left())
                + " caractère(s) de cases prises au lieu de " + std::to_string(2 * count));
    // The range check on the count keeps this within the capacity m_captured is declared with.
    for (int i = 0; i < count && !in.Failed(); ++i)
        m.m_captured.push_back(in.Number("case prise", 2, 1, kSquareCount));
    in.End("MOVE");
    return Result(in, m);
}

} // namespace

std::string Encode(const Message& message) { return std::visit(Encoder{}, message); }

Parsed<Message> Decode(std::string_view text)
{
    // The lower bound also makes text.front() and the reader's start at index 1 valid.
    if (text.empty() || text.size() > kMaxMessageLength)
        return Parsed<Message>::Failure("longueur de " + std::to_string(text.size()) + " hors de 1 à 127");
    // Where char is signed, byte 233 is negative and would pass a plain comparison with 127, hence
    // the cast.
    if (const auto bad = std::find_if(text.begin(), text.end(),
                                      [](char c) { return c == 0 || static_cast<unsigned char>(c) > 127; });
        bad != text.end())
        return Parsed<Message>::Failure("caractère " + std::to_string(static_cast<unsigned char>(*bad))
                                        + " hors de 1 à 127");
    FieldReader in(text);
    switch (text.front()) {
    case 'R': return DecodeRequest(in);
    case 'A': {
        GameAccept a;
        a.m_followerName = in.Name("nom du suiveur");
        // A failed Choice gives 0, which is Accepted, but Result then returns the error and not
        // this message.
        a.m_code = static_cast<AcceptCode>(in.Choice("code d'acceptation", "0123"));
        in.End("GAMEACC");
        return Result(in, a);
    }
    case 'M': return DecodeMove(in);
    case 'E': {
        GameEnd e;
        e.m_reason = static_cast<EndReason>(in.Choice("raison de fin", "0123"));
        e.m_stopAll = in.Choice("code d'arrêt", "01") == 1;
        in.End("GAMEEND");
        return Result(in, e);
    }
    case 'C':
        // Chat bypasses the reader: its text runs to the end of the message and is kept as it
        // came, spaces included.
        if (text.size() < 2)
            return Parsed<Message>::Failure("CHAT sans texte");
        return Parsed<Message>{Chat{std::string(text.substr(1))}, {}};
    case 'B': {
        BackRequest b;
        b.m_moveNumber = in.Number("numéro du coup", 3, 1, 999);
        b.m_colour = in.SideColour("couleur au trait");
        in.End("BACKREQ");
        return Result(in, b);
    }
    case 'K': {
        BackAccept b;
        b.m_code = static_cast<BackCode>(in.Choice("code de reprise", "012"));
        in.End("BACKACC");
        return Result(in, b);
    }
    default: break;
    }
    return Parsed<Message>::Failure("type de message « " + std::string(1, text.front()) + " » inconnu");
}

} // namespace dxp
