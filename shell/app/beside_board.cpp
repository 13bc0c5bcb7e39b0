#include "beside_board.h"

#include "game/layout.h"

#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int kGap = 4;
// The top left of the picture's corner that holds neither the board (its
// frame ends before 505) nor the message panel (its fifteen lines end at 315).
constexpr int kFreeCornerLeft = 505;
constexpr int kFreeCornerTop = 325;

} // namespace

void PlaceBesideBoard(QWidget& side, QSize size, const QWidget& window, const QWidget& board)
{
    const QRect outer = window.frameGeometry();
    QRect room(QPoint(0, 0), QSize(10000, 10000));
    if (const QScreen* display = window.screen())
        room = display->availableGeometry();
    // The layout's limits hold before the first show: the size placed is the size shown.
    side.ensurePolished();
    if (QLayout* layout = side.layout())
        layout->activate();
    side.resize(size);
    const QSize framed = side.frameGeometry().size();
    const int top = std::clamp(outer.top(), room.top(), std::max(room.top(), room.bottom() + 1 - framed.height()));
    const int rightOf = outer.right() + 1 + kGap;
    const int leftOf = outer.left() - kGap - framed.width();
    if (rightOf + framed.width() <= room.right() + 1) {
        side.move(rightOf, top);
        return;
    }
    if (leftOf >= room.left()) {
        side.move(leftOf, top);
        return;
    }
    // No room outside: below the message panel, right of the board, where
    // the game never writes.
    const auto onBoard = [&board](int x, int y) {
        return board.mapToGlobal(QPoint(x * board.width() / kLogicalWidth, y * board.height() / kLogicalHeight));
    };
    const QRect corner(onBoard(kFreeCornerLeft, kFreeCornerTop), onBoard(kLogicalWidth, kLogicalHeight) - QPoint(1, 1));
    const QSize frameExtra = framed - side.size();
    side.resize(size.width(), std::min(size.height(), corner.height() - frameExtra.height()));
    // The view may reach past the screen's edge by its window's border.
    const QSize placed = side.frameGeometry().size();
    side.move(std::min(corner.right(), room.right()) + 1 - placed.width(),
              std::min(corner.top(), room.bottom() + 1 - placed.height()));
}
