/*
 * Runs the built program as a separate process under an X server and judges it from outside, by
 * window titles, screenshots, typed keys and exit status. The fixture starts the server and owns a
 * temporary folder; a test writes a game file there, launches the program, waits for a window by
 * its title and then looks or types. The file reaches the program in two ways: as a command-line
 * argument, or through `gio open` and an installed desktop entry. A window has to be found before
 * keys or screenshots can be aimed at it, so the wait comes first.
 */
#include "test_games.h"
#include "tests/support/board_picture.h"
#include "tests/support/x_session.h"

#include "record/saved_game.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

// The real `velmor` program in a real X server: what a player sees when the
// desktop starts the game with a saved game, and when that file is invalid.

namespace {

// A sanitizer build starts slowly.
constexpr int kWindowTimeoutMs = 60000;
// The budget for the whole polling loop in ExpectWindowShows: with a pause of 250 ms, at most
// about 80 screenshots.
constexpr int kPictureTimeoutMs = 20000;
// Also bounds the install step, the `gio` call and the wait for a window to vanish.
constexpr int kExitTimeoutMs = 30000;

const QString kMainWindowTitle = QStringLiteral("VELMOR");
const QString kMessageBoxTitle = QStringLiteral("Jeu de Dames");

// GoogleTest builds a new fixture for each test, so no server or folder is shared. A QProcess
// local to a test body is destroyed, and its program killed, before m_x goes away.
class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip or a fatal failure in SetUp keeps the test body from running, so the tests may
        // take the server and the folder for granted.
        if (!XSession::IsAvailable())
            GTEST_SKIP() << "Xvfb is not installed (scripts/setup.sh installs it)";
        QString error;
        ASSERT_TRUE(m_x.Start(error)) << error.toStdString();
        ASSERT_TRUE(m_dir.isValid());
    }

    // The bytes go out unchanged, without text mode, so a "\r\n" stays as written. The QFile
    // closes on return, which flushes it before the program reads the path. EXPECT is used because
    // ASSERT cannot stand in a function that returns a value.
    QString WriteFile(const QString& name, const std::string& bytes) const
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return path;
    }

    // The environment must be set before start(), as it is what leads the program to the test's X
    // server. The caller owns `velmor` and so decides how long the program may live.
    void StartVelmor(QProcess& velmor, const QString& program, const QStringList& arguments) const
    {
        velmor.setProcessEnvironment(m_x.Environment());
        velmor.setProcessChannelMode(QProcess::ForwardedChannels);
        velmor.start(program, arguments);
        ASSERT_TRUE(velmor.waitForStarted()) << velmor.errorString().toStdString();
    }

    // Polls screenshots of the main window until one shows `game`'s board:
    // the first paint may come a little after the window is mapped.
    void ExpectWindowShows(const QString& window, const SavedGame& game) const
    {
        // Stays the reported reason if no screenshot could be taken at all.
        std::string mismatch = "no screenshot";
        const QDeadlineTimer deadline(kPictureTimeoutMs);
        while (!deadline.hasExpired()) {
            const QImage shot = m_x.Screenshot(window);
            if (!shot.isNull()) {
                mismatch = DescribeBoardMismatch(shot, ViewRectBelowMenuBar(shot), game.m_board);
                if (mismatch.empty())
                    return;
                // Just the non-null shots are kept, so a failed capture at the end does not
                // replace the last useful picture.
                m_lastShot = shot;
            }
            QThread::msleep(250);
        }
        // Kept outside the temporary directory, for a look after the run.
        const QString saved = QDir::temp().filePath(QStringLiteral("velmor-desktop-test.png"));
        m_lastShot.save(saved);
        ADD_FAILURE() << "the window does not show the saved game: " << mismatch
                      << " (last screenshot: " << saved.toStdString() << ")";
    }

    // "&Démarrer/Sauvegarder     " then "&Quitter ", from the keyboard.
    void QuitFromTheMenu(const QString& window) const
    {
        // Alt+D opens the menu by its mnemonic, then Q picks the entry while that menu is open;
        // the order matters.
        ASSERT_TRUE(m_x.TypeKeys(window, {QStringLiteral("alt+d"), QStringLiteral("q")}));
    }

    XSession m_x;
    QTemporaryDir m_dir;
    mutable QImage m_lastShot;
};

TEST_F(DesktopTest, StartsWithTheSavedGameNamedOnTheCommandLine)
{
    const SavedGame game = ScatteredGame();
    // As a file manager passes it: one argument, spaces and all, no quotes.
    const QString path = WriteFile(QStringLiteral("ma partie.vlm"), WriteGameFile(game));

    // On the stack, so an ASSERT that leaves the test early still ends the program.
    QProcess velmor;
    StartVelmor(velmor, QStringLiteral(VELMOR_BINARY), {path});
    const auto window = m_x.WaitForWindow(kMainWindowTitle, kWindowTimeoutMs);
    ASSERT_TRUE(window) << "no window titled VELMOR";
    ExpectWindowShows(*window, game);

    QuitFromTheMenu(*window);
    ASSERT_TRUE(velmor.waitForFinished(kExitTimeoutMs));
    // Checked beside the exit code, because the code means nothing after a crash.
    EXPECT_EQ(velmor.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(velmor.exitCode(), 0);
}

// One refused file; PrintTo makes a failure show its name instead of raw bytes.
struct InvalidFile {
    const char* m_name;
    const char* m_bytes; // null: the file does not exist
    friend void PrintTo(const InvalidFile& file, std::ostream* out) { *out << file.m_name; }
};

class DesktopInvalidFile : public DesktopTest, public ::testing::WithParamInterface<InvalidFile> {};

TEST_P(DesktopInvalidFile, ShowsTheMessageAndEndsWithStatusZeroBeforeTheWindow)
{
    const QString name = QString::fromLatin1(GetParam().m_name);
    // With null bytes the path is built but nothing is written, so the program gets the name of a
    // file that is not there.
    const QString path = GetParam().m_bytes == nullptr ? m_dir.filePath(name) : WriteFile(name, GetParam().m_bytes);

    QProcess velmor;
    StartVelmor(velmor, QStringLiteral(VELMOR_BINARY), {path});
    const auto message = m_x.WaitForWindow(kMessageBoxTitle, kWindowTimeoutMs);
    ASSERT_TRUE(message) << "no message box titled Jeu de Dames";
    // The order is proved by a single look: the message box is up and still unanswered, so a main
    // window found now came too early.
    EXPECT_FALSE(m_x.HasWindow(kMainWindowTitle)) << "the main window appeared before the message";

    // Return presses the box's default button; the program is then expected to end by itself, with
    // status 0 although the file was refused.
    ASSERT_TRUE(m_x.TypeKeys(*message, {QStringLiteral("Return")}));
    ASSERT_TRUE(velmor.waitForFinished(kExitTimeoutMs));
    EXPECT_EQ(velmor.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(velmor.exitCode(), 0);
}

// One file that does not exist and one that exists with content the program refuses: both must
// lead to the same message and the same exit.
INSTANTIATE_TEST_SUITE_P(Files, DesktopInvalidFile,
                         ::testing::Values(InvalidFile{"absente.vlm", nullptr},
                                           InvalidFile{"autre.vlm", "X_X_X_X_X_\r\n"}));

TEST_F(DesktopTest, FileManagerOpensAVlmFileWithTheGame)
{
    // What the desktop does with an installed copy: look the file's type up
    // in the MIME database, find the program's desktop entry, run its Exec line.
    const QString prefix = m_dir.filePath(QStringLiteral("prefix"));
    QProcess install;
    install.setProcessChannelMode(QProcess::ForwardedChannels);
    // The prefix lies inside the temporary folder, so the system's own directories are left alone
    // and the copy disappears with the test.
    install.start(QStringLiteral(VELMOR_CMAKE_COMMAND),
                  {QStringLiteral("--install"), QStringLiteral(VELMOR_BUILD_DIR), QStringLiteral("--prefix"), prefix});
    ASSERT_TRUE(install.waitForFinished(kExitTimeoutMs));
    ASSERT_EQ(install.exitCode(), 0);
    // EXPECT rather than ASSERT, so one run names all the missing files.
    for (const char* installed :
         {"bin/velmor", "share/applications/velmor.desktop", "share/mime/packages/velmor.xml",
          "share/icons/hicolor/48x48/apps/velmor.png", "share/icons/hicolor/256x256/apps/velmor.png"})
        EXPECT_TRUE(QFile::exists(prefix + QLatin1Char('/') + QLatin1String(installed))) << installed;
    // This file is not installed as such but generated when the MIME database is updated, so it
    // shows that the update ran.
    QFile globs(prefix + QStringLiteral("/share/mime/globs2"));
    ASSERT_TRUE(globs.open(QIODevice::ReadOnly)) << "the MIME database under the prefix was not updated";
    // A search, not a comparison: a globs2 line begins with a weight, and the file may hold other
    // types.
    EXPECT_TRUE(globs.readAll().contains("application/x-velmor1.document:*.vlm"));

    const SavedGame game = ScatteredGame();
    const QString path = WriteFile(QStringLiteral("partie du soir.vlm"), WriteGameFile(game));

    // HOME and the XDG directories are redirected so that the user's own file associations cannot
    // decide which program opens the file.
    QProcessEnvironment environment = m_x.Environment();
    const QString home = m_dir.filePath(QStringLiteral("home"));
    QDir().mkpath(home);
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    // The prefix comes first, so its desktop entry and MIME type win; /usr/share stays for the
    // shared data of the system.
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), prefix + QStringLiteral("/share:/usr/share"));
    // Puts the installed copy ahead of any other program of that name found through PATH.
    environment.insert(QStringLiteral("PATH"),
                       prefix + QStringLiteral("/bin:") + environment.value(QStringLiteral("PATH")));
    QProcess open;
    open.setProcessEnvironment(environment);
    open.setProcessChannelMode(QProcess::ForwardedChannels);
    // `gio` starts the program and returns, so the game is no child of this test; from here on it
    // can be followed through its window alone.
    open.start(QStringLiteral("gio"), {QStringLiteral("open"), path});
    ASSERT_TRUE(open.waitForFinished(kExitTimeoutMs));
    ASSERT_EQ(open.exitCode(), 0) << "gio found no program for the file";

    const auto window = m_x.WaitForWindow(kMainWindowTitle, kWindowTimeoutMs);
    ASSERT_TRUE(window) << "no window titled VELMOR";
    ExpectWindowShows(*window, game);
    QuitFromTheMenu(*window);
    // There is no QProcess to wait on, so the window's disappearance stands for the end of the
    // game.
    const QDeadlineTimer deadline(kExitTimeoutMs);
    while (m_x.HasWindow(kMainWindowTitle) && !deadline.hasExpired())
        QThread::msleep(100);
    EXPECT_FALSE(m_x.HasWindow(kMainWindowTitle)) << "\"&Quitter \" did not close the game";
}

} // namespace
