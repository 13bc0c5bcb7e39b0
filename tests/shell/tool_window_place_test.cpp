/*
 * Runs FreeSpotIn over a table of areas, sizes and windows already placed, and compares each
 * answer with an exact rectangle or with none. The expected spots hug the top right of what is
 * left free, shrinking from the wanted size but not below the least.
 */
#include "resources/tool_window_place.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// A maximised window's free corner on a 1600 x 1000 screen, and the room
// right of a window that leaves 400 pixels of the screen free.
const QRect kCorner(QPoint(1000, 640), QSize(600, 320));
const QRect kColumn(QPoint(1200, 0), QSize(400, 1000));
// Equals the spot expected in the first case, so later cases start from its outcome: 1340 - 1000
// leaves 340 pixels to its left.
const QRect kMoveListInCorner(QPoint(1340, 640), QSize(260, 320));

TEST(FreeSpotIn, SharesTheRoomWithoutCoveringTheWindowsAlreadyThere)
{
    // In the column, only 1340 - 1200 = 140 pixels remain beside the list, under the least width
    // of 280, so the spot drops to y = 394.
    const struct {
        const char* m_name;
        QRect m_area;
        QSize m_wanted;
        QSize m_least;
        std::vector<QRect> m_taken;
        std::optional<QRect> m_spot;
    } cases[]{
        {"alone: top right, shortened to the room",
         kCorner,
         {260, 394},
         {180, 200},
         {},
         QRect(QPoint(1340, 640), QSize(260, 320))},
        {"left of the list",
         kCorner,
         {300, 250},
         {280, 200},
         {kMoveListInCorner},
         QRect(QPoint(1040, 640), QSize(300, 250))},
        {"narrowed down to the room left of the list",
         kCorner,
         {430, 300},
         {300, 200},
         {kMoveListInCorner},
         QRect(QPoint(1000, 640), QSize(340, 300))},
        {"no room of the least size", kCorner, {430, 488}, {300, 353}, {kMoveListInCorner}, std::nullopt},
        {"below the list in a column",
         kColumn,
         {300, 250},
         {280, 200},
         {QRect(QPoint(1340, 0), QSize(260, 394))},
         QRect(QPoint(1300, 394), QSize(300, 250))},
        {"a window elsewhere changes nothing",
         kCorner,
         {300, 250},
         {280, 200},
         {QRect(0, 0, 800, 600)},
         QRect(QPoint(1300, 640), QSize(300, 250))},
        {"an empty area holds nothing", QRect(), {300, 250}, {1, 1}, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_name);
        const std::optional<QRect> spot = FreeSpotIn(c.m_area, c.m_wanted, c.m_least, c.m_taken);
        // Fatal on mismatch, so past the check below both optionals hold a value and can be
        // dereferenced.
        ASSERT_EQ(spot.has_value(), c.m_spot.has_value());
        if (!spot)
            continue;
        EXPECT_EQ(*spot, *c.m_spot);
        EXPECT_TRUE(c.m_area.contains(*spot));
        // Touching edges pass: a spot at 1040, 300 wide, ends at pixel 1339, just before the list
        // at 1340.
        for (const QRect& window : c.m_taken)
            EXPECT_FALSE(spot->intersects(window));
    }
}

} // namespace
