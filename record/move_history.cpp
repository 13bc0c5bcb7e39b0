/*
 * Stores undo positions as full copies, last in, first out. PopInto overwrites only board, trays
 * and piece lists, so the caller must set the side to move.
 */
#include "move_history.h"

void MoveHistory::PushSnapshot(const Position& position, std::size_t recordedPlies)
{
    m_history.push_back(MoveSnapshot{position.m_board, position.m_topTray, position.m_bottomTray,
                                     position.m_whitePieces, position.m_blackPieces, recordedPlies});
}

std::optional<std::size_t> MoveHistory::PopInto(Position& position)
{
    if (m_history.empty())
        return std::nullopt;
    MoveSnapshot& last = m_history.back();
    position.m_board = last.m_boardCopy;
    position.m_topTray = std::move(last.m_topTray);
    position.m_bottomTray = std::move(last.m_bottomTray);
    position.m_whitePieces = last.m_whitePieces;
    position.m_blackPieces = last.m_blackPieces;
    // Read before pop_back, which destroys the entry that last refers to.
    const std::size_t plies = last.m_recordedPlies;
    m_history.pop_back();
    return plies;
}
