/*
 * Checks the index of a PDN file that holds many games. Indexing notes the place, length, ply
 * count and some tags of each game without replaying it; CheckCollection then replays the games
 * and records a verdict, after which Check and Fault can be asked. Further cases cut the text at
 * each byte, sort and filter the list, follow progress and cancellation on a large file, and carry
 * move marks through reading and writing.
 */
#include "record/pdn.h"
#include "record/pdn_collection.h"
#include "record/whole_file.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <vector>

namespace {

// The directory comes from a macro that the build has to define as a string. The files written by
// these cases go there.
const std::string kTmp = VELMOR_TEST_TMP;

struct ExpectedGame {
    std::string m_white;
    std::string m_event;
    // The ply count comes from the text alone, so a move the rules refuse still counts: 32-28
    // 19-23 28-22 gives 3.
    std::uint32_t m_plies;
    // Set as soon as the game has a FEN tag, even when that FEN turns out to be invalid.
    bool m_setup;
    std::optional<std::string> m_fault; // part of the fault found once replayed
};

struct CollectionCase {
    const char* m_name;
    std::string m_text;
    std::vector<ExpectedGame> m_games;
};

// Puts a carriage return before each line feed, so the text grows by one byte per line. It expects
// plain line feeds; existing CR LF pairs would get a second carriage return.
std::string WithCrLf(const std::string& text)
{
    std::string crlf;
    for (const char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return crlf;
}

const std::string kTwoGames = "[Event \"Open\"]\n[White \"Anne\"]\n[Black \"Paul\"]\n[Result \"2-0\"]\n\n"
                              "1. 32-28 19-23 2. 28x19 14x23 2-0\n\n"
                              "[Event \"Open\"]\n[White \"Paul\"]\n[Black \"Anne\"]\n[Result \"1-1\"]\n\n"
                              "1. 31-26 16-21 1-1\n";

std::vector<CollectionCase> Cases()
{
    // A game ends at its result or where the next tag section starts, and a fault in one game must
    // not spoil the next. Brackets and results inside comments or variations must not split a
    // game. A comment left open swallows the rest of the text but still leaves its game in the
    // index, with a fault. Text without tags, moves or a result gives an empty collection.
    return {
        {"several games", kTwoGames, {{"Anne", "Open", 4, false, {}}, {"Paul", "Open", 2, false, {}}}},
        {"an empty game between two",
         "[White \"A\"]\n*\n\n[White \"B\"]\n1. 32-28 *\n",
         {{"A", "", 0, false, {}}, {"B", "", 1, false, {}}}},
        // Two tag sections with no result between them are two games.
        {"an empty game without a result",
         "[White \"A\"]\n[Event \"e\"]\n\n[White \"B\"]\n1. 32-28 *\n",
         {{"A", "e", 0, false, {}}, {"B", "", 1, false, {}}}},
        {"a setup position",
         "[White \"F\"]\n[FEN \"B:W28:B23,5\"]\n1... 23x32 0-2\n[White \"G\"]\n1. 32-28 *\n",
         {{"F", "", 1, true, {}}, {"G", "", 1, false, {}}}},
        {"a move the rules refuse",
         "[White \"bad\"]\n1. 32-28 19-23 2. 28-22 *\n[White \"good\"]\n1. 32-28 *\n",
         {{"bad", "", 3, false, "coup 2 des blancs (28-22)"}, {"good", "", 1, false, {}}}},
        {"a bad FEN",
         "[White \"bad\"]\n[FEN \"W:W31,31:B1\"]\n1. 31-26 *\n[White \"good\"]\n*\n",
         {{"bad", "", 1, true, "tag FEN"}, {"good", "", 0, false, {}}}},
        {"games without tags",
         "1. 32-28 19-23 2-0\n1. 31-26 *\n1. 33-29 1-1",
         {{"", "", 2, false, {}}, {"", "", 1, false, {}}, {"", "", 1, false, {}}}},
        {"a comment holding brackets",
         "[White \"c\"]\n1. 32-28 {a [White \"fake\"] note (with) 2-0 inside} 19-23 (2. 33-29 {[x]}) *\n"
         "[White \"d\"]\n1. 31-26 ; [White \"line\"] 2-0\n1... 16-21 *\n",
         {{"c", "", 2, false, {}}, {"d", "", 2, false, {}}}},
        {"CR LF", WithCrLf(kTwoGames), {{"Anne", "Open", 4, false, {}}, {"Paul", "Open", 2, false, {}}}},
        {"a byte-order mark",
         "\xEF\xBB\xBF" + kTwoGames,
         {{"Anne", "Open", 4, false, {}}, {"Paul", "Open", 2, false, {}}}},
        {"a comment never closed",
         "[White \"ok\"]\n1. 32-28 *\n[White \"open\"]\n1. 31-26 {never closed\n",
         {{"ok", "", 1, false, {}}, {"open", "", 1, false, "n'est pas fermé"}}},
        {"a tag without quotes",
         "[White nobody]\n1. 32-28 *\n[White \"next\"]\n*\n",
         {{"", "", 1, false, "valeur entre guillemets"}, {"next", "", 0, false, {}}}},
        {"nothing but space and comments", "\n\n  {a comment alone}\n", {}},
    };
}

// To be called after CheckCollection, since it expects verdicts. A failed ASSERT leaves this
// helper alone, not the calling test, so the remaining cases still run.
void ExpectGames(const PdnCollection& collection, const std::string& path, const CollectionCase& c)
{
    ASSERT_EQ(collection.Size(), c.m_games.size());
    for (std::size_t i = 0; i < c.m_games.size(); ++i) {
        SCOPED_TRACE("game " + std::to_string(i + 1));
        const ExpectedGame& expected = c.m_games[i];
        EXPECT_EQ(collection.Tag(i, CollectionTag::White), expected.m_white);
        EXPECT_EQ(collection.Tag(i, CollectionTag::Event), expected.m_event);
        EXPECT_EQ(collection.Game(i).m_plies, expected.m_plies);
        EXPECT_EQ(collection.Game(i).m_setup, expected.m_setup);
        if (expected.m_fault) {
            EXPECT_EQ(collection.Check(i), GameCheck::Faulty);
            ASSERT_TRUE(collection.Fault(i).has_value());
            EXPECT_NE(collection.Fault(i)->find(*expected.m_fault), std::string_view::npos) << *collection.Fault(i);
        } else {
            // The empty optional becomes an empty string here, so a wrong verdict prints the fault
            // if there is one.
            EXPECT_EQ(collection.Check(i), GameCheck::Sound) << collection.Fault(i).value_or("");
            // The game read on its own from its place in the file.
            const Parsed<GameRecord> game = ReadCollectionGame(path, collection.Game(i), Colour::White);
            ASSERT_TRUE(game) << game.m_error;
            EXPECT_EQ(game.m_value->Size(), expected.m_plies);
        }
    }
}

TEST(PdnCollection, IndexesTheGamesOfAFileAndReplaysThemWhenAsked)
{
    for (const CollectionCase& c : Cases()) {
        SCOPED_TRACE(c.m_name);
        const std::string path = kTmp + "/collection.pdn";
        // The cases share one path, and each overwrites the file of the one before.
        ASSERT_TRUE(WriteWholeFile(path, c.m_text));
        IndexOutcome indexed = IndexPdnFile(path);
        ASSERT_TRUE(indexed.m_collection) << indexed.m_error;
        PdnCollection& collection = *indexed.m_collection;
        // No game may be called sound before it has been replayed. The check rules out that one
        // verdict and leaves the others open.
        for (std::size_t i = 0; i < collection.Size(); ++i)
            EXPECT_NE(collection.Check(i), GameCheck::Sound) << "indexing replays nothing";
        ASSERT_TRUE(CheckCollection(path, collection));
        ExpectGames(collection, path, c);
    }
}

// A file is read in pieces: a game, a tag or a comment cut anywhere must
// index the same as the whole text.
TEST(PdnCollection, AnyCutOfTheTextIndexesTheSame)
{
    for (const CollectionCase& c : Cases()) {
        SCOPED_TRACE(c.m_name);
        const PdnCollection whole = IndexPdnText(c.m_text);
        PdnIndexer byteByByte;
        // The view points at the loop's own variable, which is gone after the iteration, so Feed
        // has to copy whatever it wants to keep. One byte at a time puts a cut at each possible
        // place, including inside the byte-order mark and between CR and LF.
        for (const char byte : c.m_text)
            byteByByte.Feed(std::string_view(&byte, 1));
        // Finish closes the last game, which matters for texts that stop without a line end or
        // inside an open comment.
        const PdnCollection cut = byteByByte.Finish();
        ASSERT_EQ(cut.Size(), whole.Size());
        for (std::size_t i = 0; i < whole.Size(); ++i) {
            EXPECT_EQ(cut.Game(i).m_offset, whole.Game(i).m_offset);
            EXPECT_EQ(cut.Game(i).m_length, whole.Game(i).m_length);
            EXPECT_EQ(cut.Game(i).m_plies, whole.Game(i).m_plies);
            EXPECT_EQ(cut.Tag(i, CollectionTag::White), whole.Tag(i, CollectionTag::White));
            EXPECT_EQ(cut.Fault(i), whole.Fault(i));
        }
    }
}

TEST(PdnCollection, FiltersOnPlayersEventOrDateAndSortsEqualGamesInFileOrder)
{
    // The filter ignores case and looks at players, event and date: DUPONT finds games 0 and 2 but
    // not game 3, where it occurs in the site. The last argument asks for descending order. Games
    // 1 and 2 share the event Club and stay 1, 2 in both directions, so a descending sort must not
    // simply reverse the ascending one.
    const PdnCollection collection = IndexPdnText(
        "[Event \"Open de Lyon\"][White \"Dupont\"][Black \"Martin\"][Date \"2020.01.05\"][Result \"2-0\"] 2-0\n"
        "[Event \"Club\"][White \"Martin\"][Black \"Roux\"][Date \"2019.03.01\"][Result \"1-1\"] 1. 32-28 1-1\n"
        "[Event \"Club\"][White \"Bernard\"][Black \"Dupont\"][Date \"2021.07.14\"][Result \"0-2\"] 0-2\n"
        "[Event \"Lyon\"][White \"Roux\"][Black \"Petit\"][Date \"2020.05.05\"][Site \"Dupontville\"] *\n");
    using Order = std::vector<std::size_t>;
    EXPECT_EQ(CollectionOrder(collection, "", CollectionColumn::Number, false), (Order{0, 1, 2, 3}));
    EXPECT_EQ(CollectionOrder(collection, "DUPONT", CollectionColumn::Number, false), (Order{0, 2})) << "not the site";
    EXPECT_EQ(CollectionOrder(collection, "lyon", CollectionColumn::Number, true), (Order{3, 0}));
    EXPECT_EQ(CollectionOrder(collection, "2020", CollectionColumn::Date, true), (Order{3, 0}));
    EXPECT_EQ(CollectionOrder(collection, "", CollectionColumn::White, false), (Order{2, 0, 1, 3}));
    EXPECT_EQ(CollectionOrder(collection, "", CollectionColumn::Event, false), (Order{1, 2, 3, 0}));
    EXPECT_EQ(CollectionOrder(collection, "", CollectionColumn::Event, true), (Order{0, 3, 1, 2}));
    EXPECT_EQ(CollectionOrder(collection, "", CollectionColumn::Moves, true), (Order{1, 0, 2, 3}));
    EXPECT_EQ(CollectionOrder(collection, "zzz", CollectionColumn::Number, false), Order{});
}

TEST(PdnCollection, ReadsAFileInPiecesWithProgressAndStopsWhenCancelled)
{
    const std::string path = kTmp + "/many.pdn";
    std::string text;
    // 45 fixed bytes and one to five digits per game make nearly 2 MB, enough for more than one
    // progress report.
    for (int i = 0; i < 40000; ++i)
        text += "[White \"W" + std::to_string(i) + "\"]\n1. 32-28 19-23 2. 28x19 14x23 *\n\n";
    ASSERT_TRUE(WriteWholeFile(path, text));
    std::vector<IndexProgress> heard;
    const IndexOutcome indexed = IndexPdnFile(path, [&](const IndexProgress& p) { heard.push_back(p); });
    ASSERT_TRUE(indexed.m_collection);
    EXPECT_EQ(indexed.m_collection->Size(), 40000U);
    EXPECT_EQ(indexed.m_collection->Tag(39999, CollectionTag::White), "W39999");
    // Must stop the test here if it fails: front() and back() on an empty vector would be
    // undefined, and a single report could not show the game count growing.
    ASSERT_GE(heard.size(), 2U);
    EXPECT_EQ(heard.back().m_bytesRead, text.size());
    EXPECT_EQ(heard.back().m_totalBytes, text.size());
    EXPECT_LT(heard.front().m_games, heard.back().m_games);

    // The flag is set before the call, so the outcome does not depend on timing. A cancelled run
    // returns no collection, not a partial one.
    std::atomic<bool> cancel{true};
    const IndexOutcome cancelled = IndexPdnFile(path, {}, &cancel);
    EXPECT_TRUE(cancelled.m_cancelled);
    EXPECT_FALSE(cancelled.m_collection);

    const IndexOutcome missing = IndexPdnFile(kTmp + "/no/such.pdn");
    EXPECT_FALSE(missing.m_collection);
    EXPECT_EQ(missing.m_error, "Fichier ou dossier introuvable");
}

TEST(PdnMarks, MoveMarksAndGlyphsAreReadKeptAndWrittenBack)
{
    const Parsed<GameRecord> read =
        ReadPdn("1. 32-28! 19-23?! 2. 28x19 $4 14x23 3. 33-28?? {oops} 23x32 $6 4. 37x28 $17 *", Colour::White);
    ASSERT_TRUE(read) << read.m_error;
    const GameRecord& game = *read.m_value;
    const std::vector<std::string> expected{"!", "?!", "??", "", "??", "?!", ""};
    // Plies count from 1 here, and the vector from 0.
    for (std::size_t ply = 1; ply <= game.Size(); ++ply)
        EXPECT_EQ(game.MoveMark(ply), expected[ply - 1]) << ply;
    const std::string written = WritePdn(game, PdnTags{});
    EXPECT_NE(written.find("1. 32-28! 19-23?! 2. 28x19?? 14x23 3. 33-28?? {oops} 23x32?! 4. 37x28 *"),
              std::string::npos)
        << written;
    const Parsed<GameRecord> back = ReadPdn(written, Colour::Black);
    ASSERT_TRUE(back);
    for (std::size_t ply = 1; ply <= game.Size(); ++ply)
        EXPECT_EQ(back.m_value->MoveMark(ply), expected[ply - 1]) << ply;
    EXPECT_EQ(NumberedMoveLines(game)[1], "  2. 28x19??     14x23");

    GameRecord cut = game;
    cut.TakeBackTo(4);
    EXPECT_EQ(cut.MoveMark(3), "??");
    EXPECT_EQ(cut.MoveMark(5), "") << "a mark goes with its move";
}

} // namespace
