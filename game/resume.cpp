#include "game_core.h"

#include "record/cut_back.h"

bool GameCore::ResumeFrom(std::size_t ply)
{
    if (HowMovesAreTakenBack() != TakeBack::AtWill)
        return false;
    const std::optional<CutBack> plan = PlanCutBack(m_record, m_history, ply);
    if (!plan)
        return false;
    ApplyCutBack(*plan, m_position, m_record, m_history);
    // The trays may be shorter: the picture is composed again.
    m_surface.DiscardPicture();
    m_input.Clear();
    ListLegalMoves();
    // With the computer to move the turn goes on as when it opens a game:
    // nothing of the player's is pending, its answer is.
    m_turns.ResumeAt();
    RecordChanged();
    ComposePicture();
    m_surface.CopyPictureToWindow();
    m_surface.RequestRepaint();
    return true;
}
