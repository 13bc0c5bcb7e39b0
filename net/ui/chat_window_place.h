#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// What decides where the two chat windows go.
struct ChatColumn {
    QSize m_logSize;
    QSize m_inputSize;
    // The transcript is never made shorter than this to keep clear of something.
    int m_minLogHeight = 0;
    // The part of the main window that must stay readable (empty: none).
    QRect m_clear;
    // The room inside the main window that no game text reaches, on the screen.
    QRect m_freeCorner;
};

// The transcript above the input, beside the main window `main` where the
// screen has room, clear of the program's other shown windows; otherwise in
// the main window's free corner, made smaller to fit, clear of the other
// tool windows there; over them only when neither has room.
void PlaceChatColumn(QWidget& log, QWidget& input, const QWidget& main, const ChatColumn& column);
