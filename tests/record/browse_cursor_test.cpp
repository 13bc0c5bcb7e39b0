/*
 * Checks the cursor with which a player looks through a game: moving by step or click, following
 * new moves, the caption of the shown position, and the way from a listed move to its ply. A ply
 * is the number of moves played before the shown position, so 0 is the start and record.Size() the
 * current position. The record is handed to the cursor with each query, so the same cursor can be
 * asked again after the record has grown or shrunk.
 */
#include "record/browse_cursor.h"
#include "record/fen.h"
#include "record/pdn.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Nine moves from the start, two of them captures.
constexpr std::string_view kOpening = "1. 32-28 19-23 2. 28x19 14x23 3. 37-32 10-14 4. 34-29 23x34 5. 40x29";

GameRecord Read(std::string_view pdn, Colour humanColour = Colour::White)
{
    const Parsed<GameRecord> read = ReadPdn(pdn, humanColour);
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and do not
    // compile in a function that returns one. After an error the test goes on with an empty
    // record.
    EXPECT_TRUE(read) << read.m_error;
    return read ? *read.m_value : GameRecord{};
}

// Two moves count as the same when path and captured pieces agree; nothing else is compared.
bool SameSquares(const CMove& a, const CMove& b) { return a.m_path == b.m_path && a.m_captured == b.m_captured; }

using Key = std::function<void(BrowseCursor&, const GameRecord&)>;

// All inputs share one signature so that a table can mix them, even though Home and End have no
// use for the record.
const Key kLeft = [](BrowseCursor& c, const GameRecord& r) { c.StepBack(r); };
const Key kRight = [](BrowseCursor& c, const GameRecord& r) { c.StepForward(r); };
const Key kHome = [](BrowseCursor& c, const GameRecord&) { c.ShowStart(); };
const Key kEnd = [](BrowseCursor& c, const GameRecord&) { c.ShowCurrent(); };
Key Click(std::size_t ply)
{
    // The ply is captured by value because the returned function is called after Click has
    // returned.
    return [ply](BrowseCursor& c, const GameRecord& r) { c.ShowPly(r, ply); };
}

TEST(BrowseCursor, KeysAndClicksMoveWithinTheRecordAndShowWhatItReplays)
{
    const GameRecord record = Read(kOpening);
    ASSERT_EQ(record.Size(), 9u);
    const GameRecord untouched = record;
    struct Step {
        Key key;
        std::size_t shownPly;
    };
    // The steps run in order on one cursor, so a row starts where the row above ended. Moves past
    // either end stay put: right at 9 stays 9, left at 0 stays 0, and a click on ply 30 lands on
    // 9.
    const Step kSteps[] = {
        {kRight, 9},   {kLeft, 8},     {kLeft, 7},    {kHome, 0},  {kLeft, 0},    {kRight, 1},
        {kEnd, 9},     {kLeft, 8},     {kRight, 9},   {kRight, 9}, {Click(4), 4}, {Click(0), 0},
        {Click(9), 9}, {Click(30), 9}, {Click(1), 1}, {kLeft, 0},  {kRight, 1},
    };
    BrowseCursor cursor;
    EXPECT_TRUE(cursor.IsAtCurrentPosition(record));
    for (std::size_t i = 0; i < std::size(kSteps); ++i) {
        kSteps[i].key(cursor, record);
        const std::size_t ply = kSteps[i].shownPly;
        ASSERT_EQ(cursor.ShownPly(record), ply) << "step " << i;
        // Reaching the last ply by a step or a click counts as current just as the End key does.
        EXPECT_EQ(cursor.IsAtCurrentPosition(record), ply == record.Size()) << "step " << i;
        const Position shown = cursor.ShownPosition(record);
        const Position replayed = record.PositionAfter(ply);
        EXPECT_EQ(shown.Squares(), replayed.Squares()) << "step " << i;
        EXPECT_EQ(shown.SideToMove(), replayed.SideToMove()) << "step " << i;
        EXPECT_EQ(shown.BottomTray(), replayed.BottomTray()) << "step " << i;
        const std::optional<CMove> outlined = cursor.OutlinedMove(record);
        // The outlined move is the one that led to the shown position, at index ply - 1; the start
        // has none.
        ASSERT_EQ(outlined.has_value(), ply > 0) << "step " << i;
        if (outlined) {
            EXPECT_TRUE(SameSquares(*outlined, record.Moves()[ply - 1])) << "step " << i;
        }
    }
    EXPECT_TRUE(record.SameGame(untouched));
    EXPECT_EQ(record.Size(), untouched.Size());
}

TEST(BrowseCursor, TheCurrentPositionFollowsTheGameAndAnEarlierOneStays)
{
    GameRecord record = Read("1. 32-28 19-23");
    BrowseCursor current;
    BrowseCursor earlier;
    // Only this cursor is pinned to a ply; the other is never moved and so keeps to the end of the
    // record.
    earlier.ShowPly(record, 1);
    // The peer's move arrives while one player looks back and the other does not.
    const GameRecord longer = Read("1. 32-28 19-23 2. 28x19");
    // The capture is taken from a record that was read as a whole, so it carries the path and
    // captured pieces that belong to this position.
    record.Append(longer.Moves().back());
    EXPECT_EQ(current.ShownPly(record), 3u);
    EXPECT_TRUE(current.IsAtCurrentPosition(record));
    EXPECT_EQ(earlier.ShownPly(record), 1u);
    EXPECT_FALSE(earlier.IsAtCurrentPosition(record));

    // A new game replaces the record: the cursor cannot point past its end.
    record.TakeBackTo(0);
    // Ply 1 no longer exists, so the cursor falls back to 0, which in an empty record is both the
    // start and the current position.
    EXPECT_EQ(earlier.ShownPly(record), 0u);
    EXPECT_TRUE(earlier.IsAtCurrentPosition(record));
    EXPECT_FALSE(earlier.OutlinedMove(record));
}

TEST(BrowseCursor, SaysWhichMoveIsShownNumberedAsTheListNumbersIt)
{
    struct Case {
        const char* fen; // the initial position when empty
        std::string_view moves;
        std::size_t ply;
        const char* caption;
    };
    // With White to open, ply 4 is Black's second move and ply 9 White's fifth. With Black to
    // open, ply 1 is Black's move 1 and ply 2 already belongs to move 2. The last ply is captioned
    // as the current position, and a record without moves has a wording of its own.
    const Case kCases[] = {
        {"", kOpening, 0, "Position de départ"},
        {"", kOpening, 1, "Position après 1. 32-28 (coup 1 des blancs)"},
        {"", kOpening, 4, "Position après 2... 14x23 (coup 2 des noirs)"},
        {"", kOpening, 8, "Position après 4... 23x34 (coup 4 des noirs)"},
        {"", kOpening, 9, "Position actuelle, après 5. 40x29 (coup 5 des blancs)"},
        {"", "*", 0, "Position de départ, aucun coup joué"},
        // Black opens a set-up position: its first move is move 1 and White's answer move 2.
        {"B:W28,45:B5,23", "1... 23x32 2. 45-40", 1, "Position après 1... 23x32 (coup 1 des noirs)"},
        {"B:W28,45:B5,23", "1... 23x32 2. 45-40", 2, "Position actuelle, après 2. 45-40 (coup 2 des blancs)"},
    };
    for (const Case& c : kCases) {
        const std::string fen = *c.fen ? std::string("[FEN \"") + c.fen + "\"]\n" : std::string();
        // The caption must not depend on which colour the human plays.
        for (const Colour human : {Colour::White, Colour::Black}) {
            const GameRecord record = Read(fen + std::string(c.moves), human);
            BrowseCursor cursor;
            cursor.ShowPly(record, c.ply);
            EXPECT_EQ(cursor.Caption(record), c.caption) << c.moves << " ply " << c.ply << " " << LetterOf(human);
        }
    }
}

// A click on a move of the list shows the position after that very move.
TEST(BrowseCursor, AListedMoveLeadsToThePlyAfterIt)
{
    for (const std::string_view pdn : {std::string_view(kOpening), std::string_view("[FEN \"B:W28,45:B5,23\"]\n"
                                                                                    "1... 23x32 2. 45-40 5-10")}) {
        const GameRecord record = Read(pdn);
        const std::vector<std::string> lines = NumberedMoveLines(record);
        const std::vector<std::string> texts = record.MoveTexts();
        std::size_t found = 0;
        // Runs one line past the end on purpose: no ply may be given there, which ASSERT_LT
        // checks.
        for (std::size_t line = 0; line <= lines.size(); ++line)
            for (const Colour colour : {Colour::White, Colour::Black}) {
                const std::optional<std::size_t> ply = PlyAfterListedMove(record, line, colour);
                if (!ply)
                    continue;
                ++found;
                ASSERT_LT(line, lines.size()) << pdn;
                // The ply counts the moves up to and including the listed one, so the move itself
                // sits at ply - 1; a ply of 0 would wrap around in that index.
                ASSERT_GE(*ply, 1u);
                const std::string& move = texts[*ply - 1];
                // White's move stands in the left column, Black's ends the line.
                const std::size_t at = lines[line].find(move);
                ASSERT_NE(at, std::string::npos) << lines[line] << " / " << move;
                // A White move alone on the last line, such as 40x29 in move 5, may end its line
                // too. Its start within the first seven characters tells it from Black's, which
                // begins further right.
                EXPECT_EQ(colour == Colour::Black, at + move.size() == lines[line].size() && at > 6) << lines[line];
            }
        // A move left out of the list or found twice would change the total.
        EXPECT_EQ(found, record.Size()) << pdn;
    }
    const GameRecord blackFirst = Read("[FEN \"B:W28,45:B5,23\"]\n1... 23x32");
    EXPECT_FALSE(PlyAfterListedMove(blackFirst, 0, Colour::White));
    EXPECT_EQ(PlyAfterListedMove(blackFirst, 0, Colour::Black), 1u);
}

} // namespace
