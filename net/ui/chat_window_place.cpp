/*
 * Works out the screen rectangles of the two chat windows and applies them. A column beside the
 * main window is computed first, then tested with its frames against the main window and the other
 * shown windows. If it touches none of them it is used; otherwise a spot is sought in the free
 * corner and split between the two windows. All places are insides without frame, so frames are
 * added before any overlap test.
 */
#include "chat_window_place.h"

#include "chat_window_frame.h"
#include "resources/tool_window_place.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// The windows are placed before the window manager has framed them: kFrameBeforeShown.
QRect Framed(QRect inside) { return inside.marginsAdded(FrameMargins(kFrameBeforeShown)); }

bool CoversAny(QRect window, const std::vector<QRect>& others)
{
    return std::ranges::any_of(others, [window](QRect other) { return window.intersects(other); });
}

// The column cut from a spot of the free corner: the input keeps its
// height while the transcript keeps its least, the transcript takes the rest.
ChatWindowPlaces SplitSpot(QRect spot, const ChatColumn& column, QSize leastInput)
{
    // With 190 left inside both frames, a least transcript of 120, a wanted input of 100 and a
    // least input of 40, the input gets 70 and the transcript 120; with 300 they get 100 and up to
    // 200.
    const QMargins frame = FrameMargins(kFrameBeforeShown);
    const QPoint in(frame.left(), frame.top());
    const int width = spot.width() - kFrameBeforeShown.width();
    const int inside = spot.height() - 2 * kFrameBeforeShown.height();
    const int inputHeight =
        std::max(leastInput.height(), std::min(column.m_inputSize.height(), inside - column.m_minLogHeight));
    const int logHeight = std::min(column.m_logSize.height(), inside - inputHeight);
    const QRect log(spot.topLeft() + in, QSize(width, logHeight));
    // The one frame height between the insides holds the transcript's bottom border and the
    // input's title bar.
    const QRect input(QPoint(log.left(), log.bottom() + 1 + kFrameBeforeShown.height()), QSize(width, inputHeight));
    return {log, input};
}

} // namespace

void PlaceChatColumn(QWidget& log, QWidget& input, const QWidget& main, const ChatColumn& column)
{
    const QScreen* screen = main.screen();
    // Without a screen the main window's own frame stands in, which leaves no room on either side,
    // so the free corner is tried.
    const QRect available = screen != nullptr ? screen->availableGeometry() : main.frameGeometry();
    const QRect mainFrame = main.frameGeometry();
    // The main window is left out because the free corner lies inside it.
    const std::vector<QRect> taken = ShownWindowsBut({&main, &log, &input});
    const ChatWindowPlaces beside = KeptClearOf(
        ChatWindowPlacesBeside(mainFrame, available, column.m_logSize, column.m_inputSize, kFrameBeforeShown),
        column.m_clear, available, kFrameBeforeShown, column.m_minLogHeight);
    // Stays the answer when the corner has no spot either, even if it covers something.
    ChatWindowPlaces places = beside;
    const bool besideIsClear = !Framed(beside.m_log).intersects(mainFrame)
                               && !Framed(beside.m_input).intersects(mainFrame)
                               && !CoversAny(Framed(beside.m_log), taken) && !CoversAny(Framed(beside.m_input), taken);
    if (!besideIsClear) {
        const QSize leastInput = input.minimumSizeHint().expandedTo(input.minimumSize());
        const QSize leastLog(log.minimumSizeHint().expandedTo(log.minimumSize()).width(), column.m_minLogHeight);
        // The windows are stacked, so frame width counts once and frame height twice.
        const QSize wanted(std::max(column.m_logSize.width(), column.m_inputSize.width()) + kFrameBeforeShown.width(),
                           column.m_logSize.height() + column.m_inputSize.height() + 2 * kFrameBeforeShown.height());
        const QSize least(std::max(leastLog.width(), leastInput.width()) + kFrameBeforeShown.width(),
                          leastLog.height() + leastInput.height() + 2 * kFrameBeforeShown.height());
        if (const std::optional<QRect> spot = FreeSpotIn(column.m_freeCorner, wanted, least, taken))
            places = SplitSpot(*spot, column, leastInput);
    }
    log.setGeometry(places.m_log);
    input.setGeometry(places.m_input);
}
