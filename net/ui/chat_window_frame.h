#pragma once

#include <QDialog>
#include <QFrame>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVBoxLayout>

inline constexpr char kChatLogTitle[] = "Conversation";
inline constexpr char kChatInputTitle[] = "Votre message";

// Both chat windows are ordinary windows with the window manager's frame, so
// they can be moved; their titles say which is which, and whose they are when
// two programs share a screen. Returns the layout inside the window.
inline QVBoxLayout* ChatWindowLayout(QDialog* window, const char* title)
{
    window->setWindowFlags(Qt::Dialog);
    window->setWindowTitle(QString::fromUtf8(title));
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
    const QString base = QString::fromUtf8(title);
    return playerName.trimmed().isEmpty() ? base : base + QStringLiteral(" - ") + playerName.trimmed();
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
    const QPoint inside(frameMargin.width() / 2, frameMargin.height() - frameMargin.width() / 2);
    return {QRect(QPoint(x, logTop) + inside, logSize), QRect(QPoint(x, inputTop) + inside, inputSize)};
}
