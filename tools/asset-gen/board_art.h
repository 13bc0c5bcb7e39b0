#pragma once

#include "wood.h"

#include <QImage>

// Images are rendered at `ratio` device pixels per logical pixel; their pixel
// size is the logical size times the ratio.

[[nodiscard]] QImage DrawBackground(double ratio);
[[nodiscard]] QImage DrawFrame(double ratio);

// A square of wood, `logicalSize` wide, shaded as an inlaid tile of one board
// cell in its top-left corner.
[[nodiscard]] QImage DrawSquare(const WoodStyle& wood, int logicalSize, double ratio);

// The three woods of the board.
[[nodiscard]] WoodStyle LightSquareWood();
[[nodiscard]] WoodStyle OrangeSquareWood();
[[nodiscard]] WoodStyle DarkSquareWood();
