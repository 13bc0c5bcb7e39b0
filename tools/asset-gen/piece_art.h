#pragma once

#include <QImage>
#include <QPointF>
#include <QRgb>

class QPainter;

// Colours are the program's letters: 'B' white, 'N' black.

// Paints a man (or a king, with its crown) seen from slightly above, in the
// painter's logical units: its shadow, its milled side and its grooved face.
// `fineDetail` off leaves out what would only blur at a few pixels across.
void PaintPiece(QPainter& painter, char colour, bool king, QPointF centre, double radius, bool fineDetail = true);

// The piece on a copy of `square` (a 40 x 40 logical square image), placed
// so that it and its shadow fit in the visible top-left cell.
[[nodiscard]] QImage DrawPieceOnSquare(const QImage& square, char colour, bool king, double ratio);

// A 32 x 32 logical tray image with alpha; every fully transparent pixel
// carries the key colour.
[[nodiscard]] QImage DrawTrayPiece(char colour, bool king, double ratio, QRgb key);

// The application icon, `pixels` wide and high, with alpha.
[[nodiscard]] QImage DrawIcon(int pixels);
