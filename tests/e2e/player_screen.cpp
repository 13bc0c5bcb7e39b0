#include "player_screen.h"

#include "x_display.h"

#include "rules/position.h"
#include "tests/support/board_picture.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

namespace {

// A sanitizer build starts slowly.
constexpr int kWindowTimeoutMs = 60000;
constexpr int kDialogTimeoutMs = 20000;
constexpr int kExitTimeoutMs = 30000;
constexpr int kPollMs = 200;
constexpr int kXServerAttempts = 3;

constexpr int kTypingDelayMs = 30;
constexpr int kPastDoubleClickMs = 1000;
constexpr int kRepaintMs = 500;
constexpr QSize kChatInputSize(225, 135);

// Square centres in the 800 x 520 logical picture.
constexpr double kLogicalWidth = 800.0;
constexpr double kLogicalHeight = 520.0;
constexpr int kSquareSide = 37;
constexpr int kCentreX0 = 114;
constexpr int kCentreY0 = 89;

const QString kMainWindowTitle = QStringLiteral("VELMOR");
const QString kSetUpDialogTitle = QStringLiteral("Configurer une partie par Internet");
const QString kXdotool = QStringLiteral("xdotool");

// The white pieces must look lighter than the black ones: the board check
// only compares the squares with each other, and would take a board with the
// colours swapped.
std::string DescribeColourMismatch(const QImage& shot, const QRect& view, const Board& board)
{
    const double sx = view.width() / kLogicalWidth;
    const double sy = view.height() / kLogicalHeight;
    double lightness[2] = {0, 0};
    int count[2] = {0, 0};
    for (int i = 0; i < kSquareCount; ++i) {
        const std::optional<Colour> colour = ColourOfCode(board[i]);
        if (!colour)
            continue;
        const int x = view.left() + qRound((kCentreX0 + kSquareSide * (i % kBoardSize)) * sx);
        const int y = view.top() + qRound((kCentreY0 + kSquareSide * (i / kBoardSize)) * sy);
        const int side = colour == Colour::White ? 0 : 1;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (shot.rect().contains(x + dx, y + dy)) {
                    lightness[side] += shot.pixelColor(x + dx, y + dy).lightness();
                    ++count[side];
                }
    }
    if (count[0] == 0 || count[1] == 0 || lightness[0] / count[0] > lightness[1] / count[1])
        return {};
    return "the white pieces look darker than the black ones";
}

// Line feeds shown, so that a failure says exactly what a window held.
std::string Shown(const QString& text)
{
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return '"' + shown.toStdString() + '"';
}

} // namespace

PlayerScreen::~PlayerScreen()
{
    if (m_velmor.state() != QProcess::NotRunning) {
        m_velmor.kill();
        m_velmor.waitForFinished();
    }
}

bool PlayerScreen::Fail(const QString& what)
{
    m_error = (m_name + QStringLiteral(": ") + what).toStdString();
    return false;
}

bool PlayerScreen::Start()
{
    // A server that took the probe's connection may still refuse the
    // program's (servers started side by side now and then do): the program
    // then ends at once, and it is started again on a new server.
    int exitCode = 0;
    for (int attempt = 0; attempt < kXServerAttempts; ++attempt) {
        if (!StartXServer())
            return false;
        m_velmor.setProcessEnvironment(m_x->Environment());
        m_velmor.setProcessChannelMode(QProcess::ForwardedChannels);
        m_velmor.start(QStringLiteral(VELMOR_BINARY), {});
        if (!m_velmor.waitForStarted())
            return Fail(QStringLiteral("velmor did not start: ") + m_velmor.errorString());
        const QDeadlineTimer deadline(kWindowTimeoutMs);
        std::optional<QString> window;
        bool ended = false;
        while (!window && !ended && !deadline.hasExpired()) {
            // Without an event loop, only a wait sees the program end: state() would not.
            ended = m_velmor.waitForFinished(0);
            if (!ended)
                window = m_x->WaitForWindow(kMainWindowTitle, kPollMs);
        }
        if (ended) {
            exitCode = m_velmor.exitCode();
            continue;
        }
        if (!window)
            return Fail(QStringLiteral("no window titled VELMOR"));
        m_mainWindow = *window;
        // The empty board of the start-up tells where the view lies.
        return WaitForBoard(EmptyPatternBoard(), kWindowTimeoutMs);
    }
    return Fail(QStringLiteral("velmor ended with status %1 before showing its window, on %2 X servers")
                    .arg(exitCode)
                    .arg(kXServerAttempts));
}

// Servers started side by side now and then hand out a display that then
// takes no client; another server gets another display.
bool PlayerScreen::StartXServer()
{
    for (int attempt = 0; attempt < kXServerAttempts; ++attempt) {
        m_x = std::make_unique<XSession>();
        QString error;
        if (!m_x->Start(error))
            return Fail(error);
        if (AcceptsClients(DisplayName()))
            return true;
    }
    return Fail(QStringLiteral("no X server took clients"));
}

std::string PlayerScreen::DisplayName() const
{
    return m_x->Environment().value(QStringLiteral("DISPLAY")).toStdString();
}

bool PlayerScreen::OpenSetUpDialog(QString& dialog)
{
    // "2 Joueurs" is the fourth menu and has no mnemonic of its own.
    if (!m_x->TypeKeys(m_mainWindow, {QStringLiteral("alt+d"), QStringLiteral("Right"), QStringLiteral("Right"),
                                      QStringLiteral("Right"), QStringLiteral("Return")}))
        return Fail(QStringLiteral("could not open the menu"));
    const auto found = m_x->WaitForWindow(kSetUpDialogTitle, kDialogTimeoutMs);
    if (!found)
        return Fail(QStringLiteral("no set-up dialog"));
    dialog = *found;
    // From the information text at the top, Tab goes through the two radios,
    // then the port, the address and the name.
    const auto size = WindowSize(dialog);
    if (!size || !ClickAt(dialog, QPoint(size->width() / 2, 40)))
        return Fail(QStringLiteral("could not click the set-up dialog"));
    return true;
}

bool PlayerScreen::SetUpAsServer(int port)
{
    QString dialog;
    if (!OpenSetUpDialog(dialog))
        return false;
    if (!m_x->TypeKeys(dialog,
                       {QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("ctrl+a")})
        || !Type(QString::number(port)) || !Key(QStringLiteral("Return")))
        return Fail(QStringLiteral("could not fill the set-up dialog"));
    return WaitForChatWindows();
}

bool PlayerScreen::SetUpAsClient(int port, const QString& serverAddress)
{
    QString dialog;
    if (!OpenSetUpDialog(dialog))
        return false;
    if (!m_x->TypeKeys(dialog, {QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("space"),
                                QStringLiteral("Tab"), QStringLiteral("ctrl+a")})
        || !Type(QString::number(port)) || !Key(QStringLiteral("Tab")) || !Key(QStringLiteral("ctrl+a"))
        || !Type(serverAddress) || !Key(QStringLiteral("Return")))
        return Fail(QStringLiteral("could not fill the set-up dialog"));
    return WaitForChatWindows();
}

bool PlayerScreen::WaitForChatWindows()
{
    const QDeadlineTimer deadline(kDialogTimeoutMs);
    do {
        m_chat = {};
        // Told apart by their titles: each is as wide as its title needs.
        for (const QString& window : VisibleWindows()) {
            const QString title = m_x->Run(kXdotool, {QStringLiteral("getwindowname"), window}).value_or(QString());
            if (title.startsWith(QStringLiteral("Conversation")))
                m_chat.m_log = window;
            else if (title.startsWith(QStringLiteral("Votre message")))
                m_chat.m_input = window;
        }
        if (!m_chat.m_log.isEmpty() && !m_chat.m_input.isEmpty())
            return true;
        QThread::msleep(kPollMs);
    } while (!deadline.hasExpired());
    return Fail(QStringLiteral("the chat windows did not open (a message box instead?)"));
}

bool PlayerScreen::SendChatLine(const QString& words)
{
    const auto size = WindowSize(m_chat.m_input);
    if (!size)
        return Fail(QStringLiteral("no chat input window"));
    // The text box fills the top, the button "Envoyer Message" the bottom.
    if (!ClickAt(m_chat.m_input, QPoint(size->width() / 2, 40)) || !Key(QStringLiteral("ctrl+End")) || !Type(words)
        || !ClickAt(m_chat.m_input, QPoint(size->width() / 2, size->height() - 21)))
        return Fail(QStringLiteral("could not send a chat line"));
    return true;
}

bool PlayerScreen::ClickMove(const CSquare& from, const CSquare& to)
{
    for (const CSquare& square : {from, to}) {
        // The pointer arrives from beside the square, so the program sees it
        // move onto it, as a hand would.
        const QPoint centre = SquareCentre(square);
        if (!MovePointer(centre + QPoint(3, 3)) || !ClickAt(m_mainWindow, centre))
            return Fail(QStringLiteral("could not click the board"));
    }
    // Off the board, so that no outline covers a square in the pictures.
    return MovePointer(m_view.topLeft() + QPoint(4, 4)) ? true : Fail(QStringLiteral("could not move the pointer"));
}

bool PlayerScreen::QuitFromTheMenu()
{
    if (!m_x->TypeKeys(m_mainWindow, {QStringLiteral("alt+d"), QStringLiteral("q")}))
        return Fail(QStringLiteral("could not open the menu"));
    if (!m_velmor.waitForFinished(kExitTimeoutMs))
        return Fail(QStringLiteral("\"&Quitter \" did not end the program"));
    if (m_velmor.exitStatus() != QProcess::NormalExit || m_velmor.exitCode() != 0)
        return Fail(QStringLiteral("the program ended with status %1").arg(m_velmor.exitCode()));
    return true;
}

bool PlayerScreen::WaitForTranscript(const QString& expected, int timeoutMs)
{
    const auto size = WindowSize(m_chat.m_log);
    if (!size)
        return Fail(QStringLiteral("no transcript window"));
    // Left of the scroll bar, inside the text.
    const QPoint inside(size->width() / 2 - 10, size->height() / 2);
    std::optional<QString> text;
    const QDeadlineTimer deadline(timeoutMs);
    do {
        text = CopiedText(m_chat.m_log, inside);
        if (text == expected)
            return true;
        QThread::msleep(kPollMs);
    } while (!deadline.hasExpired());
    return Fail(QString::fromStdString("the transcript holds " + (text ? Shown(*text) : "nothing readable") + ", not "
                                       + Shown(expected)));
}

bool PlayerScreen::WaitForChatInput(const QString& expected, int timeoutMs)
{
    std::optional<QString> text;
    const QDeadlineTimer deadline(timeoutMs);
    do {
        text = CopiedText(m_chat.m_input, QPoint(kChatInputSize.width() / 2, 40));
        if (text == expected)
            return true;
        QThread::msleep(kPollMs);
    } while (!deadline.hasExpired());
    return Fail(QString::fromStdString("the chat input holds " + (text ? Shown(*text) : "nothing readable") + ", not "
                                       + Shown(expected)));
}

bool PlayerScreen::WaitForBoard(const Board& board, int timeoutMs)
{
    std::string mismatch = "no screenshot";
    QImage last;
    const QDeadlineTimer deadline(timeoutMs);
    do {
        const QImage shot = m_x->Screenshot(m_mainWindow);
        if (!shot.isNull()) {
            const QRect view = ViewRectBelowMenuBar(shot);
            mismatch = DescribeBoardMismatch(shot, view, board);
            if (mismatch.empty())
                mismatch = DescribeColourMismatch(shot, view, board);
            if (mismatch.empty()) {
                m_view = view;
                return true;
            }
            last = shot;
        }
        QThread::msleep(kPollMs);
    } while (!deadline.hasExpired());
    // Kept outside any temporary directory, for a look after the run.
    const QString saved = QDir::temp().filePath(QStringLiteral("velmor-e2e-%1.png").arg(m_name));
    last.save(saved);
    return Fail(QString::fromStdString("the board does not show the game: " + mismatch
                                       + " (last screenshot: " + saved.toStdString() + ")"));
}

bool PlayerScreen::IsRunningWithoutMessage() const
{
    return m_velmor.state() == QProcess::Running && VisibleWindows().size() == 3;
}

QImage PlayerScreen::Screenshot() const
{
    const auto size = WindowSize(m_mainWindow);
    if (!size)
        return {};
    // Reading the chat windows left their text selected. A single click in
    // each clears that: a while after the last one, so it is no double click.
    QThread::msleep(kPastDoubleClickMs);
    for (const QString& window : {m_chat.m_log, m_chat.m_input})
        if (const auto chatSize = WindowSize(window))
            ClickAt(window, QPoint(chatSize->width() / 2 - 10, chatSize->height() / 2));
    MovePointer(m_view.topLeft() + QPoint(4, 4));
    QThread::msleep(kRepaintMs);
    // The root window, so that the chat windows floating over the game show;
    // without a window manager the main window stands at the origin.
    return m_x->Screenshot(QStringLiteral("root")).copy(QRect(QPoint(0, 0), *size));
}

QStringList PlayerScreen::VisibleWindows() const
{
    const auto found = m_x->Run(kXdotool, {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                           QStringLiteral("--pid"), QString::number(m_velmor.processId())});
    return found ? found->split(QLatin1Char('\n'), Qt::SkipEmptyParts) : QStringList{};
}

std::optional<QSize> PlayerScreen::WindowSize(const QString& window) const
{
    const auto shell = m_x->Run(kXdotool, {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
    if (!shell)
        return std::nullopt;
    QSize size;
    for (const QString& line : shell->split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("WIDTH=")))
            size.setWidth(line.mid(6).toInt());
        else if (line.startsWith(QStringLiteral("HEIGHT=")))
            size.setHeight(line.mid(7).toInt());
    }
    return size.isValid() ? std::optional(size) : std::nullopt;
}

std::optional<QString> PlayerScreen::CopiedText(const QString& window, QPoint inside) const
{
    if (!ClickAt(window, inside) || !Key(QStringLiteral("ctrl+a")) || !Key(QStringLiteral("ctrl+c")))
        return std::nullopt;
    const auto copied = m_x->Run(QStringLiteral(VELMOR_E2E_CLIPBOARD), {});
    if (!copied)
        return std::nullopt;
    return copied;
}

bool PlayerScreen::Key(const QString& keys) const
{
    return m_x->Run(kXdotool, {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys}).has_value();
}

bool PlayerScreen::Type(const QString& text) const
{
    if (!GiveKeysTo(DisplayName(), text.toStdU32String()))
        return false;
    return m_x
        ->Run(kXdotool, {QStringLiteral("type"), QStringLiteral("--delay"), QString::number(kTypingDelayMs), text})
        .has_value();
}

bool PlayerScreen::MovePointer(QPoint at) const
{
    return m_x
        ->Run(kXdotool, {QStringLiteral("mousemove"), QStringLiteral("--window"), m_mainWindow, QString::number(at.x()),
                         QString::number(at.y())})
        .has_value();
}

// Also gives the window the keyboard, for the keys that follow.
bool PlayerScreen::ClickAt(const QString& window, QPoint at) const
{
    return m_x
        ->Run(kXdotool, {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window, QStringLiteral("mousemove"),
                         QStringLiteral("--window"), window, QString::number(at.x()), QString::number(at.y()),
                         QStringLiteral("click"), QStringLiteral("1")})
        .has_value();
}

QPoint PlayerScreen::SquareCentre(const CSquare& square) const
{
    const double sx = m_view.width() / kLogicalWidth;
    const double sy = m_view.height() / kLogicalHeight;
    return {m_view.left() + qRound((kCentreX0 + kSquareSide * square.m_col) * sx),
            m_view.top() + qRound((kCentreY0 + kSquareSide * square.m_row) * sy)};
}
