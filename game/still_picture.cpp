/*
 * Composes a board off-screen, copies it to the window, then writes the text lines straight onto
 * the window.
 */
#include "still_picture.h"

#include "layout.h"

#include "rules/half_turn.h"

void DrawBoardAndTrays(ISurfacePresenter& surface, const Position& position)
{
    surface.DrawFrame(kFrameAt);
    // Squares and outlines both go through the human's colour, so an outline lands on its own
    // square.
    const Board seen = WindowBoard(position.Squares(), position.HumanColour());
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c)
            surface.DrawSquare(seen[r * kBoardSize + c], SquareOrigin(r, c));
    for (std::size_t i = 0; i < position.TopTray().size(); ++i)
        surface.DrawTrayPiece(position.TopTray()[i], TopTraySlot(static_cast<int>(i)));
    for (std::size_t i = 0; i < position.BottomTray().size(); ++i)
        surface.DrawTrayPiece(position.BottomTray()[i], BottomTraySlot(static_cast<int>(i)));
}

void DrawStillPosition(ISurfacePresenter& surface, const Position& position, std::span<const CSquare> outlined,
                       std::span<const std::string> lines)
{
    // Creating does nothing while a picture exists, so the discard is what gives a clean
    // background.
    surface.DiscardPicture();
    surface.CreatePictureIfMissing();
    DrawBoardAndTrays(surface, position);
    for (const CSquare& square : outlined)
        for (const OutlineRing& ring : kPassageOutline)
            surface.DrawPictureOutline(OutlineAt(WindowSquare(square, position.HumanColour()), ring));
    surface.CopyPictureToWindow();
    // Written after the copy, which would otherwise cover them.
    for (std::size_t i = 0; i < lines.size(); ++i)
        surface.DrawWindowText(MessageLineAt(static_cast<int>(i)), lines[i]);
}
