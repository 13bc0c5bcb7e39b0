/*
 * Composes a still picture of a fixed position from images that are already rendered. Background,
 * frame, squares, trays and selection outline are drawn in that order, since later ones lie on top
 * of earlier ones. The painter is scaled once from the 800 x 520 scene to the output size, so the
 * drawing code works in logical units and the image ratios serve just to pick source pixels.
 * Letters in the position and tray strings select the images.
 */
#include "preview.h"

#include "layout.h"

#include <QPainter>

#include <array>
#include <string_view>

namespace {

// Both axes scale by 2.4 (1920 / 800 and 1248 / 520); change the two sizes together or the circles
// turn into ovals.
constexpr int kPreviewWidth = 1920;
constexpr int kPreviewHeight = 1248;

// A middle game with men and kings of both colours; '_' light, 'X' empty dark.
constexpr std::array<std::string_view, 10> kPosition = {
    "_N_N_X_N_N", "N_N_N_X_N_", "_X_N_N_X_M", "N_X_X_X_N_", "_X_N_X_X_X",
    "X_B_X_B_X_", "_D_X_B_B_X", "B_X_B_B_X_", "_B_B_X_B_B", "B_B_B_B_X_",
};
constexpr std::string_view kTopTray = "BBD";
constexpr std::string_view kBottomTray = "NNMN";
// Row 6, column 5 of kPosition holds a 'B', so the outline surrounds a white man.
constexpr int kSelectedRow = 6;
constexpr int kSelectedCol = 5;

// Draws the top-left part of `image` that fills `target` (logical pixels),
// knowing its pixel size is its logical size times its ratio.
void DrawPart(QPainter& painter, const QRectF& target, const QImage& image, double ratio)
{
    // At a ratio of 2 a 37-unit cell reads the top-left 74 x 74 pixels. A ratio that doesn't match
    // the image shows the wrong part of it.
    painter.drawImage(target, image, QRectF(0.0, 0.0, target.width() * ratio, target.height() * ratio));
}

// The result points into the set, which must outlive it. An unknown code gives null, and the
// caller then leaves the frame showing. Light squares are the same with either board.
const QImage* SquareImage(const BoardSet& set, bool darkBoard, char code)
{
    const SquareSet& squares = darkBoard ? set.dark : set.normal;
    switch (code) {
    case '_': return &set.light;
    case 'X': return &squares.empty;
    case 'B': return &squares.whiteMan;
    case 'D': return &squares.whiteKing;
    case 'N': return &squares.blackMan;
    case 'M': return &squares.blackKing;
    default: return nullptr;
    }
}

const QImage* TrayImage(const BoardSet& set, char code)
{
    switch (code) {
    case 'B': return &set.trays[0];
    case 'N': return &set.trays[1];
    case 'D': return &set.trays[2];
    case 'M': return &set.trays[3];
    default: return nullptr;
    }
}

// Letter i starts at 32 * i, so the 'M' in "NNMN" lands at x = 64. An unknown letter leaves a gap
// and doesn't shift the rest.
void DrawTray(QPainter& painter, const BoardSet& set, std::string_view tray, int y)
{
    for (std::size_t i = 0; i < tray.size(); ++i)
        if (const QImage* image = TrayImage(set, tray[i]))
            DrawPart(painter, QRectF(kTrayPiece * static_cast<double>(i), y, kTrayPiece, kTrayPiece), *image,
                     kDetailRatio);
}

// The game's green outline of a selected square: four nested one-pixel frames.
void DrawSelection(QPainter& painter, int row, int col)
{
    struct Outline {
        int inset;
        int size;
        QColor topLeft;
        QColor bottomRight;
    };
    // The frames span -1 to 40, 0 to 39, 1 to 38 and 2 to 37 from the cell's corner. They reach
    // past the 37-unit cell, so they must be drawn after the neighbouring squares.
    const std::array<Outline, 4> outlines = {{
        {-1, 41, QColor(30, 140, 0), QColor(0, 150, 50)},
        {0, 39, QColor(0, 80, 0), QColor(0, 130, 50)},
        {1, 37, QColor(0, 110, 50), QColor(0, 110, 0)},
        {2, 35, QColor(0, 130, 0), QColor(0, 80, 50)},
    }};
    const int x0 = kBoardX + kCell * col;
    const int y0 = kBoardY + kCell * row;
    for (const Outline& o : outlines) {
        const QRectF box(x0 + o.inset, y0 + o.inset, o.size, o.size);
        // The top and left strips stop one unit short, which leaves the two shared corners to the
        // bottom-right colour.
        painter.fillRect(QRectF(box.left(), box.top(), box.width() - 1, 1), o.topLeft);
        painter.fillRect(QRectF(box.left(), box.top(), 1, box.height() - 1), o.topLeft);
        painter.fillRect(QRectF(box.right() - 1, box.top(), 1, box.height()), o.bottomRight);
        painter.fillRect(QRectF(box.left(), box.bottom() - 1, box.width(), 1), o.bottomRight);
    }
}

} // namespace

QImage ComposePreview(const BoardSet& set, bool darkBoard)
{
    // The pixels start uninitialised; the background, drawn first over the whole scene, is what
    // gives them a value.
    QImage picture(kPreviewWidth, kPreviewHeight, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(static_cast<double>(kPreviewWidth) / kSceneWidth, static_cast<double>(kPreviewHeight) / kSceneHeight);

    DrawPart(painter, QRectF(0, 0, kSceneWidth, kSceneHeight), set.background, kBackgroundRatio);
    DrawPart(painter, QRectF(kFrameX, kFrameY, kFrameWidth, kFrameHeight), set.frame, kDetailRatio);
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 10; ++col) {
            const char code = kPosition[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
            if (const QImage* image = SquareImage(set, darkBoard, code))
                DrawPart(painter, QRectF(kBoardX + kCell * col, kBoardY + kCell * row, kCell, kCell), *image,
                         kDetailRatio);
        }
    DrawTray(painter, set, kTopTray, 0);
    DrawTray(painter, set, kBottomTray, kBottomTrayY);
    DrawSelection(painter, kSelectedRow, kSelectedCol);
    return picture;
}
