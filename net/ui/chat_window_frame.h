#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVBoxLayout>

inline constexpr char kChatLogTitle[] = QT_TRANSLATE_NOOP("ChatWindow", "Conversation");
inline constexpr char kChatInputTitle[] = QT_TRANSLATE_NOOP("ChatWindow", "Votre message");

// Both chat windows are ordinary windows with the window manager's frame, so
// they can be moved; their titles say which is which, and whose they are when
// two programs share a screen. Returns the layout inside the window.
inline QVBoxLayout* ChatWindowLayout(QDialog* window, const char* title)
{
    window->setWindowFlags(Qt::Dialog);
    window->setWindowTitle(QCoreApplication::translate("ChatWindow", title));
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* border = new QFrame;
    border->setFrameShape(QFrame::Box);
    border->setLineWidth(1);
    outer->addWidget(border);
    return new QVBoxLayout(border);
}

// "Conversation - BLANCS": the window's title with the player's name.
inline QString ChatWindowTitle(const char* title, const QString& playerName)
{
    const QString base = QCoreApplication::translate("ChatWindow", title);
    return playerName.trimmed().isEmpty() ? base : base + QStringLiteral(" - ") + playerName.trimmed();
}

// What the window manager adds on each side of a window's inside, given
// all it adds (`frameMargin`, its title bar counted in the height): half the
// border left, right and below, the title bar and the rest above.
inline QMargins FrameMargins(QSize frameMargin)
{
    const int side = frameMargin.width() / 2;
    return {side, frameMargin.height() - side, frameMargin.width() - side, side};
}

struct ChatWindowPlaces {
    QRect m_log;
    QRect m_input;
};

// The transcript above the input, in one column beside the main window:
// on its right when the screen has room there, else on its left, else
// against the screen's right edge, over the main window's side away from
// the board's centre. `frameMargin` is what the window manager adds around
// a window (its title bar counted in the height).
inline ChatWindowPlaces ChatWindowPlacesBeside(QRect mainFrame, QRect screen, QSize logSize, QSize inputSize,
                                               QSize frameMargin)
{
    const int columnWidth = std::max(logSize.width(), inputSize.width()) + frameMargin.width();
    int x = screen.right() + 1 - columnWidth;
    if (mainFrame.right() + 1 + columnWidth <= screen.right() + 1)
        x = mainFrame.right() + 1;
    else if (mainFrame.left() - columnWidth >= screen.left())
        x = mainFrame.left() - columnWidth;
    const int logTop = std::clamp(mainFrame.top(), screen.top(), screen.bottom());
    const int inputTop = logTop + logSize.height() + frameMargin.height();
    const QMargins frame = FrameMargins(frameMargin);
    const QPoint inside(frame.left(), frame.top());
    return {QRect(QPoint(x, logTop) + inside, logSize), QRect(QPoint(x, inputTop) + inside, inputSize)};
}

// The column moved down until its windows keep clear of `clear` (the part of
// the main window that must stay readable, on the screen), the log made
// shorter, down to `minLogHeight`, where the screen would not hold the input
// below it otherwise; as placed when it covers nothing, or when even that
// would not fit.
inline ChatWindowPlaces KeptClearOf(ChatWindowPlaces places, QRect clear, QRect screen, QSize frameMargin,
                                    int minLogHeight)
{
    const QMargins frame = FrameMargins(frameMargin);
    const QPoint inside(frame.left(), frame.top());
    if (clear.isEmpty()
        || (!places.m_log.marginsAdded(frame).intersects(clear)
            && !places.m_input.marginsAdded(frame).intersects(clear)))
        return places;
    const int logTop = clear.bottom() + 1 + inside.y();
    const int spare =
        screen.bottom() + 1
        - (logTop + places.m_log.height() + frameMargin.height() + places.m_input.height() + frame.bottom());
    const int logHeight = places.m_log.height() + std::min(spare, 0);
    if (logHeight < minLogHeight)
        return places;
    places.m_log = QRect(places.m_log.left(), logTop, places.m_log.width(), logHeight);
    places.m_input.moveTop(logTop + logHeight + frameMargin.height());
    return places;
}
