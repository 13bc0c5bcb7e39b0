#pragma once

#include "rules/types.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <string>

// Checks that a picture of the game shows `board`, by the colours at the
// square centres: every square must look more like the other squares with the
// same code than like those with any other code, and the codes must look
// different from each other. This needs no knowledge of the artwork, and an
// empty board or the wrong position fails it.
// `view` is where the 800 x 520 picture lies in `image`. Empty when it
// matches, otherwise what was wrong.
std::string DescribeBoardMismatch(const QImage& image, const QRect& view, const Board& board);

// The centre of a square in the pixels of a view of the given size.
QPoint SquareCentreInView(QSize view, int row, int col);

// Where the view lies in a screenshot of the main window: below the menu bar,
// found as the first row that stops looking like the bar's right end.
QRect ViewRectBelowMenuBar(const QImage& window);
