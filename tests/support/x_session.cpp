/*
 * Runs a private X server as a child process and drives the windows on it through command-line
 * tools. Start must succeed first, since it learns the display number that every later child gets
 * through its environment. WaitForWindow then yields a window id as text, which Screenshot and
 * TypeKeys take. All these calls block until their child process ends or a time limit passes.
 */
#include "x_session.h"

#include "screen_scaling.h"

#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QThread>

namespace {

// Start applies this limit twice, to the launch and to the display number, so it may take about 40
// seconds to fail.
constexpr int kToolTimeoutMs = 20000;
constexpr int kPollMs = 100;

} // namespace

// Asks the server to end, which lets it clean up after itself, and kills it only after five
// seconds. The last wait collects the killed process before the QProcess member is destroyed.
XSession::~XSession()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
        m_server.waitForFinished();
    }
}

bool XSession::IsAvailable() { return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty(); }

bool XSession::Start(QString& error)
{
    // -displayfd 1: the server picks a free display and writes its number on
    // its standard output once it accepts connections.
    m_server.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!m_server.waitForStarted(kToolTimeoutMs)) {
        error = QStringLiteral("Xvfb did not start: ") + m_server.errorString();
        return false;
    }
    const QDeadlineTimer deadline(kToolTimeoutMs);
    QByteArray output;
    // The number may arrive in pieces, and only the newline shows it is whole: "1" then "2\n"
    // gives display ":12". A server that dies ends the loop early.
    while (!output.contains('\n') && !deadline.hasExpired() && m_server.state() == QProcess::Running) {
        m_server.waitForReadyRead(kPollMs);
        output += m_server.readAllStandardOutput();
    }
    if (!output.contains('\n')) {
        error = QStringLiteral("Xvfb gave no display: ") + QString::fromLocal8Bit(m_server.readAllStandardError());
        return false;
    }
    m_display = QLatin1Char(':') + QString::fromLatin1(output.trimmed());
    return true;
}

QProcessEnvironment XSession::Environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    // Replaces an inherited value such as "offscreen", with which the program would put no window
    // on this server.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_settings.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_settings.path());
    // The window's French, whatever language the machine speaks.
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("fr"));
    for (const char* scaling : kScreenScalingVariables)
        environment.remove(QString::fromLatin1(scaling));
    return environment;
}

std::optional<QString> XSession::Run(const QString& program, const QStringList& arguments) const
{
    // Qt writes the arguments in UTF-8 and the X tools read them in the
    // encoding of their locale: words with accents need a UTF-8 locale,
    // whatever the machine's.
    QProcessEnvironment environment = Environment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start(program, arguments);
    // A tool that cannot start, runs too long, crashes or returns a nonzero code gives no output
    // at all. One still running is killed when `tool` is destroyed.
    if (!tool.waitForFinished(kToolTimeoutMs) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

std::optional<QString> XSession::WaitForWindow(const QString& name, int timeoutMs) const
{
    // The deadline is checked after each search, so even a timeout of 0 searches once; HasWindow
    // relies on that.
    const QDeadlineTimer deadline(timeoutMs);
    do {
        // xdotool reads the name as a regular expression. The anchors keep "Open" from matching
        // "Open game", and special characters in `name` keep their pattern meaning.
        const auto found =
            Run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                            QStringLiteral("--name"), QLatin1Char('^') + name + QLatin1Char('$')});
        // Ids come one per line, and the first is taken. A search that finds nothing is simply
        // tried again after a pause.
        if (found && !found->trimmed().isEmpty())
            return found->split(QLatin1Char('\n')).constFirst().trimmed();
        QThread::msleep(kPollMs);
    } while (!deadline.hasExpired());
    return std::nullopt;
}

bool XSession::HasWindow(const QString& name) const { return WaitForWindow(name, 0).has_value(); }

QImage XSession::Screenshot(const QString& window) const
{
    // Does not go through Run, which would decode the PNG bytes as text and spoil them. Failure
    // gives a null image.
    QProcess import;
    import.setProcessEnvironment(Environment());
    import.start(QStringLiteral("import"), {QStringLiteral("-window"), window, QStringLiteral("png:-")});
    if (!import.waitForFinished(kToolTimeoutMs) || import.exitCode() != 0)
        return {};
    return QImage::fromData(import.readAllStandardOutput(), "PNG");
}

bool XSession::TypeKeys(const QString& window, const QStringList& keys) const
{
    // The key commands below name no window and reach whichever has the focus, so --sync waits
    // until the focus has moved.
    if (!Run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}))
        return false;
    for (const QString& key : keys) {
        // Stops at the first key that fails; those before it have already been typed.
        if (!Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), key}))
            return false;
        QThread::msleep(200); // lets a menu open before the next key
    }
    return true;
}
