/*
 * Checks how pasted text is sorted into a position or a game and then read. ReadPastedText returns
 * a variant whose alternative tells which reader ran, even when that reader refused the text.
 * Games are compared with what ReadPdn makes of the same moves, positions by their squares and the
 * FEN written from them.
 */
#include "record/pasted_text.h"
#include "record/pdn.h"

#include <gtest/gtest.h>

namespace {

// The UTF-8 byte order mark. The tests wrap it in std::string because a string_view and a literal
// cannot be joined with +.
constexpr std::string_view kBom = "\xEF\xBB\xBF";

TEST(PastedText, TellsAPositionFromAGameAndReadsItWithItsReader)
{
    struct Case {
        std::string text;
        bool fen;
        const char* error; // empty when it reads
    };
    // The first letter does not decide alone: Bonjour starts with B and still goes to the game
    // reader. A lower-case w does reach the FEN reader, which can then name the real fault. Text
    // with nothing in it counts as a game.
    const Case kCases[] = {
        {"W:W31-50:B1-20", true, ""},
        {"  B:W28:B23,5 \r\n", true, ""},
        {std::string(kBom) + "W:WK28,33:BK1", true, ""},
        {"\"W:W32:B19\"", true, ""},
        {"W : W32 : B19", true, ""},
        {"w:W32:B19", true, "FEN invalide: elle commence par W ou B, le camp qui a le trait"},
        {"W:W51:B1", true, "FEN invalide: \"51\" n'est pas une case de 1 à 50"},
        {"1. 32-28 19-23 2. 28x19 14x23 *", false, ""},
        {std::string(kBom) + "[Event \"?\"]\r\n[FEN \"B:W28:B23,5\"]\r\n\r\n1... 23x32 0-2\r\n", false, ""},
        {"\n\n[GameType \"20\"]\n1. 32-28 *\n", false, ""},
        {"{Blitz} 1. 32-28 *", false, ""},
        {"1. 32-27 19-24 2. 32-28 *", false,
         "PDN invalide, coup 2 des blancs (32-28): 32-28 n'est pas un coup "
         "permis dans cette position"},
        {"Bonjour", false,
         "PDN invalide, coup 1 des blancs (Bonjour): \"Bonjour\" n'est pas un coup: des cases de 1 "
         "à 50 séparées par - (déplacement) ou par x (prise)"},
        {" \t\n", false, "PDN invalide: aucune partie dans ce texte"},
        {"", false, "PDN invalide: aucune partie dans ce texte"},
    };
    for (const Case& c : kCases) {
        const PastedText pasted = ReadPastedText(c.text, Colour::White);
        const bool readsAsFen = std::holds_alternative<Parsed<PositionSetup>>(pasted);
        EXPECT_EQ(readsAsFen, c.fen) << c.text;
        // Both alternatives convert to bool and have m_error, so one generic lambda serves them.
        // Success gives an empty string, and messages are compared in full.
        const std::string error =
            std::visit([](const auto& parsed) { return parsed ? std::string() : parsed.m_error; }, pasted);
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(PastedText, ReadsTheSameGameTheImportReads)
{
    const std::string pdn = "[FEN \"B:W28,45:B5,23\"]\n1... 23x32 2. 45-40 5-10 *\n";
    for (const Colour human : {Colour::White, Colour::Black}) {
        const PastedText pasted = ReadPastedText(std::string(kBom) + "\r\n" + pdn + "\r\n", human);
        const Parsed<GameRecord>* game = std::get_if<Parsed<GameRecord>>(&pasted);
        // Covers two failures: a null pointer when the text was taken for a position, and a game
        // that was refused.
        ASSERT_TRUE(game && *game);
        const Parsed<GameRecord> imported = ReadPdn(pdn, human);
        ASSERT_TRUE(imported) << imported.m_error;
        EXPECT_TRUE(game->m_value->SameGame(*imported.m_value));
    }
}

TEST(PastedText, ReadsAPositionAsTheEditorShowsIt)
{
    const PastedText pasted = ReadPastedText("  \"B:WK28,33:BK1,2\"\n", Colour::Black);
    const Parsed<PositionSetup>* setup = std::get_if<Parsed<PositionSetup>>(&pasted);
    ASSERT_TRUE(setup && *setup);
    EXPECT_EQ(setup->m_value->m_sideToMove, Colour::Black);
    EXPECT_EQ(setup->m_value->At(28), 'D');
    // The K belongs to 28 alone, so 33 is a man. At takes square numbers, so having Black at the
    // bottom shifts nothing.
    EXPECT_EQ(setup->m_value->At(33), 'B');
    EXPECT_EQ(setup->m_value->At(1), 'M');
    EXPECT_EQ(setup->m_value->At(2), 'N');
    EXPECT_EQ(SetupFen(*setup->m_value), "B:WK28,33:BK1,2");
}

TEST(PastedText, TrimsTheByteOrderMarkAndWhiteSpaceOnly)
{
    EXPECT_EQ(TrimmedPaste(std::string(kBom) + " W:W32:B19 \n"), "W:W32:B19");
    // The mark may also come after white space, so trimming has to cope with either order.
    EXPECT_EQ(TrimmedPaste(" \n" + std::string(kBom) + "1. 32-28"), "1. 32-28");
    EXPECT_EQ(TrimmedPaste("1. 32-28\t"), "1. 32-28");
    EXPECT_EQ(TrimmedPaste(std::string(kBom)), "");
}

} // namespace
