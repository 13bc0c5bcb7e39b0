/*
 * Converts between a Position, a SavedGame record and the text of a game file, and reads or writes
 * that file. Saving passes the board through WindowBoard with the human colour, and PositionOf
 * makes the same call to get the position's own frame back. ParseGameFile pulls the fields through
 * a Reader in file order: board rows, colour letter, level, two option letters, two tray lines. A
 * field that fails ends the parse with nullopt, and the piece counts are checked once the record
 * is filled.
 */
#include "saved_game.h"

#include "rules/half_turn.h"
#include "rules/level.h"

#include <algorithm>
#include <iterator>

namespace {

// A game starts with 20 men a side and never gains a piece: each colour's
// pieces on the board and in its tray number 20 at most.
constexpr std::ptrdiff_t kPiecesPerColour = 20;

// A fixed set, so parsing does not depend on the locale, and a negative char can be passed, which
// std::isspace does not allow.
constexpr bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// A cursor over the file's bytes that reads the way the file was written:
// white space skipped before each field.
class Reader {
public:
    // Keeps a view, not a copy: the bytes must outlive the reader and the views that Word and Line
    // return.
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}

    void SkipSpace()
    {
        while (m_pos < m_bytes.size() && IsSpace(m_bytes[m_pos]))
            ++m_pos;
    }
    // The result is empty only at the end of the input, which is how a missing field shows.
    std::string_view Word()
    {
        SkipSpace();
        const std::size_t start = m_pos;
        while (m_pos < m_bytes.size() && !IsSpace(m_bytes[m_pos]))
            ++m_pos;
        return m_bytes.substr(start, m_pos - start);
    }
    // Takes one character, not a word, and leaves the cursor right after it, still on the same
    // line.
    std::optional<char> Char()
    {
        SkipSpace();
        if (m_pos >= m_bytes.size())
            return std::nullopt;
        return m_bytes[m_pos++];
    }
    // Stops at the first character that is not a digit and leaves it for the next read.
    std::optional<long> Integer()
    {
        SkipSpace();
        bool negative = false;
        if (m_pos < m_bytes.size() && (m_bytes[m_pos] == '+' || m_bytes[m_pos] == '-'))
            negative = m_bytes[m_pos++] == '-';
        long value = 0;
        std::size_t digits = 0;
        while (m_pos < m_bytes.size() && m_bytes[m_pos] >= '0' && m_bytes[m_pos] <= '9') {
            value = value * 10 + (m_bytes[m_pos++] - '0');
            if (++digits > 9)
                return std::nullopt; // far outside any level; avoids overflow
        }
        // A lone sign, a letter or the end of the input is a failure, not a zero.
        if (digits == 0)
            return std::nullopt;
        return negative ? -value : value;
    }
    void SkipLine()
    {
        while (m_pos < m_bytes.size() && m_bytes[m_pos] != '\n')
            ++m_pos;
        if (m_pos < m_bytes.size())
            ++m_pos;
    }
    // The rest of the current line, without its CR LF or lone LF.
    std::string_view Line()
    {
        const std::size_t start = m_pos;
        while (m_pos < m_bytes.size() && m_bytes[m_pos] != '\n')
            ++m_pos;
        std::string_view line = m_bytes.substr(start, m_pos - start);
        // Without a final LF the cursor stays at the end, and a further call returns an empty
        // line.
        if (m_pos < m_bytes.size())
            ++m_pos;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        return line;
    }

private:
    std::string_view m_bytes;
    std::size_t m_pos = 0;
};

bool IsSquareCode(char c) { return c == '_' || c == 'X' || IsPieceCode(c); }

// Writes squares as it checks them, so a refused row can leave the board partly filled; the caller
// then drops the whole game.
bool ReadRow(std::string_view word, int row, Board& board)
{
    if (word.size() != kBoardSize)
        return false;
    for (int c = 0; c < kBoardSize; ++c) {
        const char code = word[c];
        // '_' belongs on light squares and nowhere else. The two sides are equal in the wrong
        // cases: both true for '_' on a dark square, both false for another code on a light one.
        if (!IsSquareCode(code) || ((code == '_') == IsDarkSquare(row, c)))
            return false;
        board[row * kBoardSize + c] = code;
    }
    return true;
}

// A tray holds the pieces of one colour: the top one the local player's,
// the bottom one the opponent's.
std::optional<Tray> ReadTray(std::string_view line, Colour colour)
{
    // An empty line passes and gives an empty tray.
    for (const char c : line)
        if (ColourOfCode(c) != colour)
            return std::nullopt;
    return Tray(line);
}

bool HoldsPossiblePieces(const SavedGame& game)
{
    for (const Colour colour : {Colour::White, Colour::Black}) {
        const Tray& taken = colour == game.m_humanColour ? game.m_topTray : game.m_bottomTray;
        const auto onBoard =
            std::ranges::count_if(game.m_board, [colour](char code) { return ColourOfCode(code) == colour; });
        // With 12 white pieces on the board and 9 in White's tray, 21 exceeds 20 and the game is
        // refused. A smaller total passes.
        if (onBoard + std::ssize(taken) > kPiecesPerColour)
            return false;
    }
    return true;
}

} // namespace

SavedGame SavedGameOf(const Position& position, int level, char aggressive, char defensive)
{
    // The record has no field for the side to move, so a position saved on the opponent's turn
    // comes back with the local player to move.
    return SavedGame{WindowBoard(position.Squares(), position.HumanColour()),
                     position.HumanColour(),
                     level,
                     aggressive,
                     defensive,
                     position.TopTray(),
                     position.BottomTray()};
}

SavedGame SavedGameOf(const Position& position, Colour localColour, int level, char aggressive, char defensive)
{
    return SavedGameOf(localColour == position.HumanColour() ? position : SeenByOpponent(position), level, aggressive,
                       defensive);
}

Position PositionOf(const SavedGame& game)
{
    // The file's bottom tray holds what the local player took, its top tray what the opponent took.
    const bool localIsWhite = game.m_humanColour == Colour::White;
    // The tray of what White took is passed first, then Black's. With a black local player White
    // is the opponent, so the top tray goes first.
    return Position::FromBoard(WindowBoard(game.m_board, game.m_humanColour), game.m_humanColour, game.m_humanColour,
                               localIsWhite ? game.m_bottomTray : game.m_topTray,
                               localIsWhite ? game.m_topTray : game.m_bottomTray);
}

CMove MoveOnFileBoard(const CMove& move, Colour localColour) { return WindowMove(move, localColour); }

std::string WriteGameFile(const SavedGame& game)
{
    std::string text;
    for (int r = 0; r < kBoardSize; ++r) {
        // Appended by pointer and length, since the rows follow one another in the board without
        // terminators.
        text.append(game.m_board.data() + r * kBoardSize, kBoardSize);
        text += "\r\n";
    }
    text += LetterOf(game.m_humanColour);
    text += "\r\n";
    text += std::to_string(game.m_level);
    text += "\r\n";
    text += game.m_aggressive;
    text += "\r\n";
    text += game.m_defensive;
    text += "\r\n";
    text += game.m_topTray;
    text += "\r\n";
    text += game.m_bottomTray;
    return text;
}

std::optional<SavedGame> ParseGameFile(std::string_view bytes)
{
    Reader in(bytes);
    SavedGame game;
    for (int r = 0; r < kBoardSize; ++r) {
        const std::string_view word = in.Word();
        // Emptiness is tested first because front() on an empty view is undefined.
        if (word.empty() || (r == 0 && word.front() != '_') || !ReadRow(word, r, game.m_board))
            return std::nullopt;
    }
    const auto letter = in.Char();
    const std::optional<Colour> colour = letter ? ColourOfLetter(*letter) : std::nullopt;
    if (!colour)
        return std::nullopt;
    const auto level = in.Integer();
    if (!level || *level < kMinLevel || *level > kMaxLevel)
        return std::nullopt;
    const auto aggressive = in.Char();
    if (!aggressive || (*aggressive != 'a' && *aggressive != 'n'))
        return std::nullopt;
    const auto defensive = in.Char();
    if (!defensive || (*defensive != 'd' && *defensive != 'n'))
        return std::nullopt;
    // The cursor still stands just after the defensive letter. Without this step the first Line
    // would return the empty rest of that line as the top tray, and the real top tray would be
    // taken for the bottom one.
    in.SkipLine();
    // Line is used rather than Word because an empty tray is an empty line, which skipping white
    // space would swallow.
    const auto top = ReadTray(in.Line(), *colour);
    const auto bottom = ReadTray(in.Line(), Opposite(*colour));
    if (!top || !bottom)
        return std::nullopt;

    game.m_humanColour = *colour;
    game.m_level = static_cast<int>(*level);
    game.m_aggressive = *aggressive;
    game.m_defensive = *defensive;
    game.m_topTray = *top;
    game.m_bottomTray = *bottom;
    // Needs the colour, the board and both trays in place, so it follows the assignments.
    if (!HoldsPossiblePieces(game))
        return std::nullopt;
    return game;
}

std::optional<SavedGame> ReadGameFile(const std::string& path)
{
    const Parsed<std::string> bytes = ReadWholeFile(path);
    if (!bytes)
        return std::nullopt;
    return ParseGameFile(*bytes.m_value);
}

FileOutcome SaveGameFile(const std::string& path, const SavedGame& game)
{
    return WriteWholeFile(path, WriteGameFile(game));
}
