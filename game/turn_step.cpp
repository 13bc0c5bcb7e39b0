#include "game_core.h"
#include "record/pdn.h"

void GameCore::OnDraw()
{
    ComposePicture();
    m_turns.Step();
}

void GameCore::ForgetLegalMoves() { m_legalMoves.clear(); }

void GameCore::GameOver(bool localPlayerWon)
{
    if (m_events != nullptr)
        m_events->GameOver(localPlayerWon);
}

// The rules' end reads as the opponent would say it here; a result they
// cannot see (a resignation, an agreed draw) is named as the record gives it.
std::vector<std::string> GameCore::RecordedEndLines() const
{
    if (!m_endedElsewhere.empty())
        return m_endedElsewhere;
    const std::string& stated = m_record.StatedResult();
    if (m_legalMoves.empty())
        return m_turns.Opponent().ResultMessage(false);
    if (!stated.empty())
        return {">> Partie terminée (" + stated + "):", "   " + std::string(ResultInWords(stated)) + "."};
    return {};
}
