/*
 * Finds room for a window inside an area without covering the rectangles already taken, and
 * measures the shown windows and the frame such a search has to allow for. FreeSpotIn tries top
 * right corners from the highest down and, at each height, from the right; SpotFrom shrinks the
 * wanted size to fit each corner. The first spot that keeps the least size wins.
 */
#include "tool_window_place.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace {

// The spot with its top right at `corner`, narrowed and shortened until it
// covers none of `taken`, if it is still at least `least`.
std::optional<QRect> SpotFrom(QPoint corner, QRect area, QSize wanted, QSize least, std::span<const QRect> taken)
{
    // QRect edges are inclusive: a corner at x = 99 and a width of 100 give left = 0.
    int left = std::max(area.left(), corner.x() + 1 - wanted.width());
    int bottom = std::min(area.bottom(), corner.y() + wanted.height() - 1);
    for (const QRect& window : taken) {
        const QRect spot(QPoint(left, corner.y()), QPoint(corner.x(), bottom));
        if (!spot.intersects(window))
            continue;
        // A window left of the corner costs width, and one starting below it costs height; one
        // that does neither covers the corner itself.
        if (window.right() < corner.x())
            left = window.right() + 1;
        else if (window.top() > corner.y())
            bottom = window.top() - 1;
        else
            return std::nullopt;
    }
    const QRect spot(QPoint(left, corner.y()), QPoint(corner.x(), bottom));
    if (spot.width() < least.width() || spot.height() < least.height())
        return std::nullopt;
    for (const QRect& window : taken)
        if (spot.intersects(window))
            return std::nullopt;
    return spot;
}

} // namespace

std::optional<QRect> FreeSpotIn(QRect area, QSize wanted, QSize least, std::span<const QRect> taken)
{
    std::vector<int> tops{area.top()};
    std::vector<int> rights{area.right()};
    for (const QRect& window : taken) {
        if (window.bottom() < area.bottom())
            tops.push_back(window.bottom() + 1);
        if (window.left() > area.left())
            rights.push_back(window.left() - 1);
    }
    std::ranges::sort(tops);
    std::ranges::sort(rights, std::greater<>());
    for (const int top : tops) {
        // A taken window may lie outside the area, so its edges can give candidates beyond it.
        if (top < area.top())
            continue;
        for (const int right : rights)
            if (right <= area.right())
                if (auto spot = SpotFrom(QPoint(right, top), area, wanted, least, taken))
                    return spot;
    }
    return std::nullopt;
}

std::vector<QRect> ShownWindowsBut(std::initializer_list<const QWidget*> leftOut)
{
    std::vector<QRect> shown;
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && std::ranges::find(leftOut, window) == leftOut.end())
            shown.push_back(window->frameGeometry());
    return shown;
}

QSize FrameAround(const QWidget& window)
{
    const QSize measured = window.frameGeometry().size() - window.size();
    // A window not yet shown can measure as having no frame, and the preset size then stands in; a
    // visible one without a frame keeps its zero.
    return window.isVisible() || !measured.isNull() ? measured : kFrameBeforeShown;
}
