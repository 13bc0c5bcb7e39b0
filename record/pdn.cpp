/*
 * Writes a game as PDN text, reads one back, and lists its moves in numbered columns. Reading runs
 * in two stages: PdnScanner cuts the text into tags, words and comments, which ReadPdn gathers,
 * then the move words are resolved one by one against the legal moves of a position played forward
 * alongside the record. Tags, comments, marks and the result are attached after the moves, since
 * appending a move clears the stated result. Writing goes the other way, from the record's own
 * move texts through MoveTextLines, which wraps them.
 */
#include "pdn.h"

#include "fen.h"
#include "standard_notation.h"

#include <cctype>
#include <map>
#include <optional>
#include <utility>

namespace {

constexpr std::size_t kLineWidth = 79;
// The scanner's words are compared with these whole, so a move such as "32-28" is never taken for
// a result. "*" stands for a game without a result.
constexpr std::string_view kResults[] = {"2-0", "0-2", "1-1", "0-0", "1-0", "0-1", "1/2-1/2", "*"};

bool StartsFromInitialPosition(const Position& start)
{
    Position initial = Position::Initial(start.HumanColour());
    // ReadPdn starts from the initial position when there is no FEN tag, so WritePdn may leave the
    // tag out only when this holds. White must have the move as well.
    return start.Squares() == initial.Squares() && start.SideToMove() == Colour::White;
}

std::string Tag(std::string_view name, std::string_view value)
{
    std::string escaped;
    for (const char c : value) {
        // Quotes and backslashes get a backslash before them, which ReadTag takes off again.
        if (c == '"' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return "[" + std::string(name) + " \"" + escaped + "\"]\n";
}

// The cast matters: std::isspace is undefined for negative values, which accented bytes give where
// char is signed.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::vector<std::string> Words(std::string_view text)
{
    std::vector<std::string> words;
    for (std::size_t i = 0; i < text.size();) {
        if (IsSpace(text[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && !IsSpace(text[i]))
            ++i;
        words.emplace_back(text.substr(start, i - start));
    }
    return words;
}

// A comment's line breaks are the layout of the file it came from.
std::string CommentText(std::string_view raw)
{
    std::string text;
    for (const std::string& word : Words(raw))
        text += (text.empty() ? "" : " ") + word;
    return text;
}

// Move text in lines of at most kLineWidth characters.
class MoveTextLines {
public:
    void Add(const std::string& token)
    {
        // The 1 is the joining space: a line of 73 characters still takes a token of 5, making 79,
        // but not one of 6. A token longer than the limit gets a line to itself, since an empty
        // line is never broken.
        if (!m_line.empty() && m_line.size() + 1 + token.size() > kLineWidth) {
            m_text += m_line + '\n';
            m_line.clear();
        }
        m_line += (m_line.empty() ? "" : " ") + token;
    }
    // A comment's words go where they fit, the braces on the first and last.
    void AddComment(std::string_view comment)
    {
        // The comment must hold at least one word, because the first and last are used unchecked.
        // With a single word both braces go on it: "{bon}".
        std::vector<std::string> words = Words(comment);
        words.front().insert(0, 1, '{');
        words.back() += '}';
        for (const std::string& word : words)
            Add(word);
    }
    std::string Text() const { return m_text + m_line + '\n'; }

private:
    std::string m_text;
    std::string m_line;
};

// A cursor over PDN text that hands out tags and move-text words and passes
// over everything PDN lets a game carry besides its moves.
class PdnScanner {
public:
    explicit PdnScanner(std::string_view text) : m_text(text) {}

    enum class Kind { End, Tag, Word, Comment, Error };
    struct Token {
        Kind m_kind = Kind::End;
        std::string m_name;  // tag name
        std::string m_value; // tag value, the word, the comment, or the error
    };

    Token Next()
    {
        // Skipped matter loops round to the next character, while anything the reader needs
        // returns from inside the loop.
        while (true) {
            SkipSpace();
            if (m_pos >= m_text.size())
                return {};
            const char c = m_text[m_pos];
            // A percent sign hides its line only in the first column; elsewhere it is part of a
            // word.
            if (c == '%' && AtLineStart()) {
                SkipPast('\n');
            } else if (c == ';') {
                SkipPast('\n');
            } else if (c == '{') {
                const std::size_t start = m_pos + 1;
                if (!SkipPast('}'))
                    return Error("un commentaire { n'est pas fermé");
                // SkipPast has left m_pos one past the closing brace, hence the 1 taken off to
                // leave the brace out of the comment.
                return {Kind::Comment, {}, CommentText(m_text.substr(start, m_pos - 1 - start))};
            } else if (c == '(') {
                if (!SkipVariation())
                    return Error("une variante ( n'est pas fermée");
            } else if (c == '[') {
                return ReadTag();
            } else {
                return ReadWord();
            }
        }
    }

private:
    static Token Error(std::string what) { return {Kind::Error, {}, std::move(what)}; }

    bool AtLineStart() const { return m_pos == 0 || m_text[m_pos - 1] == '\n'; }

    void SkipSpace()
    {
        while (m_pos < m_text.size() && IsSpace(m_text[m_pos]))
            ++m_pos;
    }

    bool SkipPast(char end)
    {
        const std::size_t found = m_text.find(end, m_pos);
        // When the character is not found the scanner moves to the end of the text, so the next
        // token is End. A ';' comment on the last line therefore needs no line break.
        m_pos = found == std::string_view::npos ? m_text.size() : found + 1;
        return found != std::string_view::npos;
    }

    // Variations nest, and may hold comments with parentheses in them.
    bool SkipVariation()
    {
        int depth = 0;
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos++];
            if (c == '{') {
                // Comments are jumped whole, so a parenthesis inside one does not disturb the
                // depth.
                if (!SkipPast('}'))
                    return false;
            } else if (c == '(') {
                ++depth;
            } else if (c == ')' && --depth == 0) {
                // The first '(' is counted by this same loop, so the depth returns to 0 only at
                // its own partner: "(a (b) c)" goes 1, 2, 1, 0.
                return true;
            }
        }
        return false;
    }

    Token ReadTag()
    {
        ++m_pos;
        SkipSpace();
        Token tag{Kind::Tag, {}, {}};
        // The name also stops at a quote or a bracket, so [Event"x"] is read without the space,
        // and [Event] reaches the error about its missing value.
        while (m_pos < m_text.size() && !IsSpace(m_text[m_pos]) && m_text[m_pos] != '"' && m_text[m_pos] != ']')
            tag.m_name += m_text[m_pos++];
        SkipSpace();
        if (m_pos >= m_text.size() || m_text[m_pos] != '"')
            return Error("le tag [" + tag.m_name + "] n'a pas de valeur entre guillemets");
        ++m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] != '"') {
            // The backslash is dropped and the character after it taken as it is, so an escaped
            // quote does not end the value.
            if (m_text[m_pos] == '\\' && m_pos + 1 < m_text.size())
                ++m_pos;
            tag.m_value += m_text[m_pos++];
        }
        if (m_pos >= m_text.size())
            return Error("la valeur du tag [" + tag.m_name + "] n'est pas fermée");
        ++m_pos;
        SkipSpace();
        if (m_pos >= m_text.size() || m_text[m_pos] != ']')
            return Error("le tag [" + tag.m_name + "] n'est pas fermé par ]");
        ++m_pos;
        return tag;
    }

    Token ReadWord()
    {
        Token word{Kind::Word, {}, {}};
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos];
            // A word ends where a comment, variation or tag begins, even without a space:
            // "32-28{bon}" gives the move, then the comment.
            if (IsSpace(c) || c == '{' || c == '(' || c == '[' || c == ';' || c == ')')
                break;
            word.m_value += c;
            ++m_pos;
        }
        // Without this step the scanner would stay on the ')' and hand out empty words for ever.
        // ReadPdn finds neither move nor mark in the empty word and passes on.
        if (word.m_value.empty()) // a stray ')'
            ++m_pos;
        return word;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

std::string MoveName(std::size_t ply, Colour startSide)
{
    // Counts half moves as if White had begun. With Black to start, ply 0 becomes half 1, "coup 1
    // des noirs", and ply 1 becomes half 2, "coup 2 des blancs".
    const std::size_t half = ply + (startSide == Colour::Black ? 1 : 0);
    return "coup " + std::to_string(half / 2 + 1) + (half % 2 == 0 ? " des blancs" : " des noirs");
}

std::optional<std::string> CheckGameType(const std::string& value)
{
    std::size_t digits = 0;
    while (digits < value.size() && IsDigit(value[digits]))
        ++digits;
    // Only the leading digits count, so "20,W" passes while "200" and an empty value are refused.
    if (value.substr(0, digits) == "20")
        return std::nullopt;
    return "GameType \"" + value + "\": ce n'est pas une partie de dames internationales (GameType 20)";
}

// Some editors put it before a UTF-8 text.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A text file holds no control byte other than white space.
std::optional<std::size_t> FirstControlByte(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Bytes from 0x80 up are let through, so names and comments may hold accented letters in
        // any encoding.
        if ((byte < 0x20 && !IsSpace(text[i])) || byte == 0x7F)
            return i;
    }
    return std::nullopt;
}

std::string HexByte(char c)
{
    constexpr char kDigits[] = "0123456789ABCDEF";
    const auto byte = static_cast<unsigned char>(c);
    return std::string("0x") + kDigits[byte >> 4] + kDigits[byte & 0xF];
}

// A move is written in ASCII: any other byte is shown as '?', so that a
// message never echoes what the screen cannot show.
std::string Printable(std::string word)
{
    for (char& c : word)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E)
            c = '?';
    return word;
}

// Reading and writing back share this table: a tag listed here is kept in the record and finds its
// PdnTags field again. Result, GameType and FEN are handled apart, and ReadPdn does not keep other
// tags.
constexpr std::pair<std::string_view, std::string PdnTags::*> kNamingTags[] = {
    {"Event", &PdnTags::m_event}, {"Site", &PdnTags::m_site},   {"Date", &PdnTags::m_date},
    {"Round", &PdnTags::m_round}, {"White", &PdnTags::m_white}, {"Black", &PdnTags::m_black},
};

// The Result tag, or the word that ends the moves when the tag says nothing.
std::string StatedResult(const std::map<std::string, std::string>& tags, const std::string& terminator)
{
    const auto tag = tags.find("Result");
    // A "*" in the tag gives way to the word after the moves, so a game tagged "*" but ended by
    // "2-0" counts as "2-0". An unknown text in the tag is passed over in the same way.
    if (tag != tags.end() && IsPdnResult(tag->second) && tag->second != "*")
        return tag->second;
    return terminator == "*" ? std::string() : terminator;
}

void KeepWhatTheFileSaid(GameRecord& record, const std::map<std::string, std::string>& tags,
                         const std::string& terminator, std::vector<std::pair<std::size_t, std::string>> comments)
{
    for (const auto& naming : kNamingTags)
        if (const auto tag = tags.find(std::string(naming.first)); tag != tags.end())
            record.SetTag(tag->first, tag->second);
    record.SetStatedResult(StatedResult(tags, terminator));
    for (auto& [plies, comment] : comments)
        record.AddComment(plies, std::move(comment));
}

} // namespace

PdnMoveWord SplitMoveWord(std::string_view word)
{
    // Indexed by the digit itself: $1 gives "!" and $6 gives "?!". The empty first entry keeps the
    // numbers aligned.
    constexpr std::string_view kGlyphMarks[] = {"", "!", "?", "!!", "??", "!?", "?!"};
    PdnMoveWord split;
    if (!word.empty() && word.front() == '$') {
        const std::string_view number = word.substr(1);
        // Other glyph numbers give neither move nor mark, so ReadPdn passes over them.
        if (number.size() == 1 && number[0] >= '1' && number[0] <= '6')
            split.m_mark = kGlyphMarks[number[0] - '0'];
        return split;
    }
    std::size_t digits = 0;
    while (digits < word.size() && IsDigit(word[digits]))
        ++digits;
    // Digits are a move number only when a dot follows, which leaves "32-28" whole. "12.32-28!"
    // becomes "32-28" with "!", and "1..." alone becomes an empty move.
    if (digits > 0 && digits < word.size() && word[digits] == '.') {
        std::size_t dots = digits;
        while (dots < word.size() && word[dots] == '.')
            ++dots;
        word.remove_prefix(dots);
    }
    std::size_t end = word.size();
    while (end > 0 && (word[end - 1] == '!' || word[end - 1] == '?'))
        --end;
    split.m_move = std::string(word.substr(0, end));
    split.m_mark = std::string(word.substr(end));
    return split;
}

bool IsPdnResult(std::string_view word)
{
    for (const std::string_view result : kResults)
        if (word == result)
            return true;
    return false;
}

PdnTags TagsOf(const GameRecord& record, PdnTags fallback)
{
    // The record's tags win and the fallback fills the gaps. m_result stays the fallback's, as it
    // is not in the table.
    for (const auto& [name, field] : kNamingTags)
        if (const auto tag = record.Tags().find(std::string(name)); tag != record.Tags().end())
            fallback.*field = tag->second;
    return fallback;
}

std::string ResultOf(const GameRecord& record)
{
    const Position end = record.FinalPosition();
    // The board comes first: a side that cannot move has lost, whatever result the file stated.
    // The stated result counts only while moves remain.
    if (!ComputeLegalMoves(end).empty())
        return record.StatedResult().empty() ? "*" : record.StatedResult();
    return end.SideToMove() == Colour::White ? "0-2" : "2-0";
}

std::string_view ResultInWords(std::string_view result)
{
    constexpr std::pair<std::string_view, std::string_view> kWords[] = {
        {"2-0", "les blancs ont gagné"},       {"1-0", "les blancs ont gagné"}, {"0-2", "les noirs ont gagné"},
        {"0-1", "les noirs ont gagné"},        {"1-1", "partie nulle"},         {"1/2-1/2", "partie nulle"},
        {"0-0", "perdue pour les deux camps"},
    };
    for (const auto& [written, words] : kWords)
        if (written == result)
            return words;
    // "*" and unknown texts have no words, so the caller gets an empty view.
    return {};
}

std::string WritePdn(const GameRecord& record, const PdnTags& tags)
{
    // A result given by the caller goes before the one worked out from the record, and the same
    // text serves for the tag and the end of the moves.
    const std::string result = tags.m_result.empty() ? ResultOf(record) : tags.m_result;
    const Position& start = record.StartPosition();
    std::string text = Tag("Event", tags.m_event) + Tag("Site", tags.m_site) + Tag("Date", tags.m_date)
                       + Tag("Round", tags.m_round) + Tag("White", tags.m_white) + Tag("Black", tags.m_black)
                       + Tag("Result", result) + Tag("GameType", "20");
    if (!StartsFromInitialPosition(start))
        text += Tag("FEN", WriteFen(start));
    text += '\n';

    MoveTextLines lines;
    const auto addComments = [&](std::size_t plies) {
        for (const std::string& comment : record.CommentsAfter(plies))
            lines.AddComment(comment);
    };
    const std::vector<std::string> moves = record.MoveTexts();
    const bool blackFirst = start.SideToMove() == Colour::Black;
    // Key 0 holds the comments written before the first move, so they go out ahead of the loop.
    addComments(0);
    // A move number stays on the line of the move it numbers.
    for (std::size_t i = 0; i < moves.size(); ++i) {
        // With Black to start, the first move has half 1 and is written "1... 19-23"; the next has
        // half 2 and opens "2. ".
        const std::size_t half = i + (blackFirst ? 1 : 0);
        // Marks are keyed by the ply a move ends, one more than its index.
        const std::string move = moves[i] + std::string(record.MoveMark(i + 1));
        if (half % 2 == 0)
            lines.Add(std::to_string(half / 2 + 1) + ". " + move);
        else if (i == 0)
            lines.Add("1... " + move);
        else
            lines.Add(move);
        addComments(i + 1);
    }
    lines.Add(result);
    return text + lines.Text();
}

std::vector<std::string> NumberedMoveLines(const GameRecord& record)
{
    constexpr std::size_t kWhiteColumn = 12;
    const auto padded = [](std::string text, std::size_t width) {
        return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
    };
    std::vector<std::string> lines;
    std::vector<std::string> moves = record.MoveTexts();
    for (std::size_t i = 0; i < moves.size(); ++i)
        moves[i] += record.MoveMark(i + 1);
    const bool blackFirst = record.StartPosition().SideToMove() == Colour::Black;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const std::size_t half = i + (blackFirst ? 1 : 0);
        // A line opens on each white move, and also on a first move by Black, whose white column
        // then shows "...". In that case the code falls through to add Black's move to the same
        // line.
        if (half % 2 == 0 || i == 0) {
            const std::string white = half % 2 == 0 ? moves[i] : "...";
            lines.push_back(padded(std::to_string(half / 2 + 1) + ".", 4) + ' ' + white);
            if (half % 2 == 0)
                continue;
        }
        std::string& line = lines.back();
        // The 5 is the number's four characters and the space, so what remains is the width of
        // White's move. "32-28" is 5 wide and gets 7 spaces; a text of 11 or more still gets one.
        line += std::string(kWhiteColumn - std::min(kWhiteColumn - 1, line.size() - 5), ' ') + moves[i];
    }
    if (const std::string result = ResultOf(record); result != "*")
        lines.push_back("Résultat: " + result);
    return lines;
}

Parsed<GameRecord> ReadPdn(std::string_view text, Colour humanColour)
{
    using Failure = Parsed<GameRecord>;
    // The mark has to go before scanning, or it would be read as the start of the first word.
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    if (const auto control = FirstControlByte(text))
        return Failure::Failure("PDN invalide: ce n'est pas un fichier texte (octet " + HexByte(text[*control])
                                + " à la position " + std::to_string(*control) + ")");
    PdnScanner scanner(text);
    std::map<std::string, std::string> tags;
    std::vector<std::string> words;
    std::vector<std::string> marks;                            // one per word
    std::vector<std::pair<std::size_t, std::string>> comments; // after that many words
    std::string terminator;
    bool inMoves = false;
    bool anything = false;
    for (PdnScanner::Token token = scanner.Next(); token.m_kind != PdnScanner::Kind::End; token = scanner.Next()) {
        if (token.m_kind == PdnScanner::Kind::Error)
            return Failure::Failure("PDN invalide: " + token.m_value);
        if (token.m_kind == PdnScanner::Kind::Comment) {
            // The key is the number of moves read so far, so a comment among the tags gets 0.
            // Empty comments are dropped here, since AddComment in MoveTextLines needs a word.
            if (!token.m_value.empty())
                comments.emplace_back(words.size(), std::move(token.m_value));
            continue;
        }
        anything = true;
        if (token.m_kind == PdnScanner::Kind::Tag) {
            // Only the first game of a text is read: a tag after move text ends it, as a result
            // word does.
            if (inMoves)
                break; // the next game's tags
            tags[token.m_name] = token.m_value;
            continue;
        }
        inMoves = true;
        if (IsPdnResult(token.m_value)) {
            terminator = token.m_value;
            break;
        }
        PdnMoveWord word = SplitMoveWord(token.m_value);
        if (!word.m_move.empty()) {
            // Each move pushes one mark, even an empty one, so marks[i] keeps belonging to
            // words[i].
            words.push_back(Printable(std::move(word.m_move)));
            marks.push_back(std::move(word.m_mark));
        } else if (!word.m_mark.empty() && !marks.empty()) {
            // A mark standing alone, such as "$1" or "!" after a space, belongs to the move before
            // it and replaces any mark that move had. Before the first move it is ignored.
            marks.back() = std::move(word.m_mark);
        }
    }
    if (!anything)
        return Failure::Failure("PDN invalide: aucune partie dans ce texte");
    if (const auto type = tags.find("GameType"); type != tags.end())
        if (auto wrong = CheckGameType(type->second))
            return Failure::Failure("PDN invalide: " + *wrong);

    Position start;
    if (const auto fen = tags.find("FEN"); fen != tags.end()) {
        Parsed<Position> parsed = ParseFen(fen->second, humanColour);
        if (!parsed)
            return Failure::Failure("PDN invalide, tag FEN: " + parsed.m_error);
        start = *parsed.m_value;
    } else {
        // Without a FEN tag the game starts from the initial position, as WritePdn assumes when it
        // leaves the tag out.
        start = Position::Initial(humanColour);
    }

    GameRecord record(start);
    // This position moves on with the record, so each word meets the legal moves of its own ply
    // without replaying the game from the start.
    Position position = record.StartPosition();
    for (std::size_t ply = 0; ply < words.size(); ++ply) {
        const Parsed<CMove> move = ResolveStandardMove(words[ply], ComputeLegalMoves(position));
        // One word that cannot be resolved refuses the whole game, because the later moves depend
        // on it.
        if (!move)
            return Failure::Failure("PDN invalide, " + MoveName(ply, start.SideToMove()) + " (" + words[ply]
                                    + "): " + move.m_error);
        record.Append(*move.m_value);
        PlayRecordedMove(position, *move.m_value);
    }
    // This has to follow the loop above, as each Append clears the stated result.
    KeepWhatTheFileSaid(record, tags, terminator, std::move(comments));
    for (std::size_t ply = 0; ply < marks.size(); ++ply)
        record.SetMoveMark(ply + 1, std::move(marks[ply]));
    return Parsed<GameRecord>{std::move(record), {}};
}
