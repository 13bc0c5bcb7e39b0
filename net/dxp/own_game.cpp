/*
 * Keeps a position and its move record in step: each operation here changes both.
 */
#include "own_game.h"

namespace dxp {

void OwnGame::Begin(const Position& start)
{
    m_position = start;
    m_record = GameRecord(start);
}

void OwnGame::Play(const CMove& move)
{
    m_record.Append(move);
    PlayRecordedMove(m_position, move);
}

void OwnGame::TakeBackTo(std::size_t plies)
{
    m_record.TakeBackTo(plies);
    m_position = m_record.PositionAfter(plies);
}

} // namespace dxp
