/*
 * Pins down the text format of a saved game from both ends: what WriteGameFile must produce and
 * what ParseGameFile must accept or refuse. A hand-written file is the model, and many of the
 * texts are small edits of it. Its lines run in a fixed order: ten board rows, the local player's
 * colour, the level, two option letters, then the top and the bottom tray. The last test repeats
 * the round trip through the disk.
 */
#include "record/saved_game.h"
#include "rules/position.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace {

// The file of a new game with White at the bottom, level 3, options off,
// written out by hand.
const std::string kNewGameFile = "_N_N_N_N_N\r\n"
                                 "N_N_N_N_N_\r\n"
                                 "_N_N_N_N_N\r\n"
                                 "N_N_N_N_N_\r\n"
                                 "_X_X_X_X_X\r\n"
                                 "X_X_X_X_X_\r\n"
                                 "_B_B_B_B_B\r\n"
                                 "B_B_B_B_B_\r\n"
                                 "_B_B_B_B_B\r\n"
                                 "B_B_B_B_B_\r\n"
                                 "B\r\n"
                                 "3\r\n"
                                 "n\r\n"
                                 "n\r\n"
                                 "\r\n";

// Sets only the board and the colour. Level and options keep SavedGame's defaults, which have to
// be 3, n and n for the byte comparison with kNewGameFile to hold.
SavedGame NewGame(Colour human)
{
    Position position = Position::Initial(human);
    SavedGame game;
    game.m_board = position.Squares();
    game.m_humanColour = human;
    return game;
}

// Changes the first occurrence only, so the lone line feed case alters just the end of the first
// row. The search is case-sensitive, which keeps the n of the options apart from the N of a black
// man. A pattern that is absent fails the test, so an edit cannot silently do nothing.
std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// The game with `top` and `bottom` in the trays and, as in a real game, the
// men they hold gone from the board.
SavedGame WithTrays(SavedGame game, const char* top, const char* bottom)
{
    game.m_topTray = top;
    game.m_bottomTray = bottom;
    for (const char code : game.m_topTray + game.m_bottomTray) {
        // A taken king also costs the board a man, because the starting board has no kings to
        // remove. Tray NM on a new board clears row 0, columns 1 and 3. Each code must name a
        // piece, and a man of its colour must still be standing.
        const char man = ManCode(*ColourOfCode(code));
        *std::find(game.m_board.begin(), game.m_board.end(), man) = 'X';
    }
    return game;
}

TEST(SavedGameFile, NewGameIsWrittenByteForByte) { EXPECT_EQ(WriteGameFile(NewGame(Colour::White)), kNewGameFile); }

TEST(SavedGameFile, RoundTripsBoardColourLevelOptionsAndTrays)
{
    // The local player has black: the top tray holds black pieces, the bottom one white.
    const char* trays[][2] = {{"", ""}, {"", "BBD"}, {"NM", ""}, {"NNM", "BDBB"}};
    for (const auto& [top, bottom] : trays) {
        SavedGame game = WithTrays(NewGame(Colour::Black), top, bottom);
        // The white king replaces a black man and, on the next line, the black king a white one,
        // so each colour still counts twenty together with its tray. One more of either would be
        // refused by the reader.
        game.m_board[CSquare(3, 8).Index()] = 'D';
        game.m_board[CSquare(9, 0).Index()] = 'M';
        game.m_level = 42;
        game.m_aggressive = 'a';
        game.m_defensive = 'd';
        const auto back = ParseGameFile(WriteGameFile(game));
        ASSERT_TRUE(back.has_value()) << top << "/" << bottom;
        EXPECT_EQ(*back, game);
    }
}

TEST(SavedGameFile, AcceptsLeadingSpaceLoneLineFeedsAndMissingTrayLines)
{
    const std::string accepted[] = {
        "\r\n  " + kNewGameFile,
        Replace(kNewGameFile, "\r\n", "\n"),
        kNewGameFile.substr(0, kNewGameFile.size() - 2),            // no tray lines at all
        WriteGameFile(WithTrays(NewGame(Colour::White), "", "NM")), // only the bottom tray
        Replace(kNewGameFile, "3\r\n", "+03\r\n"),
        // Every piece taken: 20 a colour, the longest trays there can be.
        WriteGameFile(WithTrays(NewGame(Colour::White), "BBBBBBBBBBDBBBBBBBBB", "NNNNNMNNNNNNNNNNNNNN")),
    };
    for (const std::string& text : accepted)
        EXPECT_TRUE(ParseGameFile(text).has_value()) << text;

    // The blank line before NM keeps the place of the top tray. With White at the bottom the top
    // tray may hold white pieces only, so the black ones must be read as the bottom tray.
    const auto onlyBottom = ParseGameFile(accepted[3]);
    ASSERT_TRUE(onlyBottom);
    EXPECT_EQ(onlyBottom->m_topTray, "");
    EXPECT_EQ(onlyBottom->m_bottomTray, "NM");
}

struct InvalidCase {
    const char* name;
    std::string text;
};

std::vector<InvalidCase> InvalidFiles()
{
    // Text appended to kNewGameFile lands in the bottom tray, since its last line is the empty top
    // tray: adding M makes 21 black pieces with the twenty on the board. On an empty board the
    // count rests on the trays alone, so BN is far below the limit and must be refused for the
    // black man in the top tray.
    return {
        {"Empty", ""},
        {"OnlySpace", " \r\n\t"},
        {"FirstCharacterNotLight", Replace(kNewGameFile, "_N_N_N_N_N\r\nN_N", "XN_N_N_N_N\r\nN_N")},
        {"RowTooShort", Replace(kNewGameFile, "_X_X_X_X_X", "_X_X_X_X_")},
        {"RowTooLong", Replace(kNewGameFile, "_X_X_X_X_X", "_X_X_X_X_XX")},
        {"RowsMissing", kNewGameFile.substr(0, 30)},
        {"UnknownCode", Replace(kNewGameFile, "_X_X_X_X_X", "_X_Q_X_X_X")},
        {"PieceOnLightSquare", Replace(kNewGameFile, "_X_X_X_X_X", "BX_X_X_X_X")},
        {"DarkSquareMarkedLight", Replace(kNewGameFile, "_X_X_X_X_X", "___X_X_X_X")},
        {"BadColour", Replace(kNewGameFile, "B\r\n3", "W\r\n3")},
        {"LevelZero", Replace(kNewGameFile, "\r\n3\r\n", "\r\n0\r\n")},
        {"LevelTooHigh", Replace(kNewGameFile, "\r\n3\r\n", "\r\n100\r\n")},
        {"LevelNegative", Replace(kNewGameFile, "\r\n3\r\n", "\r\n-3\r\n")},
        {"LevelNotANumber", Replace(kNewGameFile, "\r\n3\r\n", "\r\nabc\r\n")},
        {"LevelHuge", Replace(kNewGameFile, "\r\n3\r\n", "\r\n99999999999999999999\r\n")},
        {"BadAggressiveLetter", Replace(kNewGameFile, "n\r\nn\r\n", "x\r\nn\r\n")},
        {"BadDefensiveLetter", Replace(kNewGameFile, "n\r\nn\r\n", "n\r\na\r\n")},
        {"MissingOptions", kNewGameFile.substr(0, kNewGameFile.find("n\r\n"))},
        {"BadTrayCode", Replace(kNewGameFile, "n\r\nn\r\n\r\n", "n\r\nn\r\nBX\r\n")},
        {"LightCodeInTray", kNewGameFile + "N_"},
        // More pieces than a game has: 20 a colour on the board and in its tray together.
        {"TwentyOneMenOnTheBoard", Replace(kNewGameFile, "_X_X_X_X_X", "_B_X_X_X_X")},
        {"TwentyOneWhiteWithTheirTray", Replace(kNewGameFile, "n\r\nn\r\n\r\n", "n\r\nn\r\nB\r\n")},
        {"TwentyOneBlackWithAKingTaken", kNewGameFile + "M"},
        {"TrayOfFortyFiveWhitePieces",
         Replace(kNewGameFile, "n\r\nn\r\n\r\n", "n\r\nn\r\n" + std::string(45, 'B') + "\r\n")},
        {"TrayLongerThanTwenty",
         WriteGameFile(SavedGame{EmptyPatternBoard(), Colour::White, 3, 'n', 'n', std::string(21, 'B'), ""})},
        // Each side's captures go to its own tray.
        {"TopTrayHoldsTheOpponentsPiece",
         WriteGameFile(SavedGame{EmptyPatternBoard(), Colour::White, 3, 'n', 'n', "BN", ""})},
        {"BottomTrayHoldsTheLocalPlayersKing",
         WriteGameFile(SavedGame{EmptyPatternBoard(), Colour::Black, 3, 'n', 'n', "", "BBM"})},
    };
}

TEST(SavedGameFile, RefusesEveryMalformedFile)
{
    for (const InvalidCase& c : InvalidFiles())
        EXPECT_FALSE(ParseGameFile(c.text).has_value()) << c.name;
}

TEST(SavedGameFile, WritesAndReadsRealFiles)
{
    const std::string path = std::string(VELMOR_TEST_TMP) + "/round_trip.vlm";
    const SavedGame game = WithTrays(NewGame(Colour::White), "", "NN");
    ASSERT_TRUE(SaveGameFile(path, game));
    const auto back = ReadGameFile(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, game);

    // Failure is reported through the return value, for a file that is missing and for a directory
    // that does not exist.
    EXPECT_FALSE(ReadGameFile(std::string(VELMOR_TEST_TMP) + "/does_not_exist.vlm"));
    EXPECT_FALSE(SaveGameFile(std::string(VELMOR_TEST_TMP) + "/no/such/dir/x.vlm", game));
}

} // namespace
