/*
 * Drives the main window by its menu commands, accelerators and dialogs, then checks what the
 * view, the game core, the menus and the files on disk hold. Tests that expect a dialog first arm
 * a handler for the next modal widget and only then choose the command, because a modal dialog
 * keeps the command from returning until it is answered. Game state is mostly compared as one
 * whole SavedGame taken from the view. Network tests either talk to a raw loopback client or seat
 * a peer opponent on a fake link. Paints, turn steps and socket traffic come through the event
 * loop, so the tests wait for a condition before they look.
 */
#include "shell_fixture.h"
#include "test_games.h"
#include "tests/support/board_builder.h"
#include "tests/support/board_picture.h"
#include "tests/support/core_fakes.h"

#include "net/wire/text_message.h"
#include "record/saved_game.h"
#include "rules/position.h"
#include "shell/core/commands.h"
#include "shell/dialogs/difficulty_dlg.h"
#include "shell/dialogs/new_game_dlg.h"
#include "tests/support/loopback.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

namespace {

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// Counts the paints the view receives.
class PaintCounter : public QObject {
public:
    // The widget does not own the filter. Qt drops a destroyed filter object from the widget, so a
    // counter can be a local variable that dies before the view does.
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int m_paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Counts paint events as they are delivered, before the widget handles them, so a count of
        // 1 says that a paint has arrived, not that it is finished.
        if (event->type() == QEvent::Paint)
            ++m_paints;
        // False passes the event on. Returning true would swallow the paint and the view would
        // never draw.
        return false;
    }
};

// The text is UTF-8 and includes the tab and whatever follows it. For a separator the text is not
// compared with the menu.
struct ExpectedItem {
    int m_command; // 0: separator
    const char* m_text;
};

struct ExpectedPopup {
    const char* m_title;
    std::vector<ExpectedItem> m_items;
};

TEST_F(ShellTest, MenuBarHoldsTheItemsInOrderWithTheirNumbers)
{
    // Commands are written as numbers here, not as the named constants, so a constant that is
    // renumbered makes this test fail. Spaces at the end of titles and texts count in the
    // comparison. The order is the order on screen, which is not numeric: 32783 stands between
    // 32773 and 32775.
    const std::vector<ExpectedPopup> expected{
        {"&Démarrer/Sauvegarder     ",
         {{32784, "&Nouvelle Partie"},
          {57601, "&Charger une partie"},
          {57604, "&Enregistrer la partie"},
          {32800, "Exporter la partie (PDN)..."},
          {32801, "Importer une partie (PDN)..."},
          {32815, "Ouvrir une collection PDN..."},
          {32816, "Analyser la partie"},
          {32803, "Éditer une position..."},
          {0, ""},
          {32804, "Copier la position (FEN)\tCtrl+C"},
          {32805, "Copier la partie (PDN)\tCtrl+Maj+C"},
          {32806, "Coller\tCtrl+V"},
          {0, ""},
          {57665, "&Quitter "}}},
        {"D&ifficulté   ",
         {{0, ""},
          {32771, "Très Facile \t(Niveau 1)"},
          {32772, "Facile\t(Niveau 3)"},
          {32773, "Moyen\t(Niveau 5)"},
          {32783, "Assez Difficile\t(Niveau 7)"},
          {32775, "Difficile\t(Niveau 9)"},
          {32777, "Expert \t(Niveau 11)"},
          {0, ""},
          {32778, "Paramétrage \t"}}},
        {"Options  ",
         {{32792, "Revenir au coup précédent"},
          {32807, "Conseil\tH"},
          {0, ""},
          {32785, "Son "},
          {32786, "Lumière coup "},
          {32787, "Aide Bouton-droit"},
          {32788, "Damier sombre"},
          {32802, "Liste des coups"}}},
        {"2 Joueurs",
         {{32790, "Démarrer une partie par Internet"},
          {32812, "Partie DXP..."},
          {32813, "Abandonner la partie DXP"},
          {32814, "Terminer la partie DXP par la nulle"}}},
        {"&?", {{32779, "&Règle du Jeu"}, {0, ""}, {57664, "&A propos de Velmor..."}}},
    };
    // The language menu is the window's, not a table of commands: its own test checks it.
    QList<QAction*> popups = Frame().menuBar()->actions();
    // This filters a local copy of the list, so the menu bar keeps its language menu. An action
    // without a menu stays in the list and is caught by the null check below.
    popups.removeIf([](const QAction* popup) {
        return popup->menu() != nullptr && popup->menu()->objectName() == QStringLiteral("languageMenu");
    });
    // Fatal, because the loop indexes both lists with the same counter and would read past the
    // shorter one.
    ASSERT_EQ(popups.size(), static_cast<qsizetype>(expected.size()));
    for (std::size_t p = 0; p < expected.size(); ++p) {
        QMenu* menu = popups[static_cast<qsizetype>(p)]->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->title(), Utf8(expected[p].m_title));
        const QList<QAction*> items = menu->actions();
        ASSERT_EQ(items.size(), static_cast<qsizetype>(expected[p].m_items.size())) << expected[p].m_title;
        for (std::size_t i = 0; i < expected[p].m_items.size(); ++i) {
            const ExpectedItem& want = expected[p].m_items[i];
            const QAction* item = items[static_cast<qsizetype>(i)];
            SCOPED_TRACE(want.m_text);
            EXPECT_EQ(item->isSeparator(), want.m_command == 0);
            // A separator has neither text nor a command, so 0 is never looked up in the frame.
            if (want.m_command == 0)
                continue;
            EXPECT_EQ(item->text(), Utf8(want.m_text));
            EXPECT_EQ(item->data().toInt(), want.m_command);
            // Qt draws the part of the text after the tab in the shortcut column, so a real
            // shortcut on the action would compete with it.
            EXPECT_TRUE(item->shortcut().isEmpty()) << "the item would show a shortcut beside its text";
            // Compares pointers: the frame's lookup by number must give the very action that sits
            // in the menu, not another with the same text.
            EXPECT_EQ(Frame().Action(want.m_command), item);
        }
    }
}

TEST_F(ShellTest, MainWindowIsTitledMaximisedWithoutStatusBarOrToolBar)
{
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("VELMOR"));
    EXPECT_TRUE(Frame().isVisible());
    // The state is a set of flags, so the maximised bit is tested alone; other bits, such as the
    // active one, may be set too.
    EXPECT_TRUE(Frame().windowState() & Qt::WindowMaximized);
    EXPECT_EQ(Frame().centralWidget(), &View());
    // findChild only looks. QMainWindow::statusBar() would create a status bar when there is none,
    // and the test would then find what it had made itself.
    EXPECT_EQ(Frame().findChild<QStatusBar*>(), nullptr);
    EXPECT_EQ(Frame().findChild<QToolBar*>(), nullptr);
}

TEST_F(ShellTest, StatesAtStartUp)
{
    for (const int command : {kEasyCommand, kSoundCommand, kHighlightLastMoveCommand, kRightButtonHelpCommand})
        EXPECT_TRUE(ShownAction(command)->isChecked()) << command;
    for (const int command : {kVeryEasyCommand, kMediumCommand, kFairlyHardCommand, kHardCommand, kExpertCommand,
                              kDarkBoardCommand, kMoveListCommand})
        EXPECT_FALSE(ShownAction(command)->isChecked()) << command;
    EXPECT_FALSE(ShownAction(kUndoMoveCommand)->isEnabled());
    for (const int command : {kNewGameCommand, kLoadGameCommand, kSaveGameCommand, kExportPdnCommand, kImportPdnCommand,
                              kSetDifficultyCommand, kNetworkGameCommand, kRulesCommand, kAboutCommand, kExitCommand})
        EXPECT_TRUE(ShownAction(command)->isEnabled()) << command;
}

// The two letters are those of the saved game: 'a' or 'n' for aggressive, 'd' or 'n' for
// defensive.
struct LevelCommand {
    int m_command;
    int m_level;
    char m_aggressive;
    char m_defensive;
};

// Opens "Paramétrage \t" and reads what it shows, then cancels it.
DifficultySettings ShownByDifficultyDialog(const std::function<void()>& open)
{
    // The handler writes into this local by reference, so the dialog has to be answered before
    // open() returns. If no dialog comes up, the default settings are returned.
    DifficultySettings shown;
    WhenModalAppears([&shown](QWidget* modal) {
        auto* dialog = qobject_cast<CDifficultyDlg*>(modal);
        // Another kind of modal is closed at once, since an unanswered one would keep its event
        // loop running and hang the test.
        if (dialog == nullptr) {
            static_cast<QDialog*>(modal)->reject();
            return;
        }
        // The boxes are told apart only by their order among the dialog's children: aggressive
        // first, defensive second. Swapping them in the dialog breaks this helper and
        // AnswerDifficultyDialog alike.
        const auto boxes = dialog->findChildren<QCheckBox*>();
        // The dialog also has a spin box, and Qt's spin box contains a line edit of its own, so
        // this relies on the level's field being the first one found. Text that is not a number
        // would read as 0.
        shown = {dialog->findChild<QLineEdit*>()->text().toInt(), boxes[0]->isChecked(), boxes[1]->isChecked()};
        dialog->reject();
    });
    open();
    return shown;
}

TEST_F(ShellTest, LevelCommandsSetTheLevelAndBothOptions)
{
    // Level 1 comes first and again last. Its second turn shows that both options come back on
    // after the levels from 3 to 11 have switched them off.
    const LevelCommand commands[]{{32771, 1, 'a', 'd'}, {32772, 3, 'n', 'n'}, {32773, 5, 'n', 'n'},
                                  {32783, 7, 'n', 'n'}, {32775, 9, 'n', 'n'}, {32777, 11, 'n', 'n'},
                                  {32771, 1, 'a', 'd'}};
    const Board boardBefore = View().CurrentSavedGame().m_board;
    for (const LevelCommand& level : commands) {
        SCOPED_TRACE(level.m_level);
        Choose(level.m_command);
        const SavedGame now = View().CurrentSavedGame();
        EXPECT_EQ(now.m_level, level.m_level);
        EXPECT_EQ(now.m_aggressive, level.m_aggressive);
        EXPECT_EQ(now.m_defensive, level.m_defensive);
        EXPECT_EQ(now.m_board, boardBefore) << "a level must not restart the game";
        // Compared by level and not by position in the list, because level 1 is listed twice and
        // both entries must show the same check mark.
        for (const LevelCommand& other : commands)
            EXPECT_EQ(ShownAction(other.m_command)->isChecked(), other.m_level == level.m_level);
        // The helper cancels the dialog, so looking at the settings leaves them as they were for
        // the next level.
        const DifficultySettings shown = ShownByDifficultyDialog([this] { Choose(kSetDifficultyCommand); });
        EXPECT_EQ(shown, (DifficultySettings{level.m_level, level.m_aggressive == 'a', level.m_defensive == 'd'}));
    }
}

// Answers the difficulty dialog with a level and the two boxes.
void AnswerDifficultyDialog(const char* level, bool aggressive, bool defensive, bool ok)
{
    // The handler runs after this function has returned and holds only a copy of the pointer to
    // the level's text, so callers must pass a string that lives on, such as a literal.
    WhenModalAppears([=](QWidget* modal) {
        auto* dialog = qobject_cast<CDifficultyDlg*>(modal);
        if (dialog == nullptr) {
            static_cast<QDialog*>(modal)->reject();
            return;
        }
        dialog->findChild<QLineEdit*>()->setText(QString::fromLatin1(level));
        const auto boxes = dialog->findChildren<QCheckBox*>();
        boxes[0]->setChecked(aggressive);
        boxes[1]->setChecked(defensive);
        dialog->findChild<QDialogButtonBox*>()->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
}

TEST_F(ShellTest, DifficultyDialogSetsAnyLevel)
{
    // Level 4 has no menu item of its own, which is why none of the six level commands may be
    // checked afterwards.
    AnswerDifficultyDialog("4", true, false, true);
    Choose(kSetDifficultyCommand);
    SavedGame now = View().CurrentSavedGame();
    EXPECT_EQ(now.m_level, 4);
    EXPECT_EQ(now.m_aggressive, 'a');
    EXPECT_EQ(now.m_defensive, 'n');
    for (const int command :
         {kVeryEasyCommand, kEasyCommand, kMediumCommand, kFairlyHardCommand, kHardCommand, kExpertCommand})
        EXPECT_FALSE(ShownAction(command)->isChecked()) << command;

    // Each of the three values differs from the settings in force (9 against 4, off against on, on
    // against off), so a Cancel that let just one of them through would show.
    AnswerDifficultyDialog("9", false, true, false);
    Choose(kSetDifficultyCommand);
    now = View().CurrentSavedGame();
    EXPECT_EQ(now.m_level, 4);
    EXPECT_EQ(now.m_aggressive, 'a');
    EXPECT_EQ(now.m_defensive, 'n');
}

// A thinking time chosen in the difficulty dialog is the computer's from
// then on and named in the menu; the saved game keeps only the level, and a
// level chosen by name brings the level's search back.
TEST_F(ShellTest, DifficultyDialogSetsAThinkingTimeThatALevelCommandUndoes)
{
    const SavedGame before = View().CurrentSavedGame();
    WhenModalAppears([](QWidget* modal) {
        auto* dialog = static_cast<QDialog*>(modal);
        // The radio button is found by its full French text. If the wording changed, nothing would
        // be selected and the thinking time expected below would not be set.
        for (QRadioButton* radio : dialog->findChildren<QRadioButton*>())
            if (radio->text() == QString::fromUtf8("Réfléchir un temps fixe par coup:"))
                radio->setChecked(true);
        dialog->findChild<QSpinBox*>()->setValue(9);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    Choose(kSetDifficultyCommand);
    // The spin box counts seconds and the core milliseconds: 9 becomes 9000 here, and the menu
    // text below shows 9 s again.
    EXPECT_EQ(View().Core().ThinkingTime(), std::optional(std::chrono::milliseconds(9000)));
    EXPECT_EQ(View().CurrentSavedGame(), before);
    EXPECT_EQ(ShownAction(kSetDifficultyCommand)->text(), QString::fromUtf8("Paramétrage \t(9 s par coup)"));
    EXPECT_FALSE(ShownAction(kEasyCommand)->isChecked());

    Choose(kHardCommand);
    EXPECT_EQ(View().Core().ThinkingTime(), std::nullopt);
    // This 9 is the level that the command sets; it has nothing to do with the 9 seconds chosen
    // before.
    EXPECT_EQ(View().Core().Level(), 9);
    EXPECT_EQ(ShownAction(kSetDifficultyCommand)->text(), QString::fromUtf8("Paramétrage \t"));
    EXPECT_TRUE(ShownAction(kHardCommand)->isChecked());
}

// Answers the new-game dialog by clicking the radios with these texts.
void AnswerNewGameDialog(std::vector<const char*> clicks, bool ok, NewGameSettings& shown)
{
    // The list of clicks is moved into the handler, which outlives this call. The result is held
    // by reference, so the caller's variable must still exist when the dialog appears.
    WhenModalAppears([clicks = std::move(clicks), ok, &shown](QWidget* modal) {
        auto* dialog = qobject_cast<CNewGameDlg*>(modal);
        if (dialog == nullptr) {
            static_cast<QDialog*>(modal)->reject();
            return;
        }
        // Read before any click, so the caller gets what the dialog proposed when it opened, not
        // what is then chosen.
        shown = dialog->Settings();
        // Texts must match in full, including the runs of spaces inside them; one that matches no
        // radio is passed over silently. An empty list accepts the dialog's proposals. The click
        // lands half a button height from the left edge, for example at (10, 10) on a radio 20
        // pixels high, whatever its width.
        for (const char* text : clicks)
            for (QRadioButton* radio : dialog->findChildren<QRadioButton*>())
                if (radio->text() == QString::fromUtf8(text)) // on its round mark
                    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(radio->height() / 2, radio->height() / 2));
        dialog->findChild<QDialogButtonBox*>()->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
}

// Builds the game expected right after a start, for whole-value comparison. Members not set here
// keep the defaults of SavedGame, so this matches only a game in which they are still untouched.
SavedGame InitialGame(Colour humanColour, int level, char aggressive, char defensive)
{
    // The file holds the board as the window shows it.
    SavedGame game;
    game.m_board = SeenSquares(Position::Initial(humanColour));
    game.m_humanColour = humanColour;
    game.m_level = level;
    game.m_aggressive = aggressive;
    game.m_defensive = defensive;
    return game;
}

TEST_F(ShellTest, NewGameDialogStartsTheChosenGame)
{
    // Gives the dialog a known state to propose: level 1 with both options on. The clicks then
    // change colour and level, and level 5 brings both options to 'n'.
    Choose(kVeryEasyCommand);
    NewGameSettings shown;
    AnswerNewGameDialog({"Noirs    : l'ordinateur commence.", "Moyen           (Niveau 5)"}, true, shown);
    Choose(kNewGameCommand);
    EXPECT_EQ(shown, (NewGameSettings{{1, true, true}, Colour::White}));
    // Before the computer, now White, opens the game in the next paint.
    EXPECT_EQ(View().CurrentSavedGame(), InitialGame(Colour::Black, 5, 'n', 'n'));
    EXPECT_FALSE(View().Core().Opponent().Capabilities().m_overConnection);
    EXPECT_TRUE(ShownAction(kMediumCommand)->isChecked());
}

TEST_F(ShellTest, CancelledNewGameChangesNothing)
{
    NewGameSettings shown;
    AnswerNewGameDialog({"Blancs : vous commencez.", "Expert            (Niveau 11)"}, true, shown);
    Choose(kNewGameCommand);
    // The first dialog was accepted to reach a state unlike the start-up one: level 11 without
    // options. The cancelled dialog then picks the other colour and level 1, so a start that
    // slipped through could not look the same.
    const SavedGame before = View().CurrentSavedGame();
    ASSERT_EQ(before, InitialGame(Colour::White, 11, 'n', 'n'));

    AnswerNewGameDialog({"Noirs    : l'ordinateur commence.", "Très Facile    (Niveau 1)"}, false, shown);
    Choose(kNewGameCommand);
    // Leaves time for a game started by mistake to show itself, since the computer would open as
    // White in a later paint.
    QTest::qWait(50);
    // The dialog proposes the game in progress, level 11 and White, so this also shows that the
    // second dialog did open.
    EXPECT_EQ(shown, (NewGameSettings{{11, false, false}, Colour::White}));
    EXPECT_EQ(View().CurrentSavedGame(), before);
}

TEST_F(ShellTest, OptionTogglesFlipTheirFlagAndCheckMark)
{
    struct Toggle {
        int m_command;
        // A plain function pointer is enough because the lambdas below capture nothing. It reads
        // the flag from the core, apart from the menu's check mark.
        bool (*m_read)(const CVelmor1View&);
    };
    const Toggle toggles[]{
        {kSoundCommand, [](const CVelmor1View& view) { return static_cast<bool>(view.Core().SoundOn()); }},
        {kHighlightLastMoveCommand,
         [](const CVelmor1View& view) { return static_cast<bool>(view.Core().HighlightsLastMove()); }},
        {kRightButtonHelpCommand,
         [](const CVelmor1View& view) { return static_cast<bool>(view.Core().RightButtonHelps()); }},
        {kDarkBoardCommand, [](const CVelmor1View& view) { return static_cast<bool>(view.Core().DarkBoard()); }},
    };
    for (const Toggle& toggle : toggles) {
        SCOPED_TRACE(toggle.m_command);
        const bool before = toggle.m_read(View());
        Choose(toggle.m_command);
        EXPECT_EQ(toggle.m_read(View()), !before);
        EXPECT_EQ(ShownAction(toggle.m_command)->isChecked(), !before);
        // The four options do not all start in the same state, the dark board being off, so each
        // other mark is compared with its own flag and not with a fixed value.
        for (const Toggle& other : toggles) {
            if (other.m_command != toggle.m_command) {
                EXPECT_EQ(ShownAction(other.m_command)->isChecked(), other.m_read(View()));
            }
        }
        // The second choice also restores the option, so the next one in the table starts from the
        // window's initial state.
        Choose(toggle.m_command);
        EXPECT_EQ(toggle.m_read(View()), before);
        EXPECT_EQ(ShownAction(toggle.m_command)->isChecked(), before);
    }
}

TEST_F(ShellTest, DarkBoardTwiceRepaintsTwiceAndComesBack)
{
    NewGameSettings shown;
    AnswerNewGameDialog({}, true, shown);
    Choose(kNewGameCommand);
    // Lets the new game's paints finish, so that the picture is settled and the counter made below
    // does not take a late paint for the toggle's.
    QTest::qWait(50);
    const QImage normal = View().grab().toImage();

    PaintCounter counter(View());
    Choose(kDarkBoardCommand);
    ASSERT_TRUE(WaitUntil([&] { return counter.m_paints >= 1; })) << "no repaint after the first toggle";
    const QImage dark = View().grab().toImage();
    EXPECT_NE(dark, normal) << "the dark set did not replace the normal one";

    // Read after the grab, because rendering the view into a pixmap sends it a paint event too.
    // Taken earlier, the count would let the wait below end without a repaint from the second
    // toggle.
    const int paintsAfterFirst = counter.m_paints;
    Choose(kDarkBoardCommand);
    ASSERT_TRUE(WaitUntil([&] { return counter.m_paints > paintsAfterFirst; })) << "no repaint after the second";
    EXPECT_EQ(View().grab().toImage(), normal);
    EXPECT_FALSE(ShownAction(kDarkBoardCommand)->isChecked());
}

TEST_F(ShellTest, SavedGameLoadsBackThroughTheCommands)
{
    const QString loadedPath = WriteFile("dispersee.vlm", WriteGameFile(ScatteredGame()));
    QString title;
    AnswerFileDialog(loadedPath, title);
    Choose(kLoadGameCommand);
    EXPECT_EQ(title, QStringLiteral("VELMOR: Charger une partie"));
    // Fatal, since the picture, the saved copy and the reload below all assume that this game is
    // in place.
    ASSERT_EQ(View().CurrentSavedGame(), ScatteredGame());
    QTest::qWait(50);
    const QImage picture = View().grab().toImage();
    EXPECT_EQ(DescribeBoardMismatch(picture, picture.rect(), ScatteredGame().m_board), "");
    EXPECT_TRUE(ShownAction(kMediumCommand)->isChecked());

    const QString savedPath = m_dir.filePath(QStringLiteral("copie.vlm"));
    AnswerFileDialog(savedPath, title);
    Choose(kSaveGameCommand);
    EXPECT_EQ(title, QStringLiteral("VELMOR: Enregistrer la partie en cours"));
    // Compares the file byte for byte with what the writer makes of the same game, so it covers
    // the format as well as the content.
    EXPECT_EQ(ReadFile(savedPath), WriteGameFile(ScatteredGame()));

    // Puts a different game on the board first. Otherwise the second load could fail to do
    // anything and still leave the expected game there.
    NewGameSettings shown;
    AnswerNewGameDialog({"Noirs    : l'ordinateur commence.", "Expert            (Niveau 11)"}, true, shown);
    Choose(kNewGameCommand);
    ASSERT_NE(View().CurrentSavedGame(), ScatteredGame());

    AnswerFileDialog(savedPath, title);
    Choose(kLoadGameCommand);
    EXPECT_EQ(View().CurrentSavedGame(), ScatteredGame());
    EXPECT_FALSE(ShownAction(kUndoMoveCommand)->isEnabled());
}

// The sentence is only the start of the message; the test adds the quoted path and the system's
// reason.
struct FailedWrite {
    int m_command;
    const char* m_name;
    const char* m_sentence;
};

TEST_F(ShellTest, AWriteThatFailsSaysWhereAndWhyAndKeepsTheGame)
{
    for (const FailedWrite& write :
         {FailedWrite{kSaveGameCommand, "partie.vlm", "Impossible d'enregistrer la partie dans le fichier "},
          FailedWrite{kExportPdnCommand, "partie.pdn", "Impossible d'écrire le fichier PDN "}}) {
        const SavedGame before = View().CurrentSavedGame();
        // A link into a directory that does not exist: not even root can
        // create the file it names.
        const QString path = m_dir.filePath(QString::fromUtf8(write.m_name));
        // The link itself can be made although its target cannot. Opening the path for writing
        // follows the link into the absent directory and fails with the "no such file or
        // directory" error, whose French wording is expected below.
        ASSERT_TRUE(QFile::link(m_dir.filePath(QStringLiteral("absent/partie")), path));
        QString title;
        SeenMessage seen;
        // One command brings up two modals in turn, so the message box's handler is handed over
        // together with the answer to the file dialog.
        AnswerFileDialog(path, title, [&seen] { AnswerMessageBox(seen); });
        Choose(write.m_command);
        ASSERT_TRUE(WaitUntil([&] { return seen.m_shown; })) << write.m_name;
        EXPECT_EQ(seen.m_text, QString::fromUtf8(write.m_sentence) + QStringLiteral("\u00ab ") + path
                                   + QStringLiteral(" \u00bb: Fichier ou dossier introuvable"));
        // QFile::exists follows links and is false for a dangling one, so this says that the
        // target was not created, although the link is still there.
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(View().CurrentSavedGame(), before);
        EXPECT_TRUE(Frame().isVisible());
    }
}

TEST_F(ShellTest, FileDialogsOpenInTheLastFolderUsed)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("parties")));
    const QString folder = m_dir.filePath(QStringLiteral("parties"));
    QString title;
    // A completed save is what sets the folder. The three dialogs that follow are rejected, so
    // each must find the folder left by this save, which load, import and export therefore share.
    AnswerFileDialog(folder + QStringLiteral("/partie.vlm"), title);
    Choose(kSaveGameCommand);
    ASSERT_TRUE(QFile::exists(folder + QStringLiteral("/partie.vlm")));

    for (const int command : {kLoadGameCommand, kImportPdnCommand, kExportPdnCommand}) {
        // Declared inside the loop, so a command that opens no file dialog leaves it empty and
        // fails instead of passing on the previous folder.
        QString opened;
        WhenModalAppears([&opened](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal))
                opened = dialog->directory().absolutePath();
            static_cast<QDialog*>(modal)->reject();
        });
        Choose(command);
        EXPECT_EQ(opened, folder) << command;
    }
}

TEST_F(ShellTest, CancelledFileDialogsChangeNothing)
{
    const SavedGame before = View().CurrentSavedGame();
    for (const int command : {kLoadGameCommand, kSaveGameCommand}) {
        QString title;
        AnswerFileDialog(QString(), title);
        Choose(command);
        // A title proves that the dialog did open; without it, a command that did nothing at all
        // would pass this test.
        EXPECT_FALSE(title.isEmpty()) << command;
        EXPECT_EQ(View().CurrentSavedGame(), before);
    }
    EXPECT_TRUE(m_dir.isValid());
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
}

// Starts a game as White at level 1, without sounds or rings so that the
// computer answers fast, and plays the first move with two clicks: the man on
// (6, 1) to (5, 0). True once the computer has answered.
bool PlayFirstMove(CVelmor1View& view, const std::function<void(int)>& choose)
{
    // These two commands flip their options, so the helper counts on sound and highlighting being
    // on, as at start-up. Called a second time in one test, it would switch them back on.
    choose(kSoundCommand);
    choose(kHighlightLastMoveCommand);
    NewGameSettings shown;
    AnswerNewGameDialog({"Blancs : vous commencez.", "Très Facile    (Niveau 1)"}, true, shown);
    choose(kNewGameCommand);
    QTest::qWait(50);

    // Works from the view's current size at each call, so the clicks still hit their squares if
    // the window has been resized in between.
    const auto at = [&view](int row, int col) { return SquareCentreInView(view.size(), row, col); };
    QTest::mouseMove(&view, at(6, 1));
    QTest::mouseClick(&view, Qt::LeftButton, {}, at(6, 1));
    QTest::mouseMove(&view, at(5, 0));
    QTest::mouseClick(&view, Qt::LeftButton, {}, at(5, 0));

    const GameCore& game = view.Core();
    return WaitUntil(
        [&] {
            // White to move is already true before the first click has any effect, so it proves
            // nothing alone. At least two moves and an available undo show that both sides have
            // played, and the last condition waits for the turn step that follows.
            return view.CanUndo() && !game.IsMovePending() && game.CurrentPosition().SideToMove() == Colour::White
                   && game.MoveCount() >= 2 && !view.IsTurnStepRunning();
        },
        30000);
}

TEST_F(ShellTest, UndoTakesTheMoveBack)
{
    ASSERT_TRUE(PlayFirstMove(View(), [this](int command) { Choose(command); }))
        << "the move and its answer were not played";
    EXPECT_TRUE(ShownAction(kUndoMoveCommand)->isEnabled());
    ASSERT_NE(View().CurrentSavedGame(), InitialGame(Colour::White, 1, 'a', 'd'));

    // One undo takes back two moves, the player's and the computer's answer: the game then equals
    // the initial one and nothing is left to undo.
    Choose(kUndoMoveCommand);
    // Undoing runs a turn step through the event loop, so the game is compared only once that step
    // has ended.
    ASSERT_TRUE(WaitUntil([&] { return !View().IsTurnStepRunning(); }));
    EXPECT_EQ(View().CurrentSavedGame(), InitialGame(Colour::White, 1, 'a', 'd'));
    EXPECT_FALSE(ShownAction(kUndoMoveCommand)->isEnabled());
}

struct InvalidFile {
    const char* m_name;
    const char* m_bytes; // null: the file does not exist
    // GoogleTest finds this by argument-dependent lookup and prints the file's name for a failing
    // case, instead of the raw bytes of the struct.
    friend void PrintTo(const InvalidFile& file, std::ostream* out) { *out << file.m_name; }
};

class InvalidLoad : public ShellTest, public ::testing::WithParamInterface<InvalidFile> {};

TEST_P(InvalidLoad, ShowsTheMessageAndKeepsTheGameInProgress)
{
    // A move is played first so that there is a history to lose. On a fresh game undo is disabled
    // anyway, and the last check below would have nothing to protect.
    ASSERT_TRUE(PlayFirstMove(View(), [this](int command) { Choose(command); }))
        << "the move and its answer were not played";
    const SavedGame before = View().CurrentSavedGame();

    const QString path = m_dir.filePath(QString::fromLatin1(GetParam().m_name));
    if (GetParam().m_bytes != nullptr)
        static_cast<void>(WriteFile(GetParam().m_name, GetParam().m_bytes));
    QString title;
    SeenMessage seen;
    AnswerFileDialog(path, title, [&seen] { AnswerMessageBox(seen); });
    Choose(kLoadGameCommand);

    EXPECT_TRUE(seen.m_shown);
    EXPECT_EQ(seen.m_caption, QStringLiteral("Jeu de Dames"));
    EXPECT_EQ(seen.m_text, Utf8("Fichier Velmor invalide: démarrer Velmor.exe"));
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_EQ(View().CurrentSavedGame(), before);
    EXPECT_TRUE(ShownAction(kUndoMoveCommand)->isEnabled()) << "the move history was thrown away";
}

// Three ways to be invalid: a single row of ten characters with nothing after it, an empty file,
// and a row of only nine characters.
INSTANTIATE_TEST_SUITE_P(Files, InvalidLoad,
                         ::testing::Values(InvalidFile{"autre.vlm", "X_X_X_X_X_\r\n"}, InvalidFile{"vide.vlm", ""},
                                           InvalidFile{"courte.vlm", "_N_N_N_N_\r\n"}));

// A key typed into the main window once it has the keyboard again, as it
// does when a dialog closes.
void PressOnWindow(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Qt triggers window shortcuts only in the active window, so a key sent too early would be
    // lost. The ASSERT that follows leaves only this helper when it fails; the calling test
    // carries on.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, key, modifiers);
}

TEST_F(ShellTest, AcceleratorsLoadSaveAndRenewTheDocument)
{
    QString title;
    AnswerFileDialog(QString(), title);
    PressOnWindow(Frame(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(title, QStringLiteral("VELMOR: Charger une partie"));

    title.clear();
    AnswerFileDialog(QString(), title);
    PressOnWindow(Frame(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(title, QStringLiteral("VELMOR: Enregistrer la partie en cours"));

    const SavedGame before = View().CurrentSavedGame();
    // Drains paints still pending from the closed dialogs, so that the counter sees only the
    // repaint caused by Ctrl+N.
    QTest::qWait(50);
    PaintCounter counter(View());
    PressOnWindow(Frame(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(WaitUntil([&] { return counter.m_paints >= 1; })) << "Ctrl+N did not repaint the view";
    EXPECT_EQ(View().CurrentSavedGame(), before) << "Ctrl+N must not change the game";
}

TEST_F(ShellTest, OtherEditingKeysDoNothing)
{
    const SavedGame before = View().CurrentSavedGame();
    bool modalShown = false;
    // Armed once for the whole series of keys. Should one of them open a dialog, the flag records
    // it and the dialog is closed at once, so the test fails instead of hanging.
    WhenModalAppears([&modalShown](QWidget* modal) {
        modalShown = true;
        static_cast<QDialog*>(modal)->reject();
    });
    // Ctrl+C and Ctrl+V copy and paste positions and games.
    for (const auto key : {Qt::Key_Z, Qt::Key_X})
        PressOnWindow(Frame(), key, Qt::ControlModifier);
    PressOnWindow(Frame(), Qt::Key_Backspace, Qt::AltModifier);
    PressOnWindow(Frame(), Qt::Key_Delete, Qt::ShiftModifier);
    PressOnWindow(Frame(), Qt::Key_Insert, Qt::ControlModifier);
    PressOnWindow(Frame(), Qt::Key_Insert, Qt::ShiftModifier);
    PressOnWindow(Frame(), Qt::Key_F6);
    PressOnWindow(Frame(), Qt::Key_F6, Qt::ShiftModifier);
    QTest::qWait(100);
    EXPECT_FALSE(modalShown);
    EXPECT_EQ(View().CurrentSavedGame(), before);
    EXPECT_TRUE(Frame().isVisible());
}

TEST_F(ShellTest, RulesAndAboutOpenModally)
{
    for (const auto& [command, expected] : {std::pair{kRulesCommand, "Règles du jeu de dames internationales:"},
                                            std::pair{kAboutCommand, "A propos de VELMOR"}}) {
        // A fresh string for each command, so a dialog that does not open cannot pass with the
        // title of the one before.
        QString seen;
        WhenModalAppears([&seen](QWidget* modal) {
            seen = modal->windowTitle();
            static_cast<QDialog*>(modal)->accept();
        });
        Choose(command);
        EXPECT_EQ(seen, Utf8(expected));
    }
}

TEST_F(ShellTest, NetworkGameLocksTheGameAndItsStrength)
{
    FakePeerLink peer;
    View().SeatOpponent(std::make_unique<PeerOpponent>(peer));
    for (const int command :
         {kNewGameCommand, kVeryEasyCommand, kEasyCommand, kMediumCommand, kFairlyHardCommand, kHardCommand,
          kExpertCommand, kSetDifficultyCommand, kNetworkGameCommand, kLoadGameCommand, kImportPdnCommand})
        EXPECT_FALSE(ShownAction(command)->isEnabled()) << command;
    for (const int command :
         {kSaveGameCommand, kExportPdnCommand, kExitCommand, kSoundCommand, kHighlightLastMoveCommand,
          kRightButtonHelpCommand, kDarkBoardCommand, kRulesCommand, kAboutCommand})
        EXPECT_TRUE(ShownAction(command)->isEnabled()) << command;
    EXPECT_FALSE(ShownAction(kUndoMoveCommand)->isEnabled());

    // Ctrl+O reaches the command whatever its menu item shows.
    bool modalShown = false;
    WhenModalAppears([&modalShown](QWidget* modal) {
        modalShown = true;
        static_cast<QDialog*>(modal)->reject();
    });
    PressOnWindow(Frame(), Qt::Key_O, Qt::ControlModifier);
    QTest::qWait(100);
    EXPECT_FALSE(modalShown) << "Ctrl+O opened the load dialog";
    // The opponent was built on the local link, while the view belongs to the fixture and lives
    // longer than this body. It is unseated here, before the link goes out of scope.
    View().SeatOpponent(nullptr);
}

// "Connection" as the server, typed into the set-up dialog.
void StartServer(int port, const std::function<void(int)>& choose)
{
    // Only the port is filled in. The role is left as the dialog proposes it, so this relies on
    // the server being the choice already selected; StartClient has to click the other one.
    WhenModalAppears([port](QWidget* dialog) {
        dialog->findChildren<QLineEdit*>().at(0)->setText(QString::number(port));
        static_cast<QDialog*>(dialog)->accept();
    });
    choose(kNetworkGameCommand);
}

// The centre of a square in the view's window pixels.
QPoint SquareAt(const CVelmor1View& view, int row, int col) { return SquareCentreInView(view.size(), row, col); }

void ClickSquare(CVelmor1View& view, int row, int col)
{
    QTest::mouseMove(&view, SquareAt(view, row, col));
    QTest::mouseClick(&view, Qt::LeftButton, {}, SquareAt(view, row, col));
}

TEST_F(ShellTest, ServerSetsUpItsNetworkGameAtOnceAndWaitsForItsClient)
{
    // Starts from a game with moves in it, so that the comparison below shows the network game
    // replacing it. It also sets level 1 with both options, which the new game keeps.
    ASSERT_TRUE(PlayFirstMove(View(), [this](int command) { Choose(command); }))
        << "the game in progress was not played";
    int port = 0;
    ReserveClosedPort(port); // free again at once, for the server to take
    StartServer(port, [this](int command) { Choose(command); });
    ASSERT_TRUE(WaitUntil([&] { return !View().IsTurnStepRunning(); }));

    // The new network game, the local player's pieces at the bottom.
    EXPECT_TRUE(View().Core().Opponent().Capabilities().m_overConnection);
    EXPECT_EQ(View().CurrentSavedGame(), InitialGame(Colour::White, 1, 'a', 'd'));
    EXPECT_EQ(View().cursor().shape(), Qt::WaitCursor);
    for (const int command : {kNewGameCommand, kLoadGameCommand, kUndoMoveCommand})
        EXPECT_FALSE(ShownAction(command)->isEnabled()) << command;
    for (const int command : {kNetworkGameCommand, kSaveGameCommand, kExitCommand, kSoundCommand, kRulesCommand})
        EXPECT_TRUE(ShownAction(command)->isEnabled()) << command;

    // Neither the keyboard nor the mouse gets past the wait.
    bool modalShown = false;
    WhenModalAppears([&modalShown](QWidget* modal) {
        modalShown = true;
        static_cast<QDialog*>(modal)->reject();
    });
    PressOnWindow(Frame(), Qt::Key_O, Qt::ControlModifier);
    // The same two clicks are made again once the client is there and then do play the move, so it
    // is the wait, not the choice of squares, that stops them here.
    ClickSquare(View(), 6, 1);
    ClickSquare(View(), 5, 2);
    QTest::qWait(100);
    EXPECT_FALSE(modalShown) << "Ctrl+O opened the load dialog";
    EXPECT_FALSE(View().Core().Input().IsSelected());
    EXPECT_EQ(View().CurrentSavedGame(), InitialGame(Colour::White, 1, 'a', 'd'));

    const UniqueFd client = RawConnect(port);
    ASSERT_TRUE(client.IsValid());
    ASSERT_TRUE(WaitUntil([&] { return View().cursor().shape() == Qt::ArrowCursor; }))
        << "the hourglass stayed after the client connected";
    // The arrival of the client ends the wait but not the lock: loading or starting another game
    // stays barred while the peer is connected.
    EXPECT_FALSE(ShownAction(kLoadGameCommand)->isEnabled());
    EXPECT_FALSE(ShownAction(kNewGameCommand)->isEnabled());

    // The server speaks first. Its greeting has to be read off the stream in full before the move,
    // or the move's buffer would be filled with bytes of the greeting.
    TextMessageBytes greeting{};
    ASSERT_TRUE(RawReceive(client.Get(), greeting));
    ClickSquare(View(), 6, 1);
    ClickSquare(View(), 5, 2);
    ASSERT_TRUE(WaitUntil([&] { return View().Core().CurrentPosition().SideToMove() == Colour::Black; }))
        << "the move was not played";
    MoveMessageBytes move{}; // sent by now
    ASSERT_TRUE(RawReceive(client.Get(), move));
    EXPECT_EQ(move[0], 'j');
}

void StartClient(int port, const std::function<void(int)>& choose)
{
    WhenModalAppears([port](QWidget* dialog) {
        for (QRadioButton* radio : dialog->findChildren<QRadioButton*>())
            if (radio->text().startsWith(QStringLiteral("Prendre")))
                QTest::mouseClick(radio, Qt::LeftButton);
        // The fields are known by their order in the dialog, the port first and the address
        // second. The address is the loopback one, so nothing leaves the machine.
        const QList<QLineEdit*> edits = dialog->findChildren<QLineEdit*>();
        edits.at(0)->setText(QString::number(port));
        edits.at(1)->setText(QStringLiteral("127.0.0.1"));
        static_cast<QDialog*>(dialog)->accept();
    });
    choose(kNetworkGameCommand);
}

TEST_F(ShellTest, RefusedConnectionEndsTheNetworkGameAndAnyGameCanFollow)
{
    int port = 0;
    // Here the reservation is held, not dropped at once as in the server tests, so that the port
    // stays taken while the client is refused. It is released further down, before the server asks
    // for the same port.
    UniqueFd refusing = ReserveClosedPort(port);
    StartClient(port, [this](int command) { Choose(command); });
    ASSERT_TRUE(View().Core().Opponent().Capabilities().m_overConnection);
    ASSERT_TRUE(WaitUntil([&] { return View().Core().IsPeerGone(); })) << "the refusal was not seen";
    ASSERT_TRUE(WaitUntil([&] { return View().cursor().shape() == Qt::ArrowCursor; })) << "black still waits";
    for (const int command : {kNewGameCommand, kLoadGameCommand, kImportPdnCommand, kNetworkGameCommand,
                              kSetDifficultyCommand, kMediumCommand})
        EXPECT_TRUE(ShownAction(command)->isEnabled()) << command;

    // Accepts the new-game dialog as it stands, since only the change of opponent matters here:
    // the connection goes and the mark of a lost peer is cleared.
    WhenModalAppears([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
    Choose(kNewGameCommand);
    EXPECT_FALSE(View().Core().Opponent().Capabilities().m_overConnection);
    EXPECT_FALSE(View().Core().IsPeerGone());

    // And another network game, as the server this time.
    refusing.Reset();
    StartServer(port, [this](int command) { Choose(command); });
    EXPECT_TRUE(View().Core().Opponent().Capabilities().m_overConnection);
}

TEST_F(ShellTest, AfterThePeerQuitsTheBoardTakesNoMoveAndAnyGameCanFollow)
{
    int port = 0;
    ReserveClosedPort(port);
    StartServer(port, [this](int command) { Choose(command); });
    UniqueFd client = RawConnect(port);
    ASSERT_TRUE(client.IsValid());
    TextMessageBytes greeting{};
    ASSERT_TRUE(RawReceive(client.Get(), greeting));
    ASSERT_TRUE(WaitUntil([&] { return View().cursor().shape() == Qt::ArrowCursor; }));
    ClickSquare(View(), 6, 1);
    ClickSquare(View(), 5, 2);
    ASSERT_TRUE(WaitUntil([&] { return View().Core().CurrentPosition().SideToMove() == Colour::Black; }))
        << "the move was not played";
    MoveMessageBytes move{};
    ASSERT_TRUE(RawReceive(client.Get(), move));
    // Black answers from its side: (6, 3) to (5, 4) is (3, 6) to (4, 5) here.
    const MoveMessageBytes answer{'j', 2, 0, 6, 3, 5, 4};
    // Each side sees its own pieces at the bottom, so the ten by ten board is turned half round
    // and a coordinate x becomes 9 - x: (6, 3) gives (3, 6) and (5, 4) gives (4, 5). The last four
    // bytes of the message are these from and to squares as the sender sees them.
    ASSERT_TRUE(RawSend(client.Get(), answer));
    ASSERT_TRUE(WaitUntil(
        [&] { return View().Core().CurrentPosition().SideToMove() == Colour::White && !View().IsTurnStepRunning(); }));
    // Closing the socket without any farewell message is how the peer quits here; the view learns
    // of it through the event loop, hence the wait.
    client.Reset();
    ASSERT_TRUE(WaitUntil([&] { return View().Core().IsPeerGone(); }));

    const SavedGame before = View().CurrentSavedGame();
    // It is White's turn again and the last turn step has ended, so neither of these accounts for
    // the board ignoring the clicks.
    ClickSquare(View(), 6, 3);
    ClickSquare(View(), 5, 4);
    QTest::qWait(100);
    EXPECT_FALSE(View().Core().Input().IsSelected());
    EXPECT_EQ(View().CurrentSavedGame(), before) << "a move was played with nobody to send it to";
    for (const int command : {kNewGameCommand, kImportPdnCommand, kNetworkGameCommand, kSetDifficultyCommand})
        EXPECT_TRUE(ShownAction(command)->isEnabled()) << command;
}

TEST_F(ShellTest, ServerWaitingForItsClientCloses)
{
    int port = 0;
    ReserveClosedPort(port);
    StartServer(port, [this](int command) { Choose(command); });
    ASSERT_TRUE(View().Core().Opponent().Capabilities().m_overConnection);
    // No client has connected at this point, so the wait for one must not keep the window open.
    Choose(kExitCommand);
    EXPECT_FALSE(Frame().isVisible());
}

TEST_F(ShellTest, OpenMenuFollowsAFinishedTurnStep)
{
    QAction* newGame = ShownAction(kNewGameCommand);
    // Relies on the action being a child of the menu that shows it; with another parent the cast
    // gives null and the test stops below.
    QMenu* menu = qobject_cast<QMenu*>(newGame->parent());
    ASSERT_NE(menu, nullptr);
    // popup() returns at once, unlike exec(), so the menu stays open while the test goes on and
    // changes the opponent behind it.
    menu->popup(Frame().mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(newGame->isEnabled());

    // As a network game's first received move would leave it.
    FakePeerLink peer;
    View().SeatOpponent(std::make_unique<PeerOpponent>(peer));
    // The spy has to be connected before the update that starts the step, or the signal could be
    // emitted before anyone counts it.
    QSignalSpy steps(&View(), &CVelmor1View::TurnStepFinished);
    View().OnUpdate();
    ASSERT_TRUE(WaitUntil([&] { return steps.count() >= 1; }));
    // The menu has stayed open since the item was enabled, so the change must come from the
    // finished turn step and not from opening the menu again.
    EXPECT_FALSE(newGame->isEnabled());
    menu->hide();
    View().SeatOpponent(nullptr);
}

TEST_F(ShellTest, InternetCommandOpensTheNetworkSetUp)
{
    const SavedGame before = View().CurrentSavedGame();
    QString seen;
    WhenModalAppears([&seen](QWidget* modal) {
        // The class name comes from Qt's meta-object, so the test can recognise the dialog without
        // including its header.
        seen = modal->metaObject()->className();
        static_cast<QDialog*>(modal)->reject();
    });
    Choose(kNetworkGameCommand);
    EXPECT_EQ(seen, QStringLiteral("CNetworkSetupDlg"));
    // Rejecting the set-up must leave the present opponent seated, so the game is not tied to any
    // connection.
    EXPECT_FALSE(View().Core().Opponent().Capabilities().m_overConnection);
    EXPECT_EQ(View().CurrentSavedGame(), before);
}

TEST_F(ShellTest, QuitClosesTheMainWindow)
{
    Choose(kExitCommand);
    EXPECT_FALSE(Frame().isVisible());
}

} // namespace
