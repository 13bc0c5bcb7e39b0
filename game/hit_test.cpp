#include "hit_test.h"

#include "layout.h"

#include "rules/half_turn.h"

CSquare HitTest(int x, int y, int width, int height)
{
    constexpr CSquare kOffBoard{kBoardSize, kBoardSize};
    if (width <= 0 || height <= 0)
        return kOffBoard;
    const long lx = static_cast<long>(x) * kLogicalWidth / width;
    const long ly = static_cast<long>(y) * kLogicalHeight / height;
    // The band is a little wider than the board on the left and top, and
    // division truncates toward zero, so lx = 94 and ly = 68..69 still answer
    // for the first column and row; lx = 465 and ly = 440..441 give 10.
    if (!(93 < lx && lx < 466 && 67 < ly && ly < 442))
        return kOffBoard;
    return {static_cast<int>((ly - 70) / kSquareSize), static_cast<int>((lx - 95) / kSquareSize)};
}

CSquare BoardSquareAt(int x, int y, int width, int height, Colour viewer)
{
    return BoardSquareOf(HitTest(x, y, width, height), viewer);
}

CSquare BoardSquareOf(const CSquare& windowSquare, Colour viewer) { return WindowSquare(windowSquare, viewer); }
