/*
 * Builds an index of a text holding many PDN games and reads single games back from the file
 * through that index. Bytes go from IndexPdnFile or IndexPdnText into PdnIndexer, whose scanner
 * runs a state machine over them and hands finished games to PdnCollection::Add. Offsets and
 * lengths in the index are byte positions in the file, so ReadCollectionText and CheckCollection
 * need the file as it was when indexed. CheckCollection replays through ReadPdn the games the
 * scanner has not already marked faulty. CollectionOrder filters and sorts indices and leaves the
 * collection as it is.
 */
#include "pdn_collection.h"

#include "errno_text.h"
#include "pdn.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// In the order of CollectionTag: a position here is also the tag's place in m_tagLengths and in
// the scanner's m_tags, so the three must change together.
constexpr std::string_view kTagNames[kCollectionTagCount] = {"Event", "Site",  "Date",  "Round",
                                                             "White", "Black", "Result"};
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kPieceBytes = 1 << 20;
// The largest length a uint16_t in m_tagLengths can hold.
constexpr std::size_t kLongestTag = 0xFFFF;

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\v'; }

// Changes ASCII letters only, whatever the locale; the bytes of an accented UTF-8 letter come back
// as they are, so accented capitals and small letters stay different.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool Contains(std::string_view text, std::string_view wanted)
{
    return std::search(text.begin(), text.end(), wanted.begin(), wanted.end(),
                       [](char a, char b) { return Lower(a) == Lower(b); })
           != text.end();
}

// Owns the descriptor for its lifetime; copying is forbidden because two owners would close the
// same descriptor twice. After a failed open, errno still holds the reason, so callers read it at
// once.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const std::string& path) : m_fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    ~ReadOnlyFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    [[nodiscard]] bool IsOpen() const { return m_fd >= 0; }
    [[nodiscard]] std::uint64_t Size() const
    {
        struct stat status {};
        return ::fstat(m_fd, &status) == 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
    }
    // Up to `bytes` from the current place; 0 at the end, -1 on an error.
    ssize_t Read(char* into, std::size_t bytes) const
    {
        // A signal can interrupt the read before any byte arrives; that is tried again and not
        // reported as an error.
        for (;;) {
            const ssize_t got = ::read(m_fd, into, bytes);
            if (got >= 0 || errno != EINTR)
                return got;
        }
    }
    // Exactly `bytes` from `offset`, short only at the end of the file.
    bool ReadAt(std::uint64_t offset, std::string& into, std::size_t bytes) const
    {
        into.resize(bytes);
        std::size_t done = 0;
        while (done < bytes) {
            // pread takes its own offset and leaves the descriptor's place alone, so games can be
            // fetched in any order. It may return fewer bytes than asked, hence the loop.
            const ssize_t got = ::pread(m_fd, into.data() + done, bytes - done, static_cast<off_t>(offset + done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        // Cuts the buffer to what was really read, so a short read leaves no zero bytes at its
        // end.
        into.resize(done);
        return done == bytes;
    }

private:
    int m_fd;
};

} // namespace

// A game's seven values lie end to end in m_tagText, so a value starts after the lengths before
// it: with lengths 5, 0 and 10 for Event, Site and Date, Date starts at m_tagText + 5. The view
// points into the shared text, and a later Add may invalidate it.
std::string_view PdnCollection::Tag(std::size_t index, CollectionTag tag) const
{
    const CollectionGame& game = m_games[index];
    std::size_t start = game.m_tagText;
    const auto which = static_cast<std::size_t>(tag);
    for (std::size_t i = 0; i < which; ++i)
        start += game.m_tagLengths[i];
    return std::string_view(m_tagText).substr(start, game.m_tagLengths[which]);
}

std::optional<std::string_view> PdnCollection::Fault(std::size_t index) const
{
    const auto fault = m_faults.find(index);
    if (fault == m_faults.end())
        return std::nullopt;
    return std::string_view(fault->second);
}

// Sets the check and the text together, so that Check and Fault agree on the game.
void PdnCollection::MarkFaulty(std::size_t index, std::string fault)
{
    m_checks[index] = GameCheck::Faulty;
    m_faults[index] = std::move(fault);
}

bool PdnCollection::Matches(std::size_t index, std::string_view text) const
{
    // Not just a shortcut: searching an empty tag for an empty text returns its end, which
    // Contains takes for "not found", so a game with these four tags empty would vanish from an
    // unfiltered list.
    if (text.empty())
        return true;
    for (const CollectionTag tag :
         {CollectionTag::White, CollectionTag::Black, CollectionTag::Event, CollectionTag::Date})
        if (Contains(Tag(index, tag), text))
            return true;
    return false;
}

std::size_t PdnCollection::MemoryBytes() const
{
    // Counts capacities, not sizes, since reserved room is held too. A GameCheck is one byte, so
    // m_checks needs no factor.
    std::size_t faults = 0;
    for (const auto& [index, fault] : m_faults)
        faults += sizeof index + fault.capacity() + 48;
    return m_games.capacity() * sizeof(CollectionGame) + m_checks.capacity() + m_tagText.capacity() + faults;
}

// Appends the tag values in CollectionTag order, which Tag relies on, and grows m_games and
// m_checks together so that one index serves both.
void PdnCollection::Add(const CollectionGame& game, const std::array<std::string, kCollectionTagCount>& tags)
{
    CollectionGame added = game;
    added.m_tagText = static_cast<std::uint32_t>(m_tagText.size());
    for (std::size_t i = 0; i < kCollectionTagCount; ++i) {
        // Cut before the length is stored, so length and text agree: a value of 70000 bytes keeps
        // its first 65535.
        const std::string_view value = std::string_view(tags[i]).substr(0, kLongestTag);
        added.m_tagLengths[i] = static_cast<std::uint16_t>(value.size());
        m_tagText.append(value);
    }
    m_games.push_back(added);
    m_checks.push_back(GameCheck::NotChecked);
}

// PDN's lexical rules, byte by byte, so that a piece may end anywhere: the
// same tokens ReadPdn sees, grouped into games. A game ends with its result,
// with a tag after its moves, or with a tag it already has (two games
// without a result between them).
struct PdnIndexer::Scanner {
    enum class State {
        Space,
        Word,
        Comment,
        LineComment,
        Variation,
        VariationComment,
        TagName,
        TagBeforeValue,
        TagValue,
        TagEscape,
        TagAfterValue,
        TagSkip
    };

    PdnCollection m_collection;
    State m_state = State::Space;
    // Counted from the start of the whole text, not of the piece, so game offsets hold across
    // pieces.
    std::uint64_t m_pos = 0;
    std::uint64_t m_skippedMark = 0; // the bytes of a byte-order mark passed over
    bool m_lineStart = true;
    int m_depth = 0;
    std::uint64_t m_tokenStart = 0;
    std::string m_word;
    std::string m_tagName;
    std::string m_tagValue;

    // The game being read.
    bool m_open = false;
    // A word other than a result has been read, so the next complete tag belongs to a new game.
    bool m_inMoves = false;
    // Set by words and tags, not by closed comments or variations: those alone do not make a game.
    bool m_hasContent = false;
    std::uint64_t m_gameStart = 0;
    std::uint64_t m_gameEnd = 0;
    CollectionGame m_game;
    std::array<std::string, kCollectionTagCount> m_tags;
    // Holds the names of all the game's tags, not just the seven kept, so a second FEN also starts
    // a new game.
    std::vector<std::string> m_tagNames;
    std::string m_fault;

    void Feed(std::string_view piece)
    {
        for (const char c : piece) {
            // The mark is passed over only while all bytes so far belonged to it. m_pos still
            // advances, as offsets count the file's bytes, and m_lineStart stays true, so a '%'
            // right after the mark opens a line comment.
            if (m_pos < kByteOrderMark.size() && m_pos == m_skippedMark && c == kByteOrderMark[m_pos]) {
                ++m_skippedMark;
                ++m_pos;
                continue;
            }
            Step(c);
            // Set after Step, which must see whether the byte before this one ended a line.
            m_lineStart = c == '\n';
            ++m_pos;
        }
    }

    void Step(char c)
    {
        switch (m_state) {
        case State::Space: StartToken(c); break;
        case State::Word:
            if (IsSpace(c) || c == '{' || c == '(' || c == '[' || c == ';' || c == ')') {
                // The byte that ends a word may itself open a token, as in "19-23{...}", so it is
                // handed on to StartToken.
                EndWord();
                StartToken(c);
            } else {
                m_word += c;
            }
            break;
        case State::Comment:
            if (c == '}') {
                m_state = State::Space;
                Touch(m_pos + 1);
            }
            break;
        case State::LineComment:
            if (c == '\n')
                m_state = State::Space;
            break;
        case State::Variation:
            // A comment inside a variation has its own state, so that a ')' within it does not
            // close the variation.
            if (c == '{')
                m_state = State::VariationComment;
            else if (c == '(')
                ++m_depth;
            else if (c == ')' && --m_depth == 0) {
                m_state = State::Space;
                Touch(m_pos + 1);
            }
            break;
        case State::VariationComment:
            if (c == '}')
                m_state = State::Variation;
            break;
        case State::TagName:
            if (IsSpace(c) || c == '"' || c == ']') {
                m_state = State::TagBeforeValue;
                // The same byte is read again in the new state, since it may be the quote that
                // opens the value, as in [Event"x"].
                Step(c);
            } else {
                m_tagName += c;
            }
            break;
        case State::TagBeforeValue:
            if (c == '"')
                m_state = State::TagValue;
            else if (!IsSpace(c))
                BadTag("le tag [" + m_tagName + "] n'a pas de valeur entre guillemets", c);
            break;
        case State::TagValue:
            if (c == '\\')
                m_state = State::TagEscape;
            else if (c == '"')
                m_state = State::TagAfterValue;
            else
                m_tagValue += c;
            break;
        case State::TagEscape:
            // The byte after a backslash is taken as it is, so \" puts a quote in the value
            // without ending it.
            m_tagValue += c;
            m_state = State::TagValue;
            break;
        case State::TagAfterValue:
            if (c == ']') {
                m_state = State::Space;
                EndTag();
            } else if (!IsSpace(c)) {
                BadTag("le tag [" + m_tagName + "] n'est pas fermé par ]", c);
            }
            break;
        case State::TagSkip:
            if (c == ']' || c == '\n') {
                m_state = State::Space;
                Touch(m_pos + 1);
            }
            break;
        }
    }

    void StartToken(char c)
    {
        if (IsSpace(c))
            return;
        m_tokenStart = m_pos;
        if (c == '%' && m_lineStart) {
            m_state = State::LineComment;
        } else if (c == ';') {
            m_state = State::LineComment;
        } else if (c == '{') {
            // Opens the game here, so a comment standing before the first tag or move lies within
            // that game's bytes.
            Open();
            m_state = State::Comment;
        } else if (c == '(') {
            Open();
            m_depth = 1;
            m_state = State::Variation;
        } else if (c == '[') {
            // The game is not opened yet: whether this tag belongs to the current game or starts
            // the next is known only in EndTag.
            m_tagName.clear();
            m_tagValue.clear();
            m_state = State::TagName;
        } else if (c == ')') {
            Touch(m_pos + 1); // a stray one, passed over as ReadPdn does
        } else {
            Open();
            m_word.assign(1, c);
            m_state = State::Word;
        }
    }

    // Starts a game at the current token unless one is open. Needs m_tokenStart to be set already.
    void Open()
    {
        if (m_open)
            return;
        m_open = true;
        m_gameStart = m_tokenStart;
        m_gameEnd = m_tokenStart;
    }

    // The end moves forward at the tokens' ends, so white space and line comments after the last
    // token stay out of the game's length.
    void Touch(std::uint64_t end) { m_gameEnd = std::max(m_gameEnd, end); }

    void EndWord()
    {
        m_state = State::Space;
        m_hasContent = true;
        Touch(m_pos);
        // The result word is included in the game, since Touch has run before Close.
        if (IsPdnResult(m_word)) {
            Close();
            return;
        }
        m_inMoves = true;
        // A number on its own, "1.", or a glyph, "$4", has no move and is not counted: "1. 32-28
        // 19-23 2-0" gives 2 plies.
        if (!SplitMoveWord(m_word).m_move.empty())
            ++m_game.m_plies;
    }

    void EndTag()
    {
        const bool repeated = std::find(m_tagNames.begin(), m_tagNames.end(), m_tagName) != m_tagNames.end();
        // Close comes before Open: the old game ends at its last token, while m_tokenStart still
        // points at this tag's '[', where the new game begins.
        if (m_inMoves || repeated)
            Close();
        Open();
        m_hasContent = true;
        Touch(m_pos + 1);
        m_tagNames.push_back(m_tagName);
        if (m_tagName == "FEN")
            m_game.m_setup = true;
        for (std::size_t i = 0; i < kCollectionTagCount; ++i)
            if (m_tagName == kTagNames[i])
                m_tags[i] = m_tagValue;
    }

    // Records the fault and skips to the tag's ']' or the line's end, so that the games after it
    // are still indexed.
    void BadTag(std::string what, char c)
    {
        Open();
        m_hasContent = true;
        // The first bad tag of a game gives its message; later ones do not replace it.
        if (m_fault.empty())
            m_fault = "PDN invalide: " + std::move(what);
        m_state = State::TagSkip;
        // The offending byte may itself end the skipping: in [Event] it is the ']', and without
        // this step the scanner would skip on past it.
        Step(c);
    }

    // Stores the open game, if it has content, and resets the state for the next. Calling it with
    // no game open stores nothing, which lets Finish call it after EndWord has already closed one.
    void Close()
    {
        if (m_open && m_hasContent) {
            m_game.m_offset = m_gameStart;
            m_game.m_length = static_cast<std::uint32_t>(m_gameEnd - m_gameStart);
            m_collection.Add(m_game, m_tags);
            // The fault is attached after Add, when the game's index is Size() - 1.
            // CheckCollection then leaves the game alone, and this message is kept.
            if (!m_fault.empty())
                m_collection.MarkFaulty(m_collection.Size() - 1, std::move(m_fault));
        }
        m_open = false;
        m_inMoves = false;
        m_hasContent = false;
        m_game = {};
        for (std::string& tag : m_tags)
            tag.clear();
        m_tagNames.clear();
        m_fault.clear();
    }

    // Ends whatever token the text stopped in. An unclosed comment, variation or tag counts as
    // content, so its game is kept and marked faulty instead of being dropped.
    void Finish()
    {
        switch (m_state) {
        case State::Word: EndWord(); break;
        case State::Comment:
        case State::VariationComment:
            m_hasContent = true;
            Touch(m_pos);
            m_fault = "PDN invalide: un commentaire { n'est pas fermé";
            break;
        case State::Variation:
            m_hasContent = true;
            Touch(m_pos);
            m_fault = "PDN invalide: une variante ( n'est pas fermée";
            break;
        case State::TagName:
        case State::TagBeforeValue:
        case State::TagValue:
        case State::TagEscape:
        case State::TagAfterValue:
            // A tag opens its game only at its ']', so an unclosed tag at the end may still need
            // one opened.
            Open();
            m_hasContent = true;
            Touch(m_pos);
            m_fault = "PDN invalide: le tag [" + m_tagName + "] n'est pas fermé";
            break;
        default: break;
        }
        m_state = State::Space;
        Close();
    }
};

PdnIndexer::PdnIndexer() : m_scanner(std::make_unique<Scanner>()) {}
// Defined here because unique_ptr can only destroy Scanner where the type is complete.
PdnIndexer::~PdnIndexer() = default;

void PdnIndexer::Feed(std::string_view piece) { m_scanner->Feed(piece); }

// Moves the collection out of the scanner, so it is to be called once, after the last Feed.
PdnCollection PdnIndexer::Finish()
{
    m_scanner->Finish();
    return std::move(m_scanner->m_collection);
}

std::size_t PdnIndexer::GamesSoFar() const { return m_scanner->m_collection.Size(); }

PdnCollection IndexPdnText(std::string_view text)
{
    PdnIndexer indexer;
    indexer.Feed(text);
    return indexer.Finish();
}

// The three outcomes are exclusive: a collection, an error text, or the cancelled flag. Cancelling
// is noticed between pieces, and a partial index is not returned.
IndexOutcome IndexPdnFile(const std::string& path, const std::function<void(const IndexProgress&)>& progress,
                          const std::atomic<bool>* cancel)
{
    const ReadOnlyFile file(path);
    if (!file.IsOpen())
        return {std::nullopt, FrenchSystemError(errno), false};
    IndexProgress done;
    done.m_totalBytes = file.Size();
    PdnIndexer indexer;
    std::string piece(kPieceBytes, '\0');
    for (;;) {
        if (cancel != nullptr && cancel->load(std::memory_order_relaxed))
            return {std::nullopt, {}, true};
        const ssize_t got = file.Read(piece.data(), piece.size());
        if (got < 0)
            return {std::nullopt, FrenchSystemError(errno), false};
        if (got == 0)
            break;
        // The piece may stop in the middle of a word or tag; the scanner keeps its state until the
        // next one.
        indexer.Feed(std::string_view(piece.data(), static_cast<std::size_t>(got)));
        done.m_bytesRead += static_cast<std::uint64_t>(got);
        done.m_games = indexer.GamesSoFar();
        if (progress)
            progress(done);
    }
    return {indexer.Finish(), {}, false};
}

Parsed<std::string> ReadCollectionText(const std::string& path, const CollectionGame& game)
{
    const ReadOnlyFile file(path);
    if (!file.IsOpen())
        return Parsed<std::string>::Failure(FrenchSystemError(errno));
    std::string text;
    // Fewer bytes than the index promised are reported as a changed file.
    if (!file.ReadAt(game.m_offset, text, game.m_length))
        return Parsed<std::string>::Failure("le fichier a changé depuis qu'il a été lu");
    return {std::move(text), {}};
}

Parsed<GameRecord> ReadCollectionGame(const std::string& path, const CollectionGame& game, Colour humanColour)
{
    const Parsed<std::string> text = ReadCollectionText(path, game);
    if (!text)
        return Parsed<GameRecord>::Failure(text.m_error);
    return ReadPdn(*text.m_value, humanColour);
}

// Games already marked sound or faulty are passed over, so a cancelled check can be taken up again
// with the same collection. On cancelling, `error` is left untouched, which tells it from a failed
// read.
bool CheckCollection(const std::string& path, PdnCollection& collection,
                     const std::function<void(std::size_t done)>& progress, const std::atomic<bool>* cancel,
                     std::string* error)
{
    const ReadOnlyFile file(path);
    if (!file.IsOpen()) {
        if (error != nullptr)
            *error = FrenchSystemError(errno);
        return false;
    }
    std::string text;
    for (std::size_t i = 0; i < collection.Size(); ++i) {
        if (cancel != nullptr && cancel->load(std::memory_order_relaxed))
            return false;
        if (collection.Check(i) == GameCheck::NotChecked) {
            const CollectionGame& game = collection.Game(i);
            if (!file.ReadAt(game.m_offset, text, game.m_length)) {
                if (error != nullptr)
                    *error = "le fichier a changé depuis qu'il a été lu";
                return false;
            }
            // The colour only sets the layout of the record, which is dropped here; just its
            // success or its error is kept.
            const Parsed<GameRecord> record = ReadPdn(text, Colour::White);
            if (record)
                collection.MarkSound(i);
            else
                collection.MarkFaulty(i, record.m_error);
        }
        // Reports after each 256 games and at the last: for 600 games, at 256, 512 and 600.
        if (progress && (i % 256 == 255 || i + 1 == collection.Size()))
            progress(i + 1);
    }
    return true;
}

std::vector<std::size_t> CollectionOrder(const PdnCollection& collection, std::string_view filter,
                                         CollectionColumn column, bool descending)
{
    std::vector<std::size_t> order;
    order.reserve(collection.Size());
    for (std::size_t i = 0; i < collection.Size(); ++i)
        if (collection.Matches(i, filter))
            order.push_back(i);
    const auto tagOf = [](CollectionColumn shown) {
        switch (shown) {
        case CollectionColumn::White: return CollectionTag::White;
        case CollectionColumn::Black: return CollectionTag::Black;
        case CollectionColumn::Event: return CollectionTag::Event;
        case CollectionColumn::Date: return CollectionTag::Date;
        // Number and Moves never get here from `before`, which handles them first, so this stands
        // for Result.
        default: return CollectionTag::Result;
        }
    };
    const auto before = [&](std::size_t a, std::size_t b) {
        if (column == CollectionColumn::Number)
            return a < b;
        if (column == CollectionColumn::Moves)
            return collection.Game(a).m_plies < collection.Game(b).m_plies;
        // A missing tag is an empty value and sorts before the others when ascending.
        const std::string_view x = collection.Tag(a, tagOf(column));
        const std::string_view y = collection.Tag(b, tagOf(column));
        return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(),
                                            [](char p, char q) { return Lower(p) < Lower(q); });
    };
    // Equal games stay in file order whichever way the column is sorted.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return descending ? before(b, a) : before(a, b); });
    return order;
}
