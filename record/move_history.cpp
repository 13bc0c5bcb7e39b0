/*
 * A stack of positions for undo: each push copies the board, trays and piece lists, and each pop
 * hands the newest entry back to the position.
 */
#include "move_history.h"

void MoveHistory::PushSnapshot(const Position& position, std::size_t recordedPlies)
{
    m_history.push_back(MoveSnapshot{position.Squares(), position.TakenBy(Colour::White),
                                     position.TakenBy(Colour::Black), position.WhitePieces(), position.BlackPieces(),
                                     recordedPlies});
}

std::optional<std::size_t> MoveHistory::PopInto(Position& position)
{
    if (m_history.empty())
        return std::nullopt;
    // `last` refers into the vector, so its ply count is copied before pop_back destroys the
    // entry.
    MoveSnapshot& last = m_history.back();
    position.Restore(last.m_boardCopy, std::move(last.m_takenByWhite), std::move(last.m_takenByBlack),
                     last.m_whitePieces, last.m_blackPieces);
    const std::size_t plies = last.m_recordedPlies;
    m_history.pop_back();
    return plies;
}
