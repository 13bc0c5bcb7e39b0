#include "beside_board.h"

#include "game/layout.h"
#include "resources/tool_window_place.h"

#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <array>

namespace {

constexpr int kGap = 4;
// The top left of the picture's corner that holds neither the board (its
// frame ends before 505) nor the message panel (its fifteen lines end at 315).
constexpr int kFreeCornerLeft = 505;
constexpr int kFreeCornerTop = 325;

QRect ScreenOf(const QWidget& window)
{
    if (const QScreen* display = window.screen())
        return display->availableGeometry();
    return {QPoint(0, 0), QSize(10000, 10000)};
}

} // namespace

QRect FreeCornerOnScreen(const QWidget& board)
{
    const auto onBoard = [&board](int x, int y) {
        return board.mapToGlobal(QPoint(x * board.width() / kLogicalWidth, y * board.height() / kLogicalHeight));
    };
    // The view may reach past the screen's edge by its window's border.
    return QRect(onBoard(kFreeCornerLeft, kFreeCornerTop), onBoard(kLogicalWidth, kLogicalHeight) - QPoint(1, 1))
        .intersected(ScreenOf(board));
}

void PlaceBesideBoard(QWidget& side, QSize size, const QWidget& window, const QWidget& board)
{
    const QRect outer = window.frameGeometry();
    const QRect room = ScreenOf(window);
    // The layout's limits hold before the first show: the size placed is the size shown.
    side.ensurePolished();
    if (QLayout* layout = side.layout())
        layout->activate();
    const QSize frame = FrameAround(side);
    // Never narrower than its layout wants: a longer language's buttons keep their whole text.
    const QSize inside = side.minimumSizeHint().expandedTo(side.minimumSize());
    const QSize wanted = size.expandedTo(inside) + frame;
    const QSize least = QSize(inside.width(), std::min(inside.height(), size.height())) + frame;
    const int top = std::clamp(outer.top(), room.top(), std::max(room.top(), room.bottom() + 1 - wanted.height()));
    const std::array areas{
        QRect(QPoint(outer.right() + 1 + kGap, top), room.bottomRight()),
        QRect(QPoint(room.left(), top), QPoint(outer.left() - kGap - 1, room.bottom())),
        FreeCornerOnScreen(board),
    };
    const std::vector<QRect> taken = ShownWindowsBut({&window, &side});
    for (const QRect& area : areas) {
        if (const auto spot = FreeSpotIn(area, wanted, least, taken)) {
            side.resize(spot->size() - frame);
            side.move(spot->topLeft());
            return;
        }
    }
    // Nowhere clear of the others: the corner all the same, over them.
    const QRect corner = FreeCornerOnScreen(board);
    side.resize(wanted.width() - frame.width(), std::min(wanted.height(), corner.height()) - frame.height());
    side.move(corner.right() + 1 - side.width() - frame.width(), corner.top());
}
