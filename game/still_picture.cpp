#include "still_picture.h"

#include "layout.h"

void DrawBoardAndTrays(ISurfacePresenter& surface, const Position& position)
{
    surface.DrawFrame(kFrameAt);
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c)
            surface.DrawSquare(position.Squares()[r * kBoardSize + c], SquareOrigin(r, c));
    for (std::size_t i = 0; i < position.TopTray().size(); ++i)
        surface.DrawTrayPiece(position.TopTray()[i], TopTraySlot(static_cast<int>(i)));
    for (std::size_t i = 0; i < position.BottomTray().size(); ++i)
        surface.DrawTrayPiece(position.BottomTray()[i], BottomTraySlot(static_cast<int>(i)));
}

void DrawStillPosition(ISurfacePresenter& surface, const Position& position, std::span<const CSquare> outlined,
                       std::span<const std::string> lines)
{
    surface.DiscardPicture();
    surface.CreatePictureIfMissing();
    DrawBoardAndTrays(surface, position);
    for (const CSquare& square : outlined)
        for (const OutlineRing& ring : kPassageOutline)
            surface.DrawPictureOutline(OutlineAt(square, ring));
    surface.CopyPictureToWindow();
    for (std::size_t i = 0; i < lines.size(); ++i)
        surface.DrawWindowText(MessageLineAt(static_cast<int>(i)), lines[i]);
}
