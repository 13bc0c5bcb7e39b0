/*
 * Checks which language the window speaks and that its menus, dialogs and game texts follow it.
 * LanguageChoice calls LanguageToUse directly with a stored code and the system's list.
 * LanguageMenuTest picks a language in the menu and reads it back from the settings.
 * SpokenLanguage works the other way round: it stores a code first, starts the window, then
 * compares what is shown with one table row per language. The last two share the stored "langue"
 * value, so both remove it when a test ends.
 */
#include "shell_fixture.h"

#include "resources/message_box.h"
#include "resources/translated_text.h"
#include "shell/app/language.h"
#include "shell/core/commands.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

// The program's settings, as it names them, whether or not it has started yet.
QSettings ProgramSettings()
{
    // Both names are given outright because SpokenLanguage::SetUp needs the store before the
    // start-up has run. QSettings cannot be copied; returning it like this works because the
    // object is built directly in the caller.
    return QSettings(QStringLiteral("Local AppWizard-Generated Applications"), QString::fromUtf8(kApplicationTitle));
}

struct LanguageCase {
    // Wins over the system's list if the program speaks it: "nl" against {"en-US"} gives "nl",
    // while "de" falls through to the list and gives "en".
    const char* m_chosen;
    // Tried in order, with the region ignored whether it follows a hyphen or an underscore:
    // "nl-BE" and "nl_NL" both give "nl".
    QStringList m_system;
    const char* m_spoken;
};

class LanguageChoice : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageChoice, TheMenuOverridesTheSystemWhichOverridesFrench)
{
    const LanguageCase& c = GetParam();
    EXPECT_EQ(LanguageToUse(QString::fromLatin1(c.m_chosen), c.m_system), QLatin1String(c.m_spoken));
}

// When no entry of the list can be spoken the answer is French: {"de-DE", "it"}, {"C"} and an
// empty list all end there.
INSTANTIATE_TEST_SUITE_P(Cases, LanguageChoice,
                         ::testing::Values(LanguageCase{"", {"en-US", "en"}, "en"}, LanguageCase{"", {"nl-BE"}, "nl"},
                                           LanguageCase{"", {"nl_NL"}, "nl"}, LanguageCase{"", {"fr-FR"}, "fr"},
                                           // A language without a catalogue gives way to the next one the system names.
                                           LanguageCase{"", {"de-DE", "nl-NL"}, "nl"},
                                           LanguageCase{"", {"de-DE", "it"}, "fr"}, LanguageCase{"", {"C"}, "fr"},
                                           LanguageCase{"", {}, "fr"}, LanguageCase{"nl", {"en-US"}, "nl"},
                                           LanguageCase{"fr", {"en-GB"}, "fr"},
                                           // A setting written by a later version the program cannot speak.
                                           LanguageCase{"de", {"en-US"}, "en"}));

class LanguageMenuTest : public ShellTest {
protected:
    // The test stores "nl". Left behind, it would start the next test's window in Dutch, and
    // comparisons with French texts would fail.
    void TearDown() override { ProgramSettings().remove(QStringLiteral("langue")); }

    [[nodiscard]] QMenu* LanguageMenu() const
    {
        // Looked up by object name, since the title changes with the language spoken.
        return Frame().menuBar()->findChild<QMenu*>(QStringLiteral("languageMenu"));
    }
};

TEST_F(LanguageMenuTest, NamesEachLanguageInItsOwnAndKeepsTheChoiceForTheNextStart)
{
    QMenu* menu = LanguageMenu();
    ASSERT_NE(menu, nullptr);
    // Before the help menu, the last one.
    const QList<QAction*> popups = Frame().menuBar()->actions();
    // Guards the index below: with fewer than two popups, size() - 2 would fall outside the list.
    ASSERT_GE(popups.size(), 2);
    EXPECT_EQ(popups[popups.size() - 2]->menu(), menu);
    EXPECT_EQ(menu->title(), QStringLiteral("Langue"));
    const QList<QAction*> items = menu->actions();
    // Three languages, a separator, then a disabled line saying that the choice counts from the
    // next start.
    ASSERT_EQ(items.size(), 5);
    EXPECT_EQ(items[0]->text(), QString::fromUtf8("Français"));
    EXPECT_EQ(items[1]->text(), QStringLiteral("English"));
    EXPECT_EQ(items[2]->text(), QStringLiteral("Nederlands"));
    EXPECT_TRUE(items[3]->isSeparator());
    EXPECT_EQ(items[4]->text(), QString::fromUtf8("(au prochain démarrage)"));
    EXPECT_FALSE(items[4]->isEnabled());

    items[2]->trigger();
    // Read through a fresh QSettings object, so the value must have reached the shared store and
    // not just the menu's check mark.
    EXPECT_EQ(ReadChosenLanguage(ProgramSettings()), QStringLiteral("nl"));
    EXPECT_TRUE(items[2]->isChecked());
    // The marks exclude one another: checking Dutch has to clear French, the language this window
    // started in.
    EXPECT_FALSE(items[0]->isChecked());
}

// The window started again in a language chosen in the menu.
struct SpokenCase {
    // Also names the test instance through the generator at the end, so it has to be made of
    // letters, digits or underscores.
    const char* m_code;
    const char* m_gameMenu;
    const char* m_undoItem;
    const char* m_languageMenu;
    const char* m_difficultyTitle;
    const char* m_strongBox;
    const char* m_cancel;
    const char* m_gameOver; // the panel's end of a game, built by the game around the result
    const char* m_resultInWords;
    const char* m_qtOpen; // Qt's own file dialog
    const char* m_dxpEnd; // a DamExchange line of the transcript, a pattern inside a pattern
    const char* m_refusedPdn;
    const char* m_peerClosed; // the link's own line in the transcript
};

// ShellTest already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class SpokenLanguage : public ShellTest, public ::testing::WithParamInterface<SpokenCase> {
protected:
    void SetUp() override
    {
        // Stored before the base SetUp starts the program; written afterwards it would count only
        // for the start after this one.
        ProgramSettings().setValue(QStringLiteral("langue"), QString::fromLatin1(GetParam().m_code));
        ShellTest::SetUp();
    }
    void TearDown() override { ProgramSettings().remove(QStringLiteral("langue")); }
};

TEST_P(SpokenLanguage, MenusDialogsAndTheGamesTextsSpeakIt)
{
    const SpokenCase& c = GetParam();
    const QList<QAction*> popups = Frame().menuBar()->actions();
    ASSERT_FALSE(popups.isEmpty());
    EXPECT_EQ(popups.first()->text(), QString::fromUtf8(c.m_gameMenu));
    EXPECT_EQ(ShownAction(kUndoMoveCommand)->text(), QString::fromUtf8(c.m_undoItem));
    const auto* languages = Frame().menuBar()->findChild<QMenu*>(QStringLiteral("languageMenu"));
    ASSERT_NE(languages, nullptr);
    EXPECT_EQ(languages->title(), QString::fromUtf8(c.m_languageMenu));
    // The languages keep their own names whatever is spoken.
    EXPECT_EQ(languages->actions().at(0)->text(), QString::fromUtf8("Français"));
    // Français is item 0, English 1 and Nederlands 2. Any code other than "en" is taken for Dutch,
    // so a further language needs its own index here.
    EXPECT_TRUE(languages->actions().at(QString::fromLatin1(c.m_code) == QLatin1String("en") ? 1 : 2)->isChecked());

    QString title;
    QStringList boxes;
    QString cancel;
    // Armed before the command, because the modal dialog holds Choose until it is closed. The
    // handler only records and rejects; the comparisons wait until Choose has returned.
    WhenModalAppears([&](QWidget* modal) {
        title = modal->windowTitle();
        for (const QGroupBox* box : modal->findChildren<QGroupBox*>())
            boxes << box->title();
        if (const auto* buttons = modal->findChild<QDialogButtonBox*>())
            cancel = buttons->button(QDialogButtonBox::Cancel)->text();
        static_cast<QDialog*>(modal)->reject();
    });
    Choose(kSetDifficultyCommand);
    EXPECT_EQ(title, QString::fromUtf8(c.m_difficultyTitle));
    EXPECT_TRUE(boxes.contains(QString::fromUtf8(c.m_strongBox))) << boxes.join(u'|').toStdString();
    EXPECT_EQ(cancel, QString::fromUtf8(c.m_cancel));

    // The score stands inside the sentence, so the translation has to carry "2-0" over into the
    // other language's wording.
    EXPECT_EQ(Translated(kGameTextContext, ">> Partie terminée (2-0):"), QString::fromUtf8(c.m_gameOver));
    EXPECT_EQ(Translated(kGameTextContext, "   les blancs ont gagné."), QString::fromUtf8(c.m_resultInWords));
    // Moves and square numbers are never words.
    EXPECT_EQ(Translated(kGameTextContext, "32-28"), QStringLiteral("32-28"));
    // This text belongs to Qt, so it shows that Qt's own translations were loaded beside the
    // program's.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), QString::fromUtf8(c.m_qtOpen));
    EXPECT_EQ(Translated(kGameTextContext, "DXP: Partie terminée: Kingsrow abandonne."), QString::fromUtf8(c.m_dxpEnd));
    EXPECT_EQ(Translated(kGameTextContext, "PDN invalide, coup 2 des blancs (28-22): 28-22 n'est pas un coup permis "
                                           "dans cette position"),
              QString::fromUtf8(c.m_refusedPdn));
    EXPECT_EQ(Translated(kGameTextContext, "DXP: l'autre programme a fermé la connexion"),
              QString::fromUtf8(c.m_peerClosed));
    // What a player wrote stays as written.
    EXPECT_EQ(Translated(kGameTextContext, "Kingsrow>> Position"), QStringLiteral("Kingsrow>> Position"));

    // A game ended elsewhere is translated whole, before it is cut into the panel's lines.
    const std::string ended = "Partie terminée: Kingsrow abandonne.";
    View().GameEndedElsewhere(ended);
    std::string shown;
    // The panel's lines are joined again with single spaces and without their indentation, so the
    // comparison does not depend on where the text was cut.
    for (const std::string& line : View().Core().EndedElsewhereLines())
        shown += (shown.empty() ? "" : " ") + line.substr(line.find_first_not_of(' '));
    EXPECT_EQ(shown, ">> " + Translated(kGameTextContext, ended).toStdString());
    // Without this, the check above would also pass if nothing had been translated at all.
    EXPECT_NE(shown, ">> " + ended);
}

// French has no row because the texts looked up are themselves French.
INSTANTIATE_TEST_SUITE_P(
    Languages, SpokenLanguage,
    ::testing::Values(SpokenCase{"en", "&Start/Save     ", "Take back the last move", "Language", "Difficulty settings",
                                 "Strong play", "Cancel", ">> Game over (2-0):", "   White has won.", "&Open",
                                 "DXP: Game over: Kingsrow resigns.",
                                 "Invalid PDN, White's move 2 (28-22): 28-22 is not a legal move in this position",
                                 "DXP: the other program closed the connection"},
                      SpokenCase{"nl", "&Beginnen/Opslaan     ", "Laatste zet terugnemen", "Taal",
                                 "Moeilijkheid instellen", "Sterk spel", "Annuleren", ">> Partij afgelopen (2-0):",
                                 "   wit heeft gewonnen.", "&Openen", "DXP: Partij afgelopen: Kingsrow geeft op.",
                                 "Ongeldige PDN, zet 2 van wit (28-22): 28-22 is geen geldige zet in deze stelling",
                                 "DXP: het andere programma heeft de verbinding verbroken"}),
    [](const ::testing::TestParamInfo<SpokenCase>& info) { return std::string(info.param.m_code); });

} // namespace
