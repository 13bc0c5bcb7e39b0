/*
 * Checks how the path of a game is taken from the program's arguments. The first argument alone
 * counts, one pair of surrounding quotes is removed from it, and a missing or empty argument gives
 * no path.
 */
#include "shell/core/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct QuoteCase {
    const char* m_argument;
    const char* m_path;
    // The test framework finds this through argument-dependent lookup and shows the argument in
    // its messages instead of the raw bytes of the struct.
    friend void PrintTo(const QuoteCase& entry, std::ostream* out) { *out << entry.m_argument; }
};

class QuoteRemoval : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(QuoteRemoval, RemovesOnePairOnlyWhenBothAreThere)
{
    EXPECT_EQ(WithoutSurroundingQuotes(GetParam().m_argument), GetParam().m_path);
}

// Just the outer pair goes, so a doubled pair leaves one behind. A lone quote is both first and
// last character, so comparing the two ends is not enough: removal needs at least two characters.
INSTANTIATE_TEST_SUITE_P(Arguments, QuoteRemoval,
                         ::testing::Values(QuoteCase{"/home/anne/partie.vlm", "/home/anne/partie.vlm"},
                                           QuoteCase{"\"/home/anne/ma partie.vlm\"", "/home/anne/ma partie.vlm"},
                                           QuoteCase{"\"/home/anne/partie.vlm", "\"/home/anne/partie.vlm"},
                                           QuoteCase{"/home/anne/partie.vlm\"", "/home/anne/partie.vlm\""},
                                           QuoteCase{"\"\"a.vlm\"\"", "\"a.vlm\""}, QuoteCase{"\"\"", ""},
                                           QuoteCase{"\"", "\""}, QuoteCase{"a", "a"}));

TEST(GamePathFromCommandLine, NoArgumentMeansNoGame)
{
    EXPECT_EQ(GamePathFromCommandLine({}), std::nullopt);
    // An argument that is present but empty counts the same as none.
    const std::vector<std::string> empty{""};
    EXPECT_EQ(GamePathFromCommandLine(empty), std::nullopt);
}

TEST(GamePathFromCommandLine, TakesTheFirstArgumentOnly)
{
    const std::vector<std::string> arguments{"\"/tmp/a.vlm\"", "/tmp/b.vlm"};
    EXPECT_EQ(GamePathFromCommandLine(arguments), "/tmp/a.vlm");
}

} // namespace
