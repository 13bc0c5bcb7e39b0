#include "game_core.h"

#include "record/cut_back.h"

bool GameCore::ResumeFrom(std::size_t ply)
{
    if (m_opponent->IsRemote())
        return false;
    const std::optional<CutBack> plan = PlanCutBack(m_record, m_history, ply);
    if (!plan)
        return false;
    ApplyCutBack(*plan, m_position, m_record, m_history);
    // The trays may be shorter: the picture is composed again.
    m_surface.DiscardPicture();
    m_gameOver = false;
    m_chosenMove.reset();
    m_input.Clear();
    ListLegalMoves();
    // With the computer to move the turn goes on as when it opens a game:
    // nothing of the player's is pending, its answer is.
    m_movePending = m_position.m_sideToMove != m_position.m_humanColour;
    if (m_movePending)
        m_moveCount = 0;
    RecordChanged();
    ComposePicture();
    m_surface.CopyPictureToWindow();
    m_surface.RequestRepaint();
    return true;
}
