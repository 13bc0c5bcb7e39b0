#pragma once

#include <QRect>

class QWidget;

// Where a small window of the main window goes, `size` its wanted inside:
// to the right of `window` when the screen has room there, else to its
// left, otherwise inside `board`, the view, in the corner that holds neither
// the squares nor the message panel, made smaller to fit there when it must;
// wherever it goes, clear of the program's other shown windows while there
// is room for it.
void PlaceBesideBoard(QWidget& side, QSize size, const QWidget& window, const QWidget& board);

// That corner of `board`, on the screen: the room its tool windows share
// when the main window leaves none outside.
QRect FreeCornerOnScreen(const QWidget& board);
