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
    const auto ended = [](const std::string& result) -> std::vector<std::string> {
        return {">> Partie terminée (" + result + "):", "   " + std::string(ResultInWords(result)) + "."};
    };
    const std::string& stated = m_record.StatedResult();
    // A game read from a file was played by others, not against the
    // computer seated now: its end is told as a result, not as a boast.
    const bool playedElsewhere = m_record.Size() > 0 || !m_record.Tags().empty();
    if (m_legalMoves.empty() && playedElsewhere)
        return ended(m_position.SideToMove() == Colour::White ? "0-2" : "2-0");
    if (m_legalMoves.empty())
        return m_turns.ResultLines(false);
    if (!stated.empty())
        return ended(stated);
    return {};
}
