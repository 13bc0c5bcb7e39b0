#pragma once

#include "rules/types.h"
#include "surface_presenter.h"

#include <array>

// Where everything stands in the 800 x 520 logical picture, and the fixed
// colours of the outlines, the right-button help and the rings.

constexpr int kLogicalWidth = 800;
constexpr int kLogicalHeight = 520;
constexpr int kSquareSize = 37;
constexpr int kTraySlot = 32;

constexpr LogicalPoint kFrameAt{60, 30};
constexpr int kBottomTrayY = 482;

constexpr LogicalPoint SquareOrigin(int row, int col) { return {95 + kSquareSize * col, 70 + kSquareSize * row}; }
constexpr LogicalPoint SquareOrigin(const CSquare& s) { return SquareOrigin(s.m_row, s.m_col); }
constexpr LogicalPoint SquareCentre(const CSquare& s)
{
    return {114 + kSquareSize * s.m_col, 89 + kSquareSize * s.m_row};
}
constexpr LogicalPoint TopTraySlot(int index) { return {kTraySlot * index, 0}; }
constexpr LogicalPoint BottomTraySlot(int index) { return {kTraySlot * index, kBottomTrayY}; }

// Four nested one-pixel outlines around a square: offset from its top-left
// corner, size, colour of the top/left edges, colour of the right/bottom edges.
struct OutlineRing {
    int m_offset;
    int m_size;
    Rgb m_topLeft;
    Rgb m_bottomRight;
};
using SquareOutline = std::array<OutlineRing, 4>;

// Drawn into the picture around the selected piece.
constexpr SquareOutline kSelectionOutline{{
    {-1, 41, {30, 140, 0}, {0, 150, 50}},
    {0, 39, {0, 80, 0}, {0, 130, 50}},
    {1, 37, {0, 110, 50}, {0, 110, 0}},
    {2, 35, {0, 130, 0}, {0, 80, 50}},
}};

// Drawn on the window around a piece that can move or a square it can reach.
constexpr SquareOutline kHoverOutline{{
    {-1, 41, {240, 30, 0}, {250, 0, 50}},
    {0, 39, {180, 0, 0}, {230, 0, 50}},
    {1, 37, {210, 0, 50}, {210, 0, 0}},
    {2, 35, {230, 0, 0}, {180, 0, 50}},
}};

// Drawn into the picture around the squares that tell two routes apart.
constexpr SquareOutline kPassageOutline{{
    {-1, 41, {255, 200, 0}, {230, 160, 0}},
    {0, 39, {250, 220, 40}, {210, 150, 0}},
    {1, 37, {255, 200, 0}, {230, 160, 0}},
    {2, 35, {250, 220, 40}, {210, 150, 0}},
}};

// The same around those of the route that a click on the shared end plays,
// in a colour of their own, so that "the first" can be told from the others.
constexpr SquareOutline kFirstRoutePassageOutline{{
    {-1, 41, {190, 80, 255}, {150, 40, 220}},
    {0, 39, {210, 110, 255}, {130, 30, 200}},
    {1, 37, {190, 80, 255}, {150, 40, 220}},
    {2, 35, {210, 110, 255}, {130, 30, 200}},
}};

// Drawn over the window around the two squares of a hint.
constexpr SquareOutline kHintOutline{{
    {-1, 41, {0, 90, 255}, {0, 90, 255}},
    {0, 39, {0, 60, 200}, {0, 60, 200}},
    {1, 37, {40, 140, 255}, {40, 140, 255}},
    {2, 35, {0, 60, 200}, {0, 60, 200}},
}};

constexpr Outline OutlineAt(const CSquare& square, const OutlineRing& ring)
{
    const LogicalPoint origin = SquareOrigin(square);
    return {{origin.m_x + ring.m_offset, origin.m_y + ring.m_offset}, ring.m_size, ring.m_topLeft, ring.m_bottomRight};
}

// Right-button help.
constexpr Rgb kHelpFill{250, 0, 10};
constexpr Pen kHelpEndPen{{120, 0, 0}, 4};     // the square marking a move's last square
constexpr Pen kHelpLinePen{{250, 0, 10}, 4};   // dots and the path's broad line
constexpr Pen kHelpInnerPen{{180, 50, 10}, 2}; // drawn over the broad line

// Rings around the piece about to move: red at the square, yellow outwards.
constexpr int kHighlightPenCount = 11;
constexpr Pen HighlightPen(int i) { return {{250, static_cast<std::uint8_t>(24 * i), 0}, 3}; }

// The message panel beside the board.
constexpr LogicalPoint MessageLineAt(int line) { return {560, 90 + 15 * line}; }
