/*
 * Tries the difficulty, new-game, rules, about and file dialogs and the message box as a player
 * meets them, by typing and clicking, and checks the texts shown and the settings or path handed
 * back. A dialog the test builds itself is shown without blocking, so the steps simply follow one
 * another. ShowMessage, the Choose functions and the difficulty button of the new-game dialog
 * return only when their dialog has closed; what to do in it has to be registered with
 * WhenModalAppears or AnswerMessageBox before the call. Some parametrised suites carry the
 * expected outcome along with the entry.
 */
#include "tests/support/modal_helpers.h"

#include "shell/dialogs/about_dlg.h"
#include "shell/dialogs/difficulty_dlg.h"
#include "shell/dialogs/game_file_dialogs.h"
#include "shell/dialogs/new_game_dlg.h"
#include "shell/dialogs/rules_dlg.h"

#include "resources/message_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// The button type is part of the search, so a radio button and a push button with the same text
// are kept apart. The text must match exactly, with its runs of spaces and any & for a shortcut.
// Null when nothing matches.
template <typename Button>
Button* ButtonWithText(QWidget& parent, const QString& text)
{
    for (Button* button : parent.findChildren<Button*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

QPushButton* OkButtonOf(QWidget& dialog) { return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok); }

// A title bar holds the title in bold and the icon and buttons beside it.
bool TitleFits(QWidget& dialog)
{
    // The width is read once the dialog has been shown, as laying it out can change it. A title
    // 250 pixels wide in bold needs a dialog of at least 350.
    dialog.show();
    QFont bold = dialog.font();
    bold.setBold(true);
    const int needed = QFontMetrics(bold).horizontalAdvance(dialog.windowTitle()) + 100;
    const int width = dialog.width();
    dialog.hide();
    return width >= needed;
}

TEST(Dialogs, EachIsWideEnoughForItsTitle)
{
    CAboutDlg about(nullptr);
    CDifficultyDlg difficulty(DifficultySettings{3, false, false}, nullptr);
    CNewGameDlg newGame(NewGameSettings{{3, false, false}, Colour::White}, nullptr);
    CRulesDlg rules(nullptr);
    for (QDialog* dialog : std::initializer_list<QDialog*>{&about, &difficulty, &newGame, &rules})
        EXPECT_TRUE(TitleFits(*dialog)) << dialog->windowTitle().toStdString() << ": " << dialog->width();
}

// A short message must not cut the program's name in the box's title bar.
TEST(Dialogs, AShortMessageIsWideEnoughForItsTitle)
{
    int width = 0;
    int needed = 0;
    // The measuring is done while the box is up, since ShowMessage returns only after it has
    // closed. Closing it here is what lets ShowMessage return.
    WhenModalAppears([&](QWidget* box) {
        QFont bold = box->font();
        bold.setBold(true);
        needed = QFontMetrics(bold).horizontalAdvance(box->windowTitle()) + 100;
        width = box->width();
        box->close();
    });
    ShowMessage(nullptr, Utf8("Le damier est vide"));
    // needed stays 0 if no box came up and is 100 for an empty title. Without this check the
    // comparison below would pass in the first case.
    EXPECT_GT(needed, 100);
    EXPECT_GE(width, needed);
}

// ---- difficulty dialog

struct LevelEntry {
    const char* m_typed;
    bool m_accepted;
    friend void PrintTo(const LevelEntry& entry, std::ostream* out) { *out << '"' << entry.m_typed << '"'; }
};

class DifficultyLevelEntry : public ::testing::TestWithParam<LevelEntry> {};

TEST_P(DifficultyLevelEntry, AcceptsOnlyWholeNumbersFrom1To99)
{
    CDifficultyDlg dialog({3, false, true});
    dialog.show();
    // Found by type alone, this must be the level's field, though the dialog holds other line
    // edits: the strong engine's and the one inside the spin box. Another field placed ahead of it
    // would be picked up instead.
    auto* edit = dialog.findChild<QLineEdit*>();
    edit->setText(QString::fromLatin1(GetParam().m_typed));

    SeenMessage seen;
    // Only a refused entry opens a message box, which would hold accept() until it is answered.
    // For an accepted entry no answer is prepared, since no box is expected.
    if (!GetParam().m_accepted)
        AnswerMessageBox(seen);
    dialog.accept();

    if (GetParam().m_accepted) {
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_FALSE(dialog.isVisible());
        // The number counts, not the text: "007" gives level 7. The two options come through as
        // they were.
        EXPECT_EQ(dialog.Settings(), (DifficultySettings{edit->text().toInt(), false, true}));
        return;
    }
    EXPECT_TRUE(seen.m_shown);
    EXPECT_EQ(seen.m_caption, Utf8("Jeu de Dames"));
    EXPECT_EQ(seen.m_text, Utf8("Entrez un entier compris entre 1 et 99."));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.focusWidget(), edit);
    EXPECT_EQ(dialog.Settings().m_level, 3);
}

// 0 and 100 lie just outside the range, 1 and 99 on its edges. The eleven digits do not fit an
// int, so a conversion that overflowed must not slip through as a valid level.
INSTANTIATE_TEST_SUITE_P(Levels, DifficultyLevelEntry,
                         ::testing::Values(LevelEntry{"0", false}, LevelEntry{"100", false}, LevelEntry{"", false},
                                           LevelEntry{"99999999999", false}, LevelEntry{"1", true},
                                           LevelEntry{"99", true}, LevelEntry{"007", true}));

TEST(DifficultyDlg, ShowsTheSettingsAndReadsBackTheBoxes)
{
    CDifficultyDlg dialog({8, true, false});
    EXPECT_EQ(dialog.windowTitle(), Utf8("Paramétrage de la difficulté"));
    dialog.show();
    auto* edit = dialog.findChild<QLineEdit*>();
    EXPECT_EQ(edit->text(), QStringLiteral("8"));
    // The boxes come in the order of the settings' fields: first aggressive, then defensive. One
    // click on each turns true, false into false, true.
    const auto boxes = dialog.findChildren<QCheckBox*>();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes[0]->isChecked());
    EXPECT_FALSE(boxes[1]->isChecked());

    QTest::mouseClick(boxes[0], Qt::LeftButton);
    QTest::mouseClick(boxes[1], Qt::LeftButton);
    QTest::mouseClick(OkButtonOf(dialog), Qt::LeftButton);
    EXPECT_EQ(dialog.Settings(), (DifficultySettings{8, false, true}));
}

TEST(DifficultyDlg, LevelFieldTakesDigitsOnly)
{
    CDifficultyDlg dialog({3, false, false});
    dialog.show();
    auto* edit = dialog.findChild<QLineEdit*>();
    edit->clear();
    // Typed key by key, since setText is not held back by a validator. The sign, the space, the
    // letter and the point are dropped, which leaves 4 and 2.
    QTest::keyClicks(edit, QStringLiteral("-4 a2."));
    EXPECT_EQ(edit->text(), QStringLiteral("42"));
}

TEST(DifficultyDlg, CancelKeepsTheInitialSettings)
{
    CDifficultyDlg dialog({5, false, false});
    dialog.show();
    dialog.findChild<QLineEdit*>()->setText(QStringLiteral("42"));
    // Both the level and a box are changed before Annuler, so the settings must come from what OK
    // took over and not straight from the widgets.
    dialog.findChildren<QCheckBox*>()[0]->setChecked(true);
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.Settings(), (DifficultySettings{5, false, false}));
}

// The thinking time is a second way to set the computer's strength: the
// level stays as it was typed, the time replaces it while chosen.
TEST(DifficultyDlg, ChoosesAThinkingTimeInsteadOfTheLevel)
{
    CDifficultyDlg dialog({8, true, false});
    dialog.show();
    auto* byLevel = ButtonWithText<QRadioButton>(dialog, Utf8("Chercher jusqu'au niveau de recherche choisi"));
    auto* byTime = ButtonWithText<QRadioButton>(dialog, Utf8("Réfléchir un temps fixe par coup:"));
    auto* seconds = dialog.findChild<QSpinBox*>();
    ASSERT_NE(byLevel, nullptr);
    ASSERT_NE(byTime, nullptr);
    ASSERT_NE(seconds, nullptr);
    EXPECT_TRUE(byLevel->isChecked());
    EXPECT_FALSE(seconds->isEnabled());
    // 5 is the time offered when the settings hold none. It is shown in a box that stays disabled
    // until the radio is chosen.
    EXPECT_EQ(seconds->value(), 5);
    // 0 can be typed, and is refused on OK (ZeroThinkingTime).
    EXPECT_EQ(seconds->minimum(), 0);
    EXPECT_EQ(seconds->maximum(), 999);

    QTest::mouseClick(byTime, Qt::LeftButton, {}, QPoint(byTime->height() / 2, byTime->height() / 2));
    EXPECT_TRUE(seconds->isEnabled());
    seconds->setValue(30);
    QTest::mouseClick(OkButtonOf(dialog), Qt::LeftButton);
    // The fourth value is the time per move. Level 8 and the options stay beside it, so going back
    // to the level later loses nothing.
    EXPECT_EQ(dialog.Settings(), (DifficultySettings{8, true, false, 30}));

    CDifficultyDlg again(dialog.Settings());
    again.show();
    EXPECT_TRUE(ButtonWithText<QRadioButton>(again, Utf8("Réfléchir un temps fixe par coup:"))->isChecked());
    EXPECT_EQ(again.findChild<QSpinBox*>()->value(), 30);
    EXPECT_EQ(again.findChild<QLineEdit*>()->text(), QStringLiteral("8"));
    // Choosing the level again has to empty the time, not just disable its box, or the 30 would
    // still be in force.
    ButtonWithText<QRadioButton>(again, Utf8("Chercher jusqu'au niveau de recherche choisi"))->click();
    QTest::mouseClick(OkButtonOf(again), Qt::LeftButton);
    EXPECT_EQ(again.Settings(), (DifficultySettings{8, true, false, std::nullopt}));
}

// The texts the dialog always had are still there, each whole.
TEST(DifficultyDlg, KeepsItsOwnTextsBesideTheThinkingTime)
{
    CDifficultyDlg dialog({3, false, false});
    // Labels and group titles are gathered into one list and compared as whole texts, trailing
    // space included. Further texts in the dialog do no harm, but splitting or joining one of
    // these does.
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    for (const QGroupBox* box : dialog.findChildren<QGroupBox*>())
        texts << box->title();
    for (const char* own : {"Profondeur de recherche",
                            "Niveau de recherche de l'ordinateur:", "Ce niveau doit être >= 1 (Niveau Très facile) ",
                            "Paramètres de l'évaluation statique", "Activer l'agressivité", "(Cherche la dame)",
                            "Activer la défense", "(Défend ses arrières)"})
        EXPECT_TRUE(texts.contains(Utf8(own))) << own;
}

// The strong engine is a third choice beside the level and the thinking
// time, with its own time per move; the level is kept as typed for the
// saved game.
TEST(DifficultyDlg, ChoosesTheStrongEngineWithItsTimeAndGivesItBack)
{
    CDifficultyDlg dialog({8, true, false});
    dialog.show();
    auto* strongRadio = ButtonWithText<QRadioButton>(dialog, Utf8("Jeu fort"));
    auto* seconds = dialog.findChild<QLineEdit*>(QStringLiteral("strongSeconds"));
    ASSERT_NE(strongRadio, nullptr);
    ASSERT_NE(seconds, nullptr);
    EXPECT_FALSE(strongRadio->isChecked());
    EXPECT_FALSE(seconds->isEnabled());

    QTest::mouseClick(strongRadio, Qt::LeftButton, {}, QPoint(strongRadio->height() / 2, strongRadio->height() / 2));
    EXPECT_TRUE(seconds->isEnabled());
    EXPECT_FALSE(
        ButtonWithText<QRadioButton>(dialog, Utf8("Chercher jusqu'au niveau de recherche choisi"))->isChecked());
    // The field may already hold a time, and the keys would be added to it; emptied first, it ends
    // up with exactly 12.
    seconds->clear();
    QTest::keyClicks(seconds, QStringLiteral("12"));
    QTest::mouseClick(OkButtonOf(dialog), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The fourth value, the levels' thinking time, is empty and the fifth holds the engine's. At
    // the end of the test it is the other way round: choosing one kind of time drops the other.
    EXPECT_EQ(dialog.Settings(), (DifficultySettings{8, true, false, std::nullopt, 12}));

    CDifficultyDlg again(dialog.Settings());
    again.show();
    EXPECT_TRUE(ButtonWithText<QRadioButton>(again, Utf8("Jeu fort"))->isChecked());
    EXPECT_EQ(again.findChild<QLineEdit*>(QStringLiteral("strongSeconds"))->text(), QStringLiteral("12"));
    EXPECT_EQ(again.findChild<QLineEdit*>()->text(), QStringLiteral("8"));
    ButtonWithText<QRadioButton>(again, Utf8("Réfléchir un temps fixe par coup:"))->click();
    QTest::mouseClick(OkButtonOf(again), Qt::LeftButton);
    EXPECT_EQ(again.Settings(), (DifficultySettings{8, true, false, 5, std::nullopt}));
}

class StrongTimeEntry : public ::testing::TestWithParam<LevelEntry> {};

// A time the engine cannot use is refused in the dialog itself, which stays
// open on the field; no message box comes up.
TEST_P(StrongTimeEntry, RefusesAnEmptyOrZeroTimeInTheDialog)
{
    // With a time of 7 in the settings the strong engine is chosen from the start, so its field is
    // the one OK checks. A refusal must leave the 7 as it was.
    const DifficultySettings initial{3, false, false, std::nullopt, 7};
    CDifficultyDlg dialog(initial);
    dialog.show();
    auto* seconds = dialog.findChild<QLineEdit*>(QStringLiteral("strongSeconds"));
    auto* error = dialog.findChild<QLabel*>(QStringLiteral("strongError"));
    ASSERT_NE(error, nullptr);
    EXPECT_FALSE(error->isVisible());
    seconds->setText(QString::fromLatin1(GetParam().m_typed));

    SeenMessage seen;
    // Prepared although no box should come up: one that did would otherwise block the click, and
    // this way it is answered and shows as seen.
    AnswerMessageBox(seen);
    QTest::mouseClick(OkButtonOf(dialog), Qt::LeftButton);
    EXPECT_FALSE(seen.m_shown);
    if (GetParam().m_accepted) {
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.Settings().m_strongSecondsPerMove, seconds->text().toInt());
        return;
    }
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(error->isVisible());
    EXPECT_EQ(error->text(), Utf8("Le temps de réflexion doit être un nombre de secondes entre 1 et 999."));
    EXPECT_EQ(dialog.focusWidget(), seconds);
    EXPECT_EQ(dialog.Settings(), initial);
}

// Zero is refused however many digits it has, while "030" is taken as 30. 1 and 999 are the edges
// of the range.
INSTANTIATE_TEST_SUITE_P(Times, StrongTimeEntry,
                         ::testing::Values(LevelEntry{"0", false}, LevelEntry{"", false}, LevelEntry{"000", false},
                                           LevelEntry{"1", true}, LevelEntry{"999", true}, LevelEntry{"030", true}));

// The levels' thinking time too: a 0 typed in its box is refused in the
// dialog, not silently replaced by the last time, however the player says
// OK: a click, Return in the box, or a click after the focus has left the
// box (both of which have the box tidy its text first).
enum class SayOk { Click, Return, ClickAfterFocusLeft };
class ZeroThinkingTime : public ::testing::TestWithParam<SayOk> {};

TEST_P(ZeroThinkingTime, IsRefusedInTheDialog)
{
    const DifficultySettings initial{3, false, false, 4, std::nullopt};
    CDifficultyDlg dialog(initial);
    dialog.show();
    auto* seconds = dialog.findChild<QSpinBox*>();
    auto* error = dialog.findChild<QLabel*>(QStringLiteral("timeError"));
    ASSERT_TRUE(seconds && error);
    seconds->setFocus();
    // With the old 4 selected the 0 replaces it. Typed beside it, it would give 40 or 4, both of
    // them valid times.
    seconds->selectAll();
    QTest::keyClicks(seconds, QStringLiteral("0"));
    if (GetParam() == SayOk::Return) {
        QTest::keyClick(seconds, Qt::Key_Return);
    } else {
        if (GetParam() == SayOk::ClickAfterFocusLeft)
            OkButtonOf(dialog)->setFocus();
        QTest::mouseClick(OkButtonOf(dialog), Qt::LeftButton);
    }
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(error->isVisible());
    EXPECT_EQ(error->text(), Utf8("Le temps de réflexion doit être un nombre de secondes entre 1 et 999."));
    EXPECT_EQ(dialog.Settings(), initial);
    // The second half shows that a refusal does not leave the dialog stuck: a valid 6 in place of
    // the 0 is accepted by the same button.
    seconds->selectAll();
    QTest::keyClicks(seconds, QStringLiteral("6"));
    QTest::mouseClick(OkButtonOf(dialog), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Settings().m_secondsPerMove, 6);
}

// The function at the end names the cases, so a failure reads IsRefusedInTheDialog/Return and not
// a bare index. The names must differ from one another and are kept to plain letters, as gtest
// makes them part of the test's name.
INSTANTIATE_TEST_SUITE_P(Ways, ZeroThinkingTime,
                         ::testing::Values(SayOk::Click, SayOk::Return, SayOk::ClickAfterFocusLeft),
                         [](const auto& info) {
                             switch (info.param) {
                             case SayOk::Click: return "Click";
                             case SayOk::Return: return "Return";
                             case SayOk::ClickAfterFocusLeft: return "ClickAfterFocusLeft";
                             }
                             return "";
                         });

// The field takes three digits at most, nothing else.
TEST(DifficultyDlg, StrongTimeFieldTakesThreeDigitsOnly)
{
    CDifficultyDlg dialog({3, false, false, std::nullopt, 5});
    dialog.show();
    auto* seconds = dialog.findChild<QLineEdit*>(QStringLiteral("strongSeconds"));
    seconds->clear();
    // The digits among these keys are 4, 2, 7 and 7. The last one finds the field full, hence 427.
    QTest::keyClicks(seconds, QStringLiteral("-4 a2.77"));
    EXPECT_EQ(seconds->text(), QStringLiteral("427"));
}

// ---- new-game dialog

const char* const kLevelRadioTexts[]{
    "Très Facile    (Niveau 1)",  "Facile            (Niveau 3)",   "Moyen           (Niveau 5)",
    "Assez difficile (Niveau 7)", "Difficile           (Niveau 9)", "Expert            (Niveau 11)",
};
// Runs parallel to the radio texts above and to m_levels: index 2 is the radio with level 5. The
// three must keep the same order and length.
constexpr int kRadioLevels[]{1, 3, 5, 7, 9, 11};

class NewGameDlgTest : public ::testing::Test {
protected:
    void Open(const NewGameSettings& initial)
    {
        // A new dialog takes the place of the last one, and the old radios go with it. That is why
        // the pointers, which belong to the dialog, are looked up again on each call.
        m_dialog = std::make_unique<CNewGameDlg>(initial);
        m_dialog->show();
        m_white = ButtonWithText<QRadioButton>(*m_dialog, Utf8("Blancs : vous commencez."));
        m_black = ButtonWithText<QRadioButton>(*m_dialog, Utf8("Noirs    : l'ordinateur commence."));
        for (std::size_t i = 0; i < std::size(kLevelRadioTexts); ++i)
            m_levels[i] = ButtonWithText<QRadioButton>(*m_dialog, Utf8(kLevelRadioTexts[i]));
        ASSERT_NE(m_white, nullptr);
        ASSERT_NE(m_black, nullptr);
        for (QRadioButton* radio : m_levels)
            ASSERT_NE(radio, nullptr);
    }
    // Which level radio is checked: -1 for none, -2 for more than one.
    int CheckedLevelRadio() const
    {
        // The first checked radio turns -1 into its index. A second finds it no longer -1 and
        // makes it -2, which any later one leaves alone.
        int checked = -1;
        for (int i = 0; i < 6; ++i)
            if (m_levels[i]->isChecked())
                checked = checked == -1 ? i : -2;
        return checked;
    }
    // On the round mark: a radio as wide as the dialog takes no click far
    // right of its text.
    void Click(QRadioButton* radio)
    {
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(radio->height() / 2, radio->height() / 2));
    }

    std::unique_ptr<CNewGameDlg> m_dialog;
    QRadioButton* m_white = nullptr;
    QRadioButton* m_black = nullptr;
    std::array<QRadioButton*, 6> m_levels{};
};

TEST_F(NewGameDlgTest, OpensWithTheRadiosOfTheSettings)
{
    for (int level = 1; level <= 12; ++level) {
        SCOPED_TRACE(level);
        // Every fourth level opens with Black, so 4, 8 and 12 try the other colour. Level 7 must
        // check the radio at index 3, level 4 none.
        Open({{level, false, false}, level % 4 == 0 ? Colour::Black : Colour::White});
        EXPECT_EQ(m_white->isChecked(), level % 4 != 0);
        EXPECT_EQ(m_black->isChecked(), level % 4 == 0);
        const auto* named = std::find(std::begin(kRadioLevels), std::end(kRadioLevels), level);
        EXPECT_EQ(CheckedLevelRadio(), named == std::end(kRadioLevels) ? -1 : named - std::begin(kRadioLevels));
    }
    EXPECT_EQ(m_dialog->windowTitle(), Utf8("Démarrer une nouvelle partie."));
}

TEST_F(NewGameDlgTest, UnnamedLevelIsKeptByOk)
{
    // Level 4 has no radio, so there is none the dialog could read it back from. Pressing OK
    // untouched must return it, with the options and colour.
    const NewGameSettings initial{{4, true, false}, Colour::Black};
    Open(initial);
    EXPECT_EQ(CheckedLevelRadio(), -1);
    QTest::mouseClick(OkButtonOf(*m_dialog), Qt::LeftButton);
    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
    EXPECT_EQ(m_dialog->Settings(), initial);
}

TEST_F(NewGameDlgTest, LevelRadiosSetTheLevelAndBothOptions)
{
    Open({{4, false, true}, Colour::White});
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(kRadioLevels[i]);
        Click(m_levels[i]);
        // A level chosen by name also sets both options: on for level 1, off for the other five,
        // whatever the settings held before.
        const bool lowest = i == 0;
        EXPECT_EQ(m_dialog->Settings().m_difficulty, (DifficultySettings{kRadioLevels[i], lowest, lowest}));
        EXPECT_EQ(CheckedLevelRadio(), i);
    }
    Click(m_levels[5]);
    EXPECT_EQ(CheckedLevelRadio(), 5) << "a second click must not clear the check mark";
}

// Where the level radios show the level, a thinking time in force checks
// none and names itself; a level clicked then takes its place.
TEST_F(NewGameDlgTest, AThinkingTimeShowsInsteadOfALevel)
{
    Open({{5, false, false, 12}, Colour::White});
    EXPECT_EQ(CheckedLevelRadio(), -1);
    // Gives the text of a visible label that begins so, and an empty string if there is none. A
    // label that is merely hidden counts as gone.
    const auto shown = [this] {
        for (const QLabel* label : m_dialog->findChildren<QLabel*>())
            if (label->isVisible() && label->text().startsWith(Utf8("Temps de réflexion")))
                return label->text();
        return QString();
    };
    EXPECT_EQ(shown(), Utf8("Temps de réflexion: 12 s par coup"));

    // The level behind the time is 5 already. Choosing the radio for level 5 must all the same
    // count as a change and drop the time.
    Click(m_levels[2]);
    EXPECT_EQ(CheckedLevelRadio(), 2);
    EXPECT_EQ(shown(), QString());
    EXPECT_EQ(m_dialog->Settings().m_difficulty, (DifficultySettings{5, false, false, std::nullopt}));
}

// The strong engine shows where the level would, and a level chosen by
// name takes its place.
TEST_F(NewGameDlgTest, TheStrongEngineShowsInsteadOfALevel)
{
    Open({{5, false, false, std::nullopt, 8}, Colour::White});
    EXPECT_EQ(CheckedLevelRadio(), -1);
    const auto shown = [this] {
        for (const QLabel* label : m_dialog->findChildren<QLabel*>())
            if (label->isVisible() && label->text().startsWith(Utf8("Jeu fort")))
                return label->text();
        return QString();
    };
    EXPECT_EQ(shown(), Utf8("Jeu fort, 8 s par coup"));

    Click(m_levels[2]);
    EXPECT_EQ(CheckedLevelRadio(), 2);
    EXPECT_EQ(shown(), QString());
    EXPECT_EQ(m_dialog->Settings().m_difficulty, (DifficultySettings{5, false, false}));
}

TEST_F(NewGameDlgTest, ColourRadiosKeepTheOptions)
{
    const DifficultySettings difficulty{6, true, false};
    Open({difficulty, Colour::White});
    Click(m_black);
    EXPECT_FALSE(m_white->isChecked());
    EXPECT_TRUE(m_black->isChecked());
    EXPECT_EQ(m_dialog->Settings(), (NewGameSettings{difficulty, Colour::Black}));
    Click(m_black);
    EXPECT_TRUE(m_black->isChecked());
    Click(m_white);
    EXPECT_TRUE(m_white->isChecked());
    EXPECT_FALSE(m_black->isChecked());
    EXPECT_EQ(m_dialog->Settings(), (NewGameSettings{difficulty, Colour::White}));
}

// Opens "Paramétrer la difficulté", checks that it shows `shown`, types
// `typed` and presses OK or Annuler.
void SetDifficultyThroughButton(CNewGameDlg& dialog, const DifficultySettings& shown, const char* typed, bool ok,
                                bool& seen)
{
    // Registered before the click at the end, which returns only when the difficulty dialog has
    // closed. typed and ok are copied; the rest is taken by reference and stays alive during that
    // click.
    WhenModalAppears([&, typed, ok](QWidget* modal) {
        auto* difficulty = qobject_cast<CDifficultyDlg*>(modal);
        ASSERT_NE(difficulty, nullptr);
        // A failed ASSERT above leaves only this lambda, not the test. seen then stays false,
        // which the caller checks.
        seen = true;
        auto* edit = difficulty->findChild<QLineEdit*>();
        const auto boxes = difficulty->findChildren<QCheckBox*>();
        EXPECT_EQ(edit->text().toInt(), shown.m_level);
        EXPECT_EQ(boxes[0]->isChecked(), shown.m_aggressive);
        EXPECT_EQ(boxes[1]->isChecked(), shown.m_defensive);
        edit->setText(QString::fromLatin1(typed));
        // One option is flipped besides the level, so OK has both to hand over and Annuler both to
        // discard.
        boxes[1]->setChecked(!boxes[1]->isChecked());
        auto* buttons = difficulty->findChild<QDialogButtonBox*>();
        buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
    ButtonWithText<QPushButton>(dialog, Utf8("Paramétrer la difficulté"))->click();
}

TEST_F(NewGameDlgTest, DifficultyButtonCanSetALevelWithoutRadio)
{
    Open({{3, false, false}, Colour::White});
    bool seen = false;
    SetDifficultyThroughButton(*m_dialog, {3, false, false}, "8", true, seen);
    EXPECT_TRUE(seen);
    EXPECT_EQ(CheckedLevelRadio(), -1);
    EXPECT_EQ(m_dialog->Settings(), (NewGameSettings{{8, false, true}, Colour::White}));

    seen = false;
    // The dialog must open with what the first round left, level 8 with the defence on. Flipping
    // the box again turns it off, and 9 has a radio once more, at index 4.
    SetDifficultyThroughButton(*m_dialog, {8, false, true}, "9", true, seen);
    EXPECT_TRUE(seen);
    EXPECT_EQ(CheckedLevelRadio(), 4);
    EXPECT_EQ(m_dialog->Settings().m_difficulty, (DifficultySettings{9, false, false}));
}

TEST_F(NewGameDlgTest, CancelledDifficultyChangesNothing)
{
    Open({{1, true, true}, Colour::Black});
    bool seen = false;
    SetDifficultyThroughButton(*m_dialog, {1, true, true}, "8", false, seen);
    EXPECT_TRUE(seen);
    EXPECT_EQ(CheckedLevelRadio(), 0);
    EXPECT_EQ(m_dialog->Settings(), (NewGameSettings{{1, true, true}, Colour::Black}));
}

// ---- rules and about

TEST(RulesDlg, ShowsTheThirtyFiveLinesWithoutAFinalLineFeed)
{
    CRulesDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), Utf8("Règles du jeu de dames internationales:"));
    const QString text = dialog.RulesText();
    const QStringList lines = text.split(QLatin1Char('\n'));
    // A line feed at the end would give split a 36th, empty piece.
    ASSERT_EQ(lines.size(), 35);
    EXPECT_EQ(lines.first(),
              Utf8("Le but du jeu est de prendre tous les pions de l'adversaire ou de le bloquer complètement."));
    EXPECT_EQ(lines.last(), Utf8("pour cette pièce apparaîssent."));
    // The blank lines are numbered from 1 as a reader would count them, hence the - 1.
    for (const int blank : {4, 12, 32})
        EXPECT_TRUE(lines[blank - 1].isEmpty()) << "line " << blank;
    EXPECT_EQ(lines[15], Utf8("est \"prise\" et ôtée du jeu. La prise s'effectue en avant comme en arrière."));
    EXPECT_FALSE(text.endsWith(QLatin1Char('\n')));
}

TEST(AboutDlg, GivesNameAndVersion)
{
    CAboutDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("A propos de VELMOR"));
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Velmor version 1.1"))) << texts.join('|').toStdString();
}

// ---- file dialogs

class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString PathOf(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    void Touch(const char* name) const
    {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Checks the dialog's set-up, then types `name` and accepts it, or
    // cancels when `name` is null. A dialog still open after that is cancelled.
    // `beforeAccept` runs while the file dialog is the active modal.
    void WhenFileDialogAppears(
        QFileDialog::AcceptMode mode, const char* name, std::function<void()> beforeAccept = [] {})
    {
        // This runs after the method has returned, inside the Choose call that follows, so the
        // arguments are copied. What it sees is kept in the members, because the test checks them
        // once that call is over.
        WhenModalAppears([this, mode, name, beforeAccept](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            m_seenTitle = dialog->windowTitle();
            m_seenFilters = dialog->nameFilters();
            m_seenSuffix = dialog->defaultSuffix();
            EXPECT_EQ(dialog->acceptMode(), mode);
            dialog->setDirectory(m_dir.path());
            if (name != nullptr) {
                // Comes before accept() because accept() may open a question that blocks until it
                // is answered.
                beforeAccept();
                dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromLatin1(name));
                static_cast<QDialog*>(dialog)->accept(); // public there, protected in QFileDialog
            }
            // Noted before the dialog is cancelled, as the next step closes it in any case. An
            // open dialog would keep the Choose function from returning.
            m_stayedOpen = name != nullptr && dialog->isVisible();
            if (dialog->isVisible())
                dialog->reject();
        });
    }

    // Types `name` into the dialog's name field key by key and presses Enter,
    // as a user would.
    void WhenNameIsTyped(
        const QString& name, std::function<void()> beforeEnter = [] {})
    {
        WhenModalAppears([this, name, beforeEnter](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->setDirectory(m_dir.path());
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(edit, nullptr);
            // As a user finds it: the folder's entries listed.
            const auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
            // The folder is listed in the background, so the entries may come late. The wait needs
            // at least one entry: a test that uses this method has to put a file or folder into
            // m_dir first.
            ASSERT_TRUE(WaitUntil([list] { return list->model()->rowCount(list->rootIndex()) > 0; }));
            edit->setFocus();
            QTest::keyClicks(edit, name);
            const auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            const QPushButton* accept = buttons->button(
                dialog->acceptMode() == QFileDialog::AcceptOpen ? QDialogButtonBox::Open : QDialogButtonBox::Save);
            // Read once the name is typed and before Enter, since the button is enabled or not
            // according to the text. Opening and saving use different standard buttons.
            m_acceptEnabled = accept != nullptr && accept->isEnabled();
            beforeEnter();
            QTest::keyClick(edit, Qt::Key_Return);
            m_stayedOpen = dialog->isVisible();
            if (dialog->isVisible())
                dialog->reject();
        });
    }

    QTemporaryDir m_dir;
    QString m_seenTitle;
    QStringList m_seenFilters;
    QString m_seenSuffix;
    bool m_stayedOpen = false;
    bool m_acceptEnabled = false; // the Open or Save button, once the name is typed
};

TEST_F(FileDialogTest, LoadOffersExistingVelmorFiles)
{
    Touch("partie.vlm");
    WhenFileDialogAppears(QFileDialog::AcceptOpen, "partie.vlm");
    EXPECT_EQ(ChooseGameToLoad(nullptr), PathOf("partie.vlm"));
    EXPECT_EQ(m_seenTitle, QStringLiteral("VELMOR: Charger une partie"));
    EXPECT_EQ(m_seenFilters, QStringList{Utf8("Fichiers Velmor (*.vlm)")});
    // No suffix is added when loading, so a name is taken as it was typed. The save dialog has vlm
    // here.
    EXPECT_TRUE(m_seenSuffix.isEmpty());
}

// Wide enough that no column header, date or size is cut.
TEST_F(FileDialogTest, OpensWideWithColumnsThatFitTheirTexts)
{
    Touch("partie.vlm");
    int width = 0;
    std::vector<QHeaderView::ResizeMode> modes;
    WhenModalAppears([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        width = dialog->width();
        const QHeaderView* header = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))->header();
        for (int column = 0; column < header->count(); ++column)
            modes.push_back(header->sectionResizeMode(column));
        dialog->reject();
    });
    EXPECT_EQ(ChooseGameToSave(nullptr), std::nullopt);
    EXPECT_GE(width, 820);
    // The four columns of Qt's file list are name, size, type and date. The name takes the room
    // that is left, the others are as wide as their texts.
    ASSERT_EQ(modes.size(), 4U);
    EXPECT_EQ(modes[0], QHeaderView::Stretch);
    for (std::size_t column = 1; column < modes.size(); ++column)
        EXPECT_EQ(modes[column], QHeaderView::ResizeToContents) << column;
}

TEST_F(FileDialogTest, LoadCancelledChoosesNothing)
{
    WhenFileDialogAppears(QFileDialog::AcceptOpen, nullptr);
    EXPECT_EQ(ChooseGameToLoad(nullptr), std::nullopt);
}

TEST_F(FileDialogTest, SaveAddsTheExtension)
{
    WhenFileDialogAppears(QFileDialog::AcceptSave, "nouvelle");
    EXPECT_EQ(ChooseGameToSave(nullptr), PathOf("nouvelle.vlm"));
    EXPECT_EQ(m_seenTitle, QStringLiteral("VELMOR: Enregistrer la partie en cours"));
    EXPECT_EQ(m_seenFilters, QStringList{Utf8("Fichiers Velmor (*.vlm)")});
    EXPECT_EQ(m_seenSuffix, QStringLiteral("vlm"));
}

TEST_F(FileDialogTest, SaveAsksBeforeReplacingAFile)
{
    Touch("ancienne.vlm");
    SeenMessage question; // its default answer keeps the old file
    // Typed without an extension, the name still has to run into ancienne.vlm: the suffix is added
    // before the dialog looks for an existing file.
    WhenFileDialogAppears(QFileDialog::AcceptSave, "ancienne", [&question] { AnswerMessageBox(question); });
    EXPECT_EQ(ChooseGameToSave(nullptr), std::nullopt);
    EXPECT_TRUE(question.m_shown);
    EXPECT_TRUE(m_stayedOpen);
}

// A name typed with double quotes is one name, quotes and spaces included,
// whether or not it names a folder on the way.
struct TypedName {
    const char* m_typed;
    const char* m_saved; // the path under the dialog's folder that is saved or loaded
    friend void PrintTo(const TypedName& name, std::ostream* out) { *out << name.m_typed; }
};

// The first two names have no extension and get .vlm. The other two have one, and even .partie is
// kept as it is. A quote read as the end of a name would cut each of them.
constexpr TypedName kQuotedNames[] = {
    {R"(dir with space/my "quoted" game)", R"(dir with space/my "quoted" game.vlm)"},
    {R"("entre guillemets")", R"("entre guillemets".vlm)"},
    {R"(un "seul".vlm)", R"(un "seul".vlm)"},
    {R"(dir with space/"a" "b".partie)", R"(dir with space/"a" "b".partie)"},
};

class QuotedFileName : public FileDialogTest, public ::testing::WithParamInterface<TypedName> {
protected:
    void SetUp() override
    {
        FileDialogTest::SetUp();
        // Besides being part of some names, this folder is the entry that WhenNameIsTyped waits to
        // see in the list.
        ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("dir with space")));
    }
    QString Typed() const { return QString::fromUtf8(GetParam().m_typed); }
    QString Expected() const { return PathOf(GetParam().m_saved); }
};

TEST_P(QuotedFileName, SaveChoosesExactlyTheTypedName)
{
    WhenNameIsTyped(Typed());
    EXPECT_EQ(ChooseGameToSave(nullptr), Expected());
    EXPECT_TRUE(m_acceptEnabled);
}

TEST_P(QuotedFileName, SaveAsksBeforeReplacingIt)
{
    QFile existing(Expected());
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    SeenMessage question; // its default answer keeps the old file
    WhenNameIsTyped(Typed(), [&question] { AnswerMessageBox(question); });
    EXPECT_EQ(ChooseGameToSave(nullptr), std::nullopt);
    EXPECT_TRUE(question.m_shown);
    EXPECT_TRUE(m_stayedOpen);
}

TEST_P(QuotedFileName, LoadOpensExactlyTheTypedFile)
{
    QFile existing(Expected());
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    // The full name with its extension is typed here, because the load dialog does not add one.
    WhenNameIsTyped(QString::fromUtf8(GetParam().m_saved));
    EXPECT_EQ(ChooseGameToLoad(nullptr), Expected());
    EXPECT_TRUE(m_acceptEnabled);
}

TEST_P(QuotedFileName, LoadOfAMissingFileSaysSoAndStaysOpen)
{
    SeenMessage missing;
    // The file is not created in this test. The message about it is answered, the dialog stays
    // open, and the helper then cancels it, which gives nullopt.
    WhenNameIsTyped(QString::fromUtf8(GetParam().m_saved), [&missing] { AnswerMessageBox(missing); });
    EXPECT_EQ(ChooseGameToLoad(nullptr), std::nullopt);
    EXPECT_TRUE(missing.m_shown);
    EXPECT_TRUE(m_stayedOpen);
}

INSTANTIATE_TEST_SUITE_P(Names, QuotedFileName, ::testing::ValuesIn(kQuotedNames));

TEST_F(FileDialogTest, PdnDialogsTakeAQuotedNameWholeToo)
{
    // FileDialogTest's own set-up leaves the folder empty, so the entry to be listed is made here.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("dir with space")));
    WhenNameIsTyped(QStringLiteral(R"(dir with space/my "quoted" game)"));
    EXPECT_EQ(ChoosePdnToExport(nullptr), PathOf(R"(dir with space/my "quoted" game.pdn)"));

    // Choosing a name to export writes nothing, so the file has to be made before it can be chosen
    // for import.
    QFile existing(PathOf(R"(dir with space/my "quoted" game.pdn)"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    WhenNameIsTyped(QStringLiteral(R"(dir with space/my "quoted" game.pdn)"));
    EXPECT_EQ(ChoosePdnToImport(nullptr), PathOf(R"(dir with space/my "quoted" game.pdn)"));
}

} // namespace
