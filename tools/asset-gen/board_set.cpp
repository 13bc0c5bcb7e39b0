/*
 * Assembles the board's complete image set in memory. RenderBoardSet draws the table, frame and
 * light square, then has RenderSquareSet build each colour scheme from one wood, and finally adds
 * the tray pieces.
 */
#include "board_set.h"

#include "board_art.h"
#include "layout.h"
#include "piece_art.h"

namespace {

SquareSet RenderSquareSet(const WoodStyle& wood, int emptySize)
{
    SquareSet set;
    set.empty = DrawSquare(wood, emptySize, kDetailRatio);
    // A piece image shows the same wood as the empty square, cut to 40 x 40.
    const int pieceSquare = static_cast<int>(kSmallSquare * kDetailRatio);
    // At 4x, 40 logical pixels make a 160-pixel crop. It starts at the top-left corner, where
    // DrawSquare shades the cell, so grain and edges match the empty square.
    const QImage under = set.empty.copy(0, 0, pieceSquare, pieceSquare);
    set.whiteMan = DrawPieceOnSquare(under, 'B', false, kDetailRatio);
    set.whiteKing = DrawPieceOnSquare(under, 'B', true, kDetailRatio);
    set.blackMan = DrawPieceOnSquare(under, 'N', false, kDetailRatio);
    set.blackKing = DrawPieceOnSquare(under, 'N', true, kDetailRatio);
    return set;
}

} // namespace

BoardSet RenderBoardSet()
{
    BoardSet set;
    set.background = DrawBackground(kBackgroundRatio);
    set.frame = DrawFrame(kDetailRatio);
    set.light = DrawSquare(LightSquareWood(), kLargeSquare, kDetailRatio);
    set.normal = RenderSquareSet(OrangeSquareWood(), kSmallSquare);
    set.dark = RenderSquareSet(DarkSquareWood(), kLargeSquare);
    // 'B' draws white and 'N' black; the asset writer names files by these positions.
    set.trays = {
        DrawTrayPiece('B', false, kDetailRatio, kWhiteManKey),
        DrawTrayPiece('N', false, kDetailRatio, kOtherTrayKey),
        DrawTrayPiece('B', true, kDetailRatio, kOtherTrayKey),
        DrawTrayPiece('N', true, kDetailRatio, kOtherTrayKey),
    };
    return set;
}
