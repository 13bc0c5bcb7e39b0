#include "shell_fixture.h"

#include "record/saved_game.h"
#include "shell/app/strong_choice_settings.h"
#include "shell/core/commands.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <utility>

namespace {

using std::chrono::seconds;

struct StoredCase {
    std::optional<int> m_written;
};

class StrongChoiceStore : public ::testing::TestWithParam<StoredCase> {
protected:
    QTemporaryDir m_dir;
    [[nodiscard]] QString File() const { return m_dir.filePath(QStringLiteral("velmor.conf")); }
};

// What is written is what the next run reads, through the file.
TEST_P(StrongChoiceStore, ReadsBackWhatWasWritten)
{
    {
        QSettings settings(File(), QSettings::IniFormat);
        WriteStrongChoice(settings, GetParam().m_written);
    }
    const QSettings again(File(), QSettings::IniFormat);
    EXPECT_EQ(ReadStrongChoice(again), GetParam().m_written);
}

INSTANTIATE_TEST_SUITE_P(Choices, StrongChoiceStore,
                         ::testing::Values(StoredCase{std::nullopt}, StoredCase{1}, StoredCase{30}, StoredCase{999}));

// A file edited by hand with a time the dialog would refuse leaves the levels to play.
TEST(StrongChoiceFile, AnUnusableTimeMeansTheLevels)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("velmor.conf"));
    for (const QVariant& stored : {QVariant(0), QVariant(1000), QVariant(QStringLiteral("vite")), QVariant()}) {
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue(QStringLiteral("jeuFort/choisi"), true);
        settings.setValue(QStringLiteral("jeuFort/secondesParCoup"), stored);
        EXPECT_EQ(ReadStrongChoice(settings), std::nullopt) << stored.toString().toStdString();
    }
}

// The threads are a setting written by hand; anything out of range leaves
// the default.
TEST(StrongChoiceFile, ReadsTheThreadsOnlyInRange)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("velmor.conf"));
    const std::pair<QVariant, std::optional<int>> cases[]{
        {QVariant(1), 1},
        {QVariant(8), 8},
        {QVariant(256), 256},
        {QVariant(0), std::nullopt},
        {QVariant(257), std::nullopt},
        {QVariant(QStringLiteral("tous")), std::nullopt},
        {QVariant(), std::nullopt},
    };
    for (const auto& [stored, expected] : cases) {
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue(QStringLiteral("jeuFort/fils"), stored);
        EXPECT_EQ(ReadStrongThreads(settings), expected) << stored.toString().toStdString();
    }
}

// Chosen in the difficulty dialog, the strong engine is the computer's from
// then on, named in the menu and kept in the program's settings; the saved
// game's bytes stay the level's. A level chosen by name brings the levels back.
TEST_F(ShellTest, TheDifficultyDialogChoosesTheStrongEngineAndTheSettingsKeepIt)
{
    const std::string before = WriteGameFile(View().CurrentSavedGame());
    WhenModalAppears([](QWidget* modal) {
        auto* dialog = static_cast<QDialog*>(modal);
        for (QRadioButton* radio : dialog->findChildren<QRadioButton*>())
            if (radio->text() == QString::fromUtf8("Jeu fort"))
                radio->setChecked(true);
        dialog->findChild<QLineEdit*>(QStringLiteral("strongSeconds"))->setText(QStringLiteral("7"));
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    Choose(kSetDifficultyCommand);
    EXPECT_EQ(View().Core().StrongMoveTime(), std::optional<std::chrono::milliseconds>(seconds(7)));
    EXPECT_EQ(WriteGameFile(View().CurrentSavedGame()), before);
    EXPECT_EQ(ShownAction(kSetDifficultyCommand)->text(), QString::fromUtf8("Paramétrage \t(Jeu fort, 7 s par coup)"));
    EXPECT_FALSE(ShownAction(kEasyCommand)->isChecked());
    EXPECT_EQ(ReadStrongChoice(QSettings()), 7);

    Choose(kHardCommand);
    EXPECT_EQ(View().Core().StrongMoveTime(), std::nullopt);
    EXPECT_EQ(ReadStrongChoice(QSettings()), std::nullopt);
    EXPECT_TRUE(ShownAction(kHardCommand)->isChecked());
}

// Chosen through the new-game dialog, the strong engine plays the new game
// from its first move and is kept in the program's settings, as when it is
// chosen from the menu.
TEST_F(ShellTest, TheNewGameDialogStartsWithTheStrongEngineAndTheSettingsKeepIt)
{
    WhenModalAppears([](QWidget* newGame) {
        WhenModalAppears([](QWidget* modal) {
            auto* difficulty = static_cast<QDialog*>(modal);
            for (QRadioButton* radio : difficulty->findChildren<QRadioButton*>())
                if (radio->text() == QString::fromUtf8("Jeu fort"))
                    radio->setChecked(true);
            difficulty->findChild<QLineEdit*>(QStringLiteral("strongSeconds"))->setText(QStringLiteral("9"));
            difficulty->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        for (QPushButton* button : newGame->findChildren<QPushButton*>())
            if (button->text() == QString::fromUtf8("Paramétrer la difficulté"))
                button->click();
        newGame->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    Choose(kNewGameCommand);
    EXPECT_EQ(View().Core().StrongMoveTime(), std::optional<std::chrono::milliseconds>(seconds(9)));
    EXPECT_EQ(ReadStrongChoice(QSettings()), 9);

    Choose(kHardCommand);
    EXPECT_EQ(ReadStrongChoice(QSettings()), std::nullopt);
}

// The next run starts with the choice the last one left.
TEST_F(ShellTest, TheProgramStartsWithTheStrongEngineItWasLeftWith)
{
    {
        QSettings settings;
        WriteStrongChoice(settings, 12);
    }
    Frame().KeepSettingsIn(std::make_unique<QSettings>());
    EXPECT_EQ(View().Core().StrongMoveTime(), std::optional<std::chrono::milliseconds>(seconds(12)));
    EXPECT_EQ(View().Core().Level(), 3);
    {
        QSettings settings;
        WriteStrongChoice(settings, std::nullopt);
    }
}

} // namespace
