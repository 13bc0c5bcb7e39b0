#include "game_core.h"
#include "layout.h"

// The background is the picture's own drawing target, so whatever is not
// drawn again stays: the frame and the squares are redrawn completely every
// time and the trays only grow within a game; the operations that shorten a
// tray discard the picture first.
void GameCore::ComposePicture()
{
    m_surface.CreatePictureIfMissing();
    m_surface.DrawFrame(kFrameAt);
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c)
            m_surface.DrawSquare(m_position.m_board[r * kBoardSize + c], SquareOrigin(r, c));
    for (std::size_t i = 0; i < m_position.m_topTray.size(); ++i)
        m_surface.DrawTrayPiece(m_position.m_topTray[i], TopTraySlot(static_cast<int>(i)));
    for (std::size_t i = 0; i < m_position.m_bottomTray.size(); ++i)
        m_surface.DrawTrayPiece(m_position.m_bottomTray[i], BottomTraySlot(static_cast<int>(i)));
    if (!m_selected)
        return;
    for (const OutlineRing& ring : kSelectionOutline)
        m_surface.DrawPictureOutline(OutlineAt(m_selection, ring));
    for (const CSquare& landing : m_chosenLandings)
        for (const OutlineRing& ring : kSelectionOutline)
            m_surface.DrawPictureOutline(OutlineAt(landing, ring));
    // In the picture, so that they stay while the pointer moves.
    for (const CSquare& passage : PassagesOfTheChoice())
        for (const OutlineRing& ring : kPassageOutline)
            m_surface.DrawPictureOutline(OutlineAt(passage, ring));
}
