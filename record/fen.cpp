/*
 * Turns a position into FEN text and back. Writing puts the side to move first, then each colour's
 * squares in rising number order. Reading cuts the text at its colons, takes the side to move from
 * the first section and lets the colour lists fill one shared board, which becomes a Position only
 * once both colours have been read without error. Inside PlacePieces an empty string means
 * success; any other string is the French sentence handed to the caller.
 */
#include "fen.h"

#include "rules/half_turn.h"
#include "standard_notation.h"

#include <charconv>
#include <vector>

namespace {

// The message in PlacePieces spells this number out, so the two must change together.
constexpr int kMaxPiecesPerSide = 20;

std::string ColourList(const Position& position, Colour colour)
{
    std::string text(1, colour == Colour::White ? 'W' : 'B');
    bool first = true;
    for (int n = kFirstSquareNumber; n <= kLastSquareNumber; ++n) {
        const char code = position.Squares()[SquareOfNumber(n).Index()];
        if (ColourOfCode(code) != colour)
            continue;
        if (!first)
            text += ',';
        first = false;
        if (code == KingCode(colour))
            text += 'K';
        text += std::to_string(n);
    }
    return text;
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    // Empty parts are kept, so even an empty text gives one part; ParseFen relies on that when it
    // takes the front unchecked.
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

std::string_view Trimmed(std::string_view text)
{
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<int> SquareNumber(std::string_view text)
{
    int number = 0;
    // The number must fill the whole text and lie on the board: "3x", "31 ", "", "0" and "51" are
    // all refused.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec != std::errc() || end != text.data() + text.size() || number < kFirstSquareNumber
        || number > kLastSquareNumber)
        return std::nullopt;
    return number;
}

// Puts one colour's pieces on the board; the error, if any.
std::string PlacePieces(std::string_view list, Colour colour, Board& board)
{
    int count = 0;
    for (std::string_view item : Split(list, ',')) {
        item = Trimmed(item);
        if (item.empty())
            continue;
        const bool king = item.front() == 'K' || item.front() == 'k';
        if (king)
            item.remove_prefix(1);
        const std::size_t dash = item.find('-');
        const auto first = SquareNumber(item.substr(0, dash));
        // Without a dash the item is a range of one square. "31-33" fills three squares, and a K
        // before a range makes a king on each of them.
        const auto last = dash == std::string_view::npos ? first : SquareNumber(item.substr(dash + 1));
        if (!first || !last || *last < *first)
            return "FEN invalide: \"" + std::string(item) + "\" n'est pas une case de 1 à 50";
        for (int n = *first; n <= *last; ++n) {
            char& square = board[SquareOfNumber(n).Index()];
            // 'X' is a playing square with nothing on it. Both colours fill the same board, so a
            // square given once to White and once to Black is refused here too.
            if (square != 'X')
                return "FEN invalide: la case " + std::to_string(n) + " est donnée deux fois";
            square = king ? KingCode(colour) : ManCode(colour);
            ++count;
        }
    }
    if (count > kMaxPiecesPerSide)
        return std::string("FEN invalide: plus de 20 pièces ") + (colour == Colour::White ? "blanches" : "noires");
    return {};
}

} // namespace

std::string WriteFen(const Position& position)
{
    return std::string(1, position.SideToMove() == Colour::White ? 'W' : 'B') + ':'
           + ColourList(position, Colour::White) + ':' + ColourList(position, Colour::Black);
}

Parsed<Position> ParseFen(std::string_view text, Colour humanColour)
{
    text = Trimmed(text);
    // Only one full stop is dropped, and only at the very end, so that it does not stick to the
    // last square number.
    if (!text.empty() && text.back() == '.')
        text.remove_suffix(1);
    const std::vector<std::string_view> sections = Split(text, ':');
    const std::string_view side = Trimmed(sections.front());
    if (side != "W" && side != "B")
        return Parsed<Position>::Failure("FEN invalide: elle commence par W ou B, le camp qui a le trait");

    Board board = EmptyPatternBoard();
    bool seen[2] = {false, false};
    for (std::size_t i = 1; i < sections.size(); ++i) {
        const std::string_view section = Trimmed(sections[i]);
        // This must come before the colour check below, which would refuse these sections.
        if (!section.empty() && (section.front() == 'H' || section.front() == 'F'))
            continue;
        if (section.empty() || (section.front() != 'W' && section.front() != 'B'))
            return Parsed<Position>::Failure("FEN invalide: \"" + std::string(section)
                                             + "\" ne commence pas par W ou B");
        const Colour colour = section.front() == 'W' ? Colour::White : Colour::Black;
        bool& listed = seen[colour == Colour::White ? 0 : 1];
        if (listed)
            return Parsed<Position>::Failure("FEN invalide: les pièces d'une couleur y sont données deux fois");
        listed = true;
        if (std::string error = PlacePieces(section.substr(1), colour, board); !error.empty())
            return Parsed<Position>::Failure(error);
    }
    // A colour without pieces still needs its section: "W:W31:B" is accepted, "W:W31" is not.
    if (!seen[0] || !seen[1])
        return Parsed<Position>::Failure("FEN invalide: il faut la liste des blancs (W) et celle des noirs (B)");
    const Colour sideToMove = side == "W" ? Colour::White : Colour::Black;
    return Parsed<Position>{Position::FromBoard(board, sideToMove, humanColour), {}};
}
