/*
 * Checks how the program starts: without arguments, with a saved game named on the command line,
 * and with a name that cannot be used. The fixture has already started the application once with
 * no arguments, so the command line tests call InitInstance() again on the same object. They then
 * look at the game shown, or at the message and the absence of a main window.
 */
#include "shell_fixture.h"
#include "test_games.h"

#include "record/saved_game.h"
#include "rules/position.h"
#include "shell/core/commands.h"

#include <QApplication>

namespace {

bool AnyVisibleWindowTitled(const QString& title)
{
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowTitle() == title)
            return true;
    return false;
}

// Also pins the organization and application names, under which QSettings keeps a program's
// settings by default.
TEST_F(ShellTest, StartsWithAnEmptyBoardAtLevelThree)
{
    const SavedGame game = View().CurrentSavedGame();
    EXPECT_EQ(game.m_board, EmptyPatternBoard());
    EXPECT_EQ(game.m_humanColour, Colour::White);
    EXPECT_EQ(game.m_level, 3);
    EXPECT_EQ(game.m_aggressive, 'n');
    EXPECT_EQ(game.m_defensive, 'n');
    EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("Local AppWizard-Generated Applications"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Jeu de Dames"));
}

// The file dialogs speak French with the rest of the program: Qt's own
// translation is found where the system's package puts it.
TEST_F(ShellTest, QtsOwnWordsAreFrench)
{
    const struct {
        const char* m_context;
        const char* m_english;
        const char* m_disambiguation;
    } words[]{
        {"QFileDialog", "Look in:", nullptr},
        {"QFileDialog", "File &name:", nullptr},
        {"QFileSystemModel", "Size", nullptr},
        {"QPlatformTheme", "Cancel", nullptr},
        // The kind of entry in the dialog's list, as Qt 6 asks for it.
        {"QAbstractFileIconProvider", "Folder", "All other platforms"},
    };
    for (const auto& word : words) {
        const QString text = QCoreApplication::translate(word.m_context, word.m_english, word.m_disambiguation);
        // translate() returns the source text when it finds no translation, so any difference
        // shows that one was loaded. The French wording itself is left free.
        EXPECT_NE(text, QString::fromUtf8(word.m_english)) << word.m_context << " " << word.m_english;
    }
}

TEST_F(ShellTest, OpensTheGameNamedOnTheCommandLine)
{
    // The spaces in the name check that the argument is taken whole.
    const QString path = WriteFile("partie du soir.vlm", WriteGameFile(ScatteredGame()));
    const std::string local = QFile::encodeName(path).toStdString();
    // The same path bare and inside double quotes; both must open the game.
    for (const std::string& argument : {local, '"' + local + '"'}) {
        SCOPED_TRACE(argument);
        const std::vector<std::string> commandLine{argument};
        ASSERT_TRUE(App().InitInstance(commandLine));
        EXPECT_EQ(View().CurrentSavedGame(), ScatteredGame());
        EXPECT_TRUE(Frame().isVisible());
        // A game just loaded has no move to take back.
        EXPECT_FALSE(ShownAction(kUndoMoveCommand)->isEnabled());
    }
}

// One bad argument: the file's name, what it holds, and whether the path is passed in quotes.
struct InvalidArgument {
    const char* m_name;
    const char* m_bytes; // null: no such file
    bool m_quoted;
    // Lets GoogleTest print the file's name instead of the raw bytes of the struct.
    friend void PrintTo(const InvalidArgument& argument, std::ostream* out) { *out << argument.m_name; }
};

class InvalidCommandLine : public ShellTest, public ::testing::WithParamInterface<InvalidArgument> {};

TEST_P(InvalidCommandLine, ShowsTheMessageAndEndsBeforeTheWindow)
{
    const InvalidArgument& argument = GetParam();
    // Null and "" differ: null leaves the file uncreated, while "" writes a file with nothing in
    // it.
    const QString path = argument.m_bytes == nullptr ? m_dir.filePath(QString::fromLatin1(argument.m_name))
                                                     : WriteFile(argument.m_name, argument.m_bytes);
    std::string text = QFile::encodeName(path).toStdString();
    if (argument.m_quoted)
        text = '"' + text + '"';
    const std::vector<std::string> commandLine{text};

    SeenMessage seen;
    // Armed first, as the message box appears during InitInstance(), before it returns false.
    AnswerMessageBox(seen);
    EXPECT_FALSE(App().InitInstance(commandLine));
    EXPECT_TRUE(seen.m_shown);
    EXPECT_EQ(seen.m_caption, QStringLiteral("Jeu de Dames"));
    EXPECT_EQ(seen.m_text, QString::fromUtf8("Fichier Velmor invalide: démarrer Velmor.exe"));
    EXPECT_FALSE(AnyVisibleWindowTitled(QStringLiteral("VELMOR")));
    // Frame() and View() dereference this pointer, so neither may be used from here on.
    EXPECT_EQ(App().MainFrame(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Files, InvalidCommandLine,
                         ::testing::Values(InvalidArgument{"absente.vlm", nullptr, false},
                                           InvalidArgument{"absente.vlm", nullptr, true},
                                           InvalidArgument{"autre.vlm", "X_X_X_X_X_\r\n", false},
                                           InvalidArgument{"vide.vlm", "", true}));

} // namespace
