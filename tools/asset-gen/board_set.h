#pragma once

#include <QImage>

#include <array>

// Device pixels per logical pixel. Everything a player looks at closely is
// drawn at 4x; the table, mostly covered and seen only at the edges, at 2.5x
// to keep the embedded images small.
constexpr double kDetailRatio = 4.0;
constexpr double kBackgroundRatio = 2.5;

// The square images of one board colour scheme, all with the same square beneath.
struct SquareSet {
    QImage empty;
    QImage whiteMan;
    QImage whiteKing;
    QImage blackMan;
    QImage blackKing;
};

struct BoardSet {
    QImage background;
    QImage frame;
    QImage light;
    SquareSet normal; // on orange wood
    SquareSet dark;   // on dark brown wood
    // In tray order: white man, black man, white king, black king.
    std::array<QImage, 4> trays;
};

[[nodiscard]] BoardSet RenderBoardSet();

// Fully transparent tray pixels carry these colours.
constexpr QRgb kWhiteManKey = 0x0101fd;
constexpr QRgb kOtherTrayKey = 0x0000fa;
