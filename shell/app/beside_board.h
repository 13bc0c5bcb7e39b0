#pragma once

#include <QSize>

class QWidget;

// Where a small window of the main window goes, `size` its wanted inside:
// to the right of `window` when the screen has room there, else to its
// left, otherwise inside `board`, the view, in the corner that holds neither
// the squares nor the message panel, made shorter to fit there when it must.
void PlaceBesideBoard(QWidget& side, QSize size, const QWidget& window, const QWidget& board);
