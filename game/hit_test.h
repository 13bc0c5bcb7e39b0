#pragma once

#include "rules/types.h"

// The square under a window position (x, y) of a window of width x height
// pixels, through the anisotropic 800 x 520 mapping. Row or column 10 means
// off the board; outside the board's band both are 10.
CSquare HitTest(int x, int y, int width, int height);
// The position's square under the point, `viewer`'s men shown at the bottom.
CSquare BoardSquareAt(int x, int y, int width, int height, Colour viewer);
// The position's square that the window shows at `windowSquare`.
CSquare BoardSquareOf(const CSquare& windowSquare, Colour viewer);

constexpr bool IsBoardSquare(const CSquare& s) { return s.m_row < kBoardSize && s.m_col < kBoardSize; }
