/*
 * Checks that whole files are written and read back byte for byte, and that a failure comes out as
 * a French reason. FrenchSystemError turns an errno value into that text, and the later tests
 * expect the same phrases in m_error of the write, read and save results. The failures are real
 * ones, provoked through paths such as /dev/full, so the system must have that device.
 */
#include "record/errno_text.h"
#include "record/saved_game.h"
#include "record/whole_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

const std::string kTmp = VELMOR_TEST_TMP;

TEST(SystemError, CommonReasonsAreFrenchOthersTheSystemsOwn)
{
    EXPECT_EQ(FrenchSystemError(EROFS), "Système de fichiers en lecture seule");
    EXPECT_EQ(FrenchSystemError(EACCES), "Permission refusée");
    EXPECT_EQ(FrenchSystemError(ENOSPC), "Plus de place sur le disque");
    EXPECT_EQ(FrenchSystemError(ENOENT), "Fichier ou dossier introuvable");
    // EPIPE stands for the errors without a French text; taking the expected value from strerror
    // keeps the test independent of the system's wording.
    EXPECT_EQ(FrenchSystemError(EPIPE), std::strerror(EPIPE));
}

struct WriteFailure {
    const char* m_name;
    std::string m_path;
    std::string m_reason;
};

TEST(WholeFile, AWriteThatFailsSaysWhyInFrench)
{
    const std::vector<WriteFailure> failures{
        {"missing folder", kTmp + "/no/such/dir/x.vlm", "Fichier ou dossier introuvable"},
        {"a folder", kTmp, "C'est un dossier"},
        {"a file as folder", "/dev/null/x.vlm", "Un élément du chemin n'est pas un dossier"},
        // Opened fine, but no byte goes in.
        {"full disk", "/dev/full", "Plus de place sur le disque"},
    };
    for (const WriteFailure& f : failures) {
        // Four bytes may sit in a buffer until the flush or close, so the full disk is noticed
        // only if that last step is checked too.
        const FileOutcome outcome = WriteWholeFile(f.m_path, "2-0\n");
        EXPECT_FALSE(outcome) << f.m_name;
        EXPECT_EQ(outcome.m_error, f.m_reason) << f.m_name;
    }
}

TEST(WholeFile, WritesReadsAndReplaces)
{
    const std::string path = kTmp + "/whole_file.txt";
    // The long text goes first: if the second write did not cut the old content, 100000 bytes
    // would come back and not 3.
    ASSERT_TRUE(WriteWholeFile(path, std::string(100000, 'x')));
    ASSERT_TRUE(WriteWholeFile(path, std::string_view("a\0b", 3)));
    const Parsed<std::string> back = ReadWholeFile(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back.m_value, std::string("a\0b", 3));

    EXPECT_EQ(ReadWholeFile(kTmp + "/does_not_exist").m_error, "Fichier ou dossier introuvable");
    // On Linux open() accepts a folder for reading and read() then fails, so the error can come
    // from either step.
    EXPECT_EQ(ReadWholeFile(kTmp).m_error, "C'est un dossier");
}

TEST(WholeFile, ASaveThatFailsSaysWhy)
{
    const FileOutcome outcome = SaveGameFile("/dev/full", SavedGame{});
    EXPECT_EQ(outcome.m_error, "Plus de place sur le disque");
}

} // namespace
