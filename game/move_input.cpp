#include "game_core.h"
#include "hit_test.h"

namespace {

// Beyond these window pixels the pointer no longer clears the outlines.
constexpr int kRefreshLimitX = 550;
constexpr int kRefreshLimitY = 480;

} // namespace

void GameCore::OnSize(int width, int height)
{
    if (!m_sized) {
        m_sized = true;
        m_surface.SetCursor(CursorShape::Arrow);
    }
    m_viewWidth = width;
    m_viewHeight = height;
}

CSquare GameCore::HitTest(int x, int y) const
{
    return BoardSquareAt(x, y, m_viewWidth, m_viewHeight, m_position.HumanColour());
}

bool GameCore::TakesClicks() const
{
    return LocalPlayer().PlaysByMouse() && !IsWaitingForPeer() && !IsPeerGone() && !IsOver() && !IsMovePending();
}

void GameCore::OnMouseMove(int x, int y)
{
    // Waiting for the peer: the hourglass stays; a peer gone takes no move.
    if (IsWaitingForPeer() || IsPeerGone())
        return;
    m_surface.SetCursor(CursorShape::Arrow);
    // A pending move is played at the next paint: leave it be.
    if (IsOver() || IsMovePending())
        return;

    const CSquare square = HitTest(x, y);
    if (x < kRefreshLimitX && y < kRefreshLimitY && m_input.MovePointerTo(square)) {
        m_surface.CopyPictureToWindow();
        m_picture.ShowRouteChoice(m_input);
    }
    if (m_input.PointAt(m_position, m_legalMoves, square))
        m_picture.OutlineOnWindow(square);
}

void GameCore::OnLButtonDown(int x, int y)
{
    if (!TakesClicks())
        return;
    if (const std::optional<CMove> chosen = m_input.Click(m_position, m_legalMoves, HitTest(x, y)))
        m_turns.Choose(*chosen);
    m_surface.RequestRepaint();
}

void GameCore::OnRButtonDown()
{
    if (!m_rightButtonHelp || m_position.SideToMove() != m_position.HumanColour())
        return;
    m_picture.DrawHelpPaths(m_input.IsSelected() ? m_input.CandidateMoves() : m_legalMoves);
}

void GameCore::OnRButtonUp()
{
    if (m_rightButtonHelp)
        m_surface.CopyPictureToWindow();
}
